// Takes the pictures of the help document from the program itself: the
// window in each mode, reached as a user reaches it, in a directory of its
// own (no settings file is read or written), with the random numbers pinned
// so that every run draws the same pictures.
// Usage: velora_help_pictures <output directory>   (scripts/help-pictures.sh)
#include "support/scenes.h"
#include "support/testenv.h"
#include "find/findbar.h"

#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdio>

using namespace velora;

namespace {

// Three quarters of the window's size: the places of the controls stay
// recognisable beside the help text, which names what they show.
constexpr double Scale = 0.75;

void typeInto(QWidget* wd, const QString& text) {
    for (QChar c : text) {
        QKeyEvent down(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QKeyEvent up(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(wd, &down);
        QApplication::sendEvent(wd, &up);
    }
}

// The steps beyond the shared scenes, as a user would take them.
void extraSteps(MainWindow& w, const QString& picture) {
    if (picture == "position.png") {
        // One right and one wrong answer, so both colours show.
        QTest::mouseClick(test::cell(w, w.model().askedElement()), Qt::LeftButton);
        QTest::mouseClick(test::cell(w, w.model().askedElement() == 1 ? 2 : 1), Qt::LeftButton);
    } else if (picture == "truth.png") {
        // The answer typed, as the user would before clicking the cell.
        typeInto(QApplication::focusWidget(), elementName(w.model().askedElement()));
        auto* symbol = test::client(w)->findChild<QLineEdit*>(QStringLiteral("CT_znacka"));
        symbol->setFocus();
        typeInto(symbol, elementSymbol(w.model().askedElement()));
    } else if (picture == "find.png") {
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        if (QWidget* f = QApplication::focusWidget()) typeInto(f, QStringLiteral("ka"));
    }
}

QImage picture(MainWindow& w) {
    QCoreApplication::processEvents();
    const QImage full = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return full.scaled(full.size() * Scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initApplication(app);
    QLocale::setDefault(QLocale(QLocale::Czech));
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "%s: no such directory\n", argv[1]);
        return 2;
    }
    const std::pair<const char*, const char*> shots[] = {
        {"names.png", "names with iron"},
        {"configuration.png", "configuration of thallium"},
        {"oxidation.png", "oxidation with a button"},
        {"mr.png", "Mr with a formula"},
        {"properties.png", "properties discovery"},
        {"position.png", "position test"},
        {"truth.png", "moment of truth, question"},
        {"find.png", ""},
    };
    int failed = 0;
    for (const auto& [file, scene] : shots) {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->activateWindow();
        test::goToScene(*w, QString::fromLatin1(scene));
        extraSteps(*w, QString::fromLatin1(file));
        const QString path = out.filePath(QString::fromLatin1(file));
        if (!picture(*w).save(path, "PNG", 0)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
