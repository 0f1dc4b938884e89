// The output module: printing, PDF, print preview and SVG, loaded on first
// use (output/outputmodule.h). It links the print-support and SVG libraries;
// the program does not.
#include "output/outputmodule.h"

#include "controls/overwrite.h"
#include "safefile.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <unordered_map>

namespace velora {

namespace {

// The design size is in logical pixels at 96 dots per inch.
constexpr qreal DesignDpi = 96.0;

QString printerRefused(const QString& printer) {
    return QStringLiteral("Tabulku se nepodařilo vytisknout na tiskárně\n%1\n\n"
                          "Tiskárna tiskovou úlohu nepřijala.")
        .arg(printer);
}

// The print dialog's OK would run the toolkit's own check of the typed file
// name, which opens it relative to the current folder (blocking on a pipe,
// creating a link's target) while the printer writes it relative to the home
// folder. OK goes to accept() instead; the printer's own setup there turns
// the typed name into the one path it writes, and done() checks that path.
class CheckedPrintDialog : public QPrintDialog {
public:
    CheckedPrintDialog(QPrinter* printer, QWidget* parent, TableExport::Warn warn)
        : QPrintDialog(printer, parent), warn_(std::move(warn)) {
        for (auto* buttons : findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!buttons->button(QDialogButtonBox::Ok)) continue;
            QObject::disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
            connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        }
    }

    void done(int result) override {
        if (result == QDialog::Accepted && !fileAllowed()) return;
        QPrintDialog::done(result);
    }

private:
    bool fileAllowed() {
        const QPrinter* p = printer();
        if (p->outputFormat() != QPrinter::PdfFormat || p->outputFileName().isEmpty()) return true;
        const QString path = p->outputFileName();
        return mayWrite(this, path, QDir::toNativeSeparators(path),
                        [&](const QString& why) { warn_(TableExport::printFailed(path, why)); });
    }

    TableExport::Warn warn_;
};

// The dialog's own tab for what is printed: the worksheet dialog's three
// choices and its black-and-white box.
QWidget* styleTab(PrintStyle style, bool blackAndWhite) {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tabVelora"));
    tab->setWindowTitle(QStringLiteral("Tabulka"));
    auto* layout = new QVBoxLayout(tab);
    auto* sheet = new QRadioButton(QStringLiteral("&pracovní list"), tab);
    sheet->setObjectName(QStringLiteral("optPracovniList"));
    auto* blank = new QRadioButton(QStringLiteral("p&rázdný pracovní list"), tab);
    blank->setObjectName(QStringLiteral("optPrazdny"));
    auto* shown = new QRadioButton(QStringLiteral("&jako na obrazovce"), tab);
    shown->setObjectName(QStringLiteral("optObrazovka"));
    auto* grey = new QCheckBox(QStringLiteral("pro černo&bílý tisk"), tab);
    grey->setObjectName(QStringLiteral("chbCernobily"));
    (style == PrintStyle::Worksheet ? sheet : style == PrintStyle::BlankWorksheet ? blank : shown)->setChecked(true);
    grey->setChecked(blackAndWhite);
    layout->addWidget(sheet);
    layout->addWidget(blank);
    layout->addWidget(shown);
    layout->addWidget(grey);
    layout->addStretch();
    return tab;
}

void printToFile(const QPrinter& pr, const PrintHooks& hooks) {
    // Painted into memory, then written through the same safe replace as a
    // saved picture: the printer never opens the file itself.
    const QString file = pr.outputFileName();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString reason;
    {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Velora"));
        pdf.setTitle(pr.docName());
        pdf.setResolution(pr.resolution());
        pdf.setPageLayout(pr.pageLayout());
        if (!hooks.page(pdf)) reason = QStringLiteral("Stránku se nepodařilo vytvořit.");
    }
    if (reason.isEmpty()) reason = hooks.write(file, buffer.data());
    if (!reason.isEmpty()) hooks.warn(TableExport::printFailed(file, reason));
}

class Module final : public OutputModule {
public:
    QByteArray renderArea(ImageType t, QSize design,
                          const std::function<void(QPainter&, const QRectF&)>& draw) override {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const QRectF designRect(QPointF(0, 0), QSizeF(design));
        QPainter p;
        if (t == ImageType::Svg) {
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(design);
            svg.setViewBox(designRect);
            svg.setResolution(int(DesignDpi));
            svg.setTitle(QStringLiteral("Velora"));
            if (!p.begin(&svg)) return {};
            draw(p, designRect);
            if (!p.end()) return {};
        } else if (t == ImageType::Pdf) {
            QPdfWriter pdf(&buffer);
            pdf.setCreator(QStringLiteral("Velora"));
            pdf.setTitle(QStringLiteral("Velora"));
            // A page of the area's size at 100 %, in the whole points a PDF
            // page has; the table fills it (stretched by under half a point).
            const QSize points = (QSizeF(design) * (72.0 / DesignDpi)).toSize().expandedTo(QSize(1, 1));
            pdf.setPageLayout(QPageLayout(QPageSize(points, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                                          QMarginsF()));
            if (!p.begin(&pdf)) return {};
            draw(p, QRectF(0, 0, pdf.width(), pdf.height()));
            if (!p.end()) return {};
        } else {
            return {};
        }
        return buffer.data();
    }

    QPixmap drawSvg(const QString& file, QSize device) override {
        QSvgRenderer* svg = renderer(file);
        if (!svg || device.isEmpty()) return {};
        QPixmap pm(device);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        svg->render(&p);
        return pm;
    }

    bool paintSvg(QPainter& p, const QString& file, const QRectF& target) override {
        QSvgRenderer* svg = renderer(file);
        if (!svg) return false;
        if (target.isNull())
            svg->render(&p);
        else
            svg->render(&p, target);
        return true;
    }

    QString worksheetTitle(const QString& subject, const QDate& date) override {
        return velora::worksheetTitle(subject, date);
    }
    QPageLayout worksheetPageLayout() override { return velora::worksheetPageLayout(); }
    void paintWorksheet(QPainter& p, const QRectF& page, const WorksheetContent& content, const WorksheetOptions& options,
                        const QDate& date) override {
        velora::paintWorksheet(p, page, content, options, date);
    }
    QByteArray renderWorksheet(ImageType t, const WorksheetContent& content, const WorksheetOptions& options,
                               const QDate& date) override {
        return velora::renderWorksheet(t, content, options, date);
    }
    bool printWorksheet(QPagedPaintDevice& device, const WorksheetContent& content, const WorksheetOptions& options,
                        const QDate& date) override {
        return velora::printWorksheet(device, content, options, date);
    }
    QByteArray withGenericFontFamily(const QByteArray& svg) override { return velora::withGenericFontFamily(svg); }
    std::optional<WorksheetOptions> askWorksheetOptions(QWidget* parent, const WorksheetOptions& last) override {
        return velora::askWorksheetOptions(parent, last);
    }

    QPrinter* newPrinter() override {
        auto* printer = new QPrinter(QPrinter::HighResolution);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Landscape);
        printer->setColorMode(QPrinter::Color);
        printer->setDocName(QStringLiteral("Velora"));
        printer->setCreator(QStringLiteral("Velora"));
        return printer;
    }
    void deletePrinter(QPrinter* printer) override { delete printer; }

    bool askPrinter(QPrinter& printer, QWidget* parent, const TableExport::Warn& warn, PrintStyle& style,
                    bool& blackAndWhite) override {
        CheckedPrintDialog d(&printer, parent, warn);
        // One page: ranges and collation mean nothing here.
        d.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        QWidget* tab = styleTab(style, blackAndWhite);
        d.setOptionTabs({tab});
        if (d.exec() != QDialog::Accepted) return false;
        style = tab->findChild<QRadioButton*>(QStringLiteral("optObrazovka"))->isChecked()  ? PrintStyle::AsShown
                : tab->findChild<QRadioButton*>(QStringLiteral("optPrazdny"))->isChecked() ? PrintStyle::BlankWorksheet
                                                                                           : PrintStyle::Worksheet;
        blackAndWhite = tab->findChild<QCheckBox*>(QStringLiteral("chbCernobily"))->isChecked();
        return true;
    }

    bool printChosen(QPrinter& pr, QWidget* parent, const PrintHooks& hooks) override {
        if (!hooks.dialog(pr, parent)) return false;
        const QString file = pr.outputFileName();
        if (pr.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
            printToFile(pr, hooks);
            return true;
        }
        if (!hooks.page(pr)) hooks.warn(printerRefused(pr.printerName()));
        return true;
    }

    void preview(QPrinter& pr, QWidget* window, const PrintHooks& hooks) override {
        QPrintPreviewDialog d(&pr, window);
        d.setWindowTitle(QStringLiteral("Náhled tisku"));
        // Large enough to show the whole page: about four fifths of the screen, the page fitted in.
        if (const QScreen* s = window->screen()) {
            const QRect room = s->availableGeometry();
            d.resize(room.size() * 4 / 5);
            d.move(room.center() - QRect(QPoint(), d.size()).center());
        }
        if (auto* view = d.findChild<QPrintPreviewWidget*>()) view->fitInView();
        // The preview's own print button would let the printer write the file
        // directly: it goes through the print command instead.
        const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction* a : d.findChildren<QAction*>()) {
            if (a->text() != printText) continue;
            a->disconnect(&d);
            QObject::connect(a, &QAction::triggered, &d, [this, &d, &pr, window, &hooks] {
                if (printChosen(pr, window, hooks)) d.accept();
            });
        }
        QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d, [&hooks](QPrinter* p) {
            // Should a real print come this way after all, a file still goes the safe way.
            if (p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Pdf && !p->outputFileName().isEmpty()) {
                printToFile(*p, hooks);
                return;
            }
            if (!hooks.page(*p))
                hooks.warn(printerRefused(p->outputFileName().isEmpty()
                                              ? p->printerName()
                                              : QDir::toNativeSeparators(p->outputFileName())));
        });
        d.exec();
    }

private:
    // Each vector file parsed once; null when it is no picture.
    QSvgRenderer* renderer(const QString& file) {
        auto it = renderers_.find(file);
        if (it == renderers_.end()) {
            auto svg = std::make_unique<QSvgRenderer>(file);
            if (!svg->isValid()) svg.reset();
            it = renderers_.emplace(file, std::move(svg)).first;
        }
        return it->second.get();
    }

    std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> renderers_;
};

}  // namespace

}  // namespace velora

extern "C" Q_DECL_EXPORT velora::OutputModule* veloraOutputModule() {
    static velora::Module module;
    return &module;
}
