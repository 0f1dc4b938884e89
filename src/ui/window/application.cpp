#include "window/application.h"

#include "controls/fontfamily.h"
#include "controls/picture.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QByteArrayView>
#include <QHash>
#include <QTranslator>

#include <csignal>

static void initResources() { Q_INIT_RESOURCE(assets); }

namespace velora {

namespace {

// The print dialog's texts that the system's Czech translation of this Qt
// version leaves in English.
class PrintDialogCzech : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        if (!context || !source || !QByteArrayView(context).startsWith("QPrint")) return {};
        static const QHash<QByteArrayView, QString> texts{
            {"Pages", QStringLiteral("Strany")},
            {"Double Sided Printing", QStringLiteral("Oboustranný tisk")},
            {"Off", QStringLiteral("Vypnuto")},
            {"Long side binding", QStringLiteral("Vazba na delší straně")},
            {"Short side binding", QStringLiteral("Vazba na kratší straně")},
        };
        return texts.value(QByteArrayView(source));
    }
};

}  // namespace

void initApplication(QApplication& app) {
    initResources();
#ifdef SIGXFSZ
    // A file-size limit then makes a write fail, which the program reports,
    // instead of ending it with a half-written file.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication::setApplicationName(QStringLiteral("Velora"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(VELORA_VERSION_MAJOR)
                                            .arg(VELORA_VERSION_MINOR)
                                            .arg(VELORA_VERSION_PATCH));
    QApplication::setOrganizationName(QStringLiteral("Velora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.velora"));
    // The classic faces of the window map onto metric-compatible free fonts.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    if (QStyle* s = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(s);
    QFont f(installedFamily(QStringLiteral("MS Sans Serif")));
    f.setPointSizeF(8.25);
    app.setFont(f);
    // Title bars and task lists at scale 1 and 2; the installed theme icon serves larger sizes.
    app.setWindowIcon(svgIcon(QStringLiteral(":/icons/velora.svg"), {16, 32, 48, 64}));
    // The toolkit's own dialogs and menus (font and colour choosers, a text box's menu) speak Czech too.
    auto* qtCs = new QTranslator(&app);
    if (qtCs->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtCs);
    else
        delete qtCs;
    // Searched before the system's: the print dialog's texts its Czech file lacks.
    QCoreApplication::installTranslator(new PrintDialogCzech(&app));
}

}  // namespace velora
