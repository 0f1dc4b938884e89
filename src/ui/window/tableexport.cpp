#include "window/tableexport.h"
#include "window/standardkeys.h"

#include "safefile.h"
#include "window/worksheet.h"
#include "controls/steadypaint.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QBuffer>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QSvgGenerator>
#include <QWidget>

#include <algorithm>

namespace velora {

namespace {

// The design size is in logical pixels at 96 dots per inch.
constexpr qreal DesignDpi = 96.0;
constexpr int PngScale = 3;

struct TypeInfo {
    ImageType type;
    const char* suffix;
    const char* filter;
};

const TypeInfo kTypes[] = {
    {ImageType::Pdf, "pdf", "Dokument PDF (*.pdf)"},
    {ImageType::Png, "png", "Obrázek PNG (*.png)"},
    {ImageType::Svg, "svg", "Obrázek SVG (*.svg)"},
};

const TypeInfo& info(ImageType t) {
    for (const TypeInfo& i : kTypes)
        if (i.type == t) return i;
    return kTypes[0];
}

// `what` is "obrázek" or "pracovní list".
QString saveFailed(const QString& fileName, const QString& reason, const QString& what = QStringLiteral("obrázek")) {
    QString subject = what;
    subject[0] = subject[0].toUpper();
    return QStringLiteral("%1 se nepodařilo uložit do souboru\n%2\n\n%3")
        .arg(subject, QDir::toNativeSeparators(fileName), reason);
}

QString printerRefused(const QString& printer) {
    return QStringLiteral("Tabulku se nepodařilo vytisknout na tiskárně\n%1\n\n"
                          "Tiskárna tiskovou úlohu nepřijala.")
        .arg(printer);
}

// The toolkit's own dialog, not the desktop's: the name it checks for
// overwriting is the one that is saved, extension added.
class SaveImageDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList files = selectedFiles();
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (files.size() == 1 && !files[0].isEmpty() && edit) {
            // Only an extension is ever added, so the folder stays the one typed.
            const QString name = TableExport::savedName({files[0], selectedNameFilter()}).fileName;
            if (name != files[0]) edit->setText(edit->text() + name.mid(files[0].size()));
        }
        QFileDialog::accept();
    }
};

SaveChoice askFileName(QWidget* parent, const SaveChoice& suggestion, const QString& filters, const QString& title) {
    SaveImageDialog d(parent, title);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilters(filters.split(QStringLiteral(";;")));
    if (!suggestion.filter.isEmpty()) d.selectNameFilter(suggestion.filter);
    if (!suggestion.fileName.isEmpty()) d.selectFile(suggestion.fileName);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return {d.selectedFiles().constFirst(), d.selectedNameFilter()};
}

// Qt's print dialog opens the output file itself to see whether it can be
// written, which blocks on a pipe: the name is checked before it gets there.
// Its OK button runs the dialog's own check and then accept(); ours goes
// first on both ways.
class CheckedPrintDialog : public QPrintDialog {
public:
    CheckedPrintDialog(QPrinter* printer, QWidget* parent, TableExport::Warn warn)
        : QPrintDialog(printer, parent), warn_(std::move(warn)) {
        auto* buttons = findChild<QDialogButtonBox*>();
        if (buttons && QObject::disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields()))) {
            connect(buttons, &QDialogButtonBox::accepted, this, [this] {
                if (nameAllowed()) QMetaObject::invokeMethod(this, "_q_checkFields");
            });
        }
    }

    void accept() override {
        if (nameAllowed()) QPrintDialog::accept();
    }

private:
    // False, after the warning box, when printing into a file that the
    // program would not write.
    bool nameAllowed() {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!edit || !edit->isEnabled() || edit->text().isEmpty()) return true;
        // The dialog takes a relative name from the home folder.
        QString path = edit->text();
        if (QDir::isRelativePath(path)) path = QDir::home().filePath(path);
        const QString why = files::refusal(path);
        if (why.isEmpty()) return true;
        warn_(TableExport::printFailed(path, why));
        return false;
    }

    TableExport::Warn warn_;
};

}  // namespace

QString TableExport::printFailed(const QString& fileName, const QString& reason) {
    return QStringLiteral("Tabulku se nepodařilo vytisknout do souboru\n%1\n\n%2")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

namespace {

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

bool askPrinter(QPrinter& printer, QWidget* parent, const TableExport::Warn& warn, PrintStyle& style,
                bool& blackAndWhite) {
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

}  // namespace

TableExport::TableExport(QWidget* area, QSize designSize, Warn warn, QMenu* menu)
    : QObject(area), area_(area), design_(designSize), warn_(std::move(warn)),
      last_{QStringLiteral("tabulka.pdf"), QString::fromUtf8(kTypes[0].filter)},

      today_([] { return QDate::currentDate(); }),
      lastWorksheet_{QStringLiteral("pracovni-list.pdf"), QString::fromUtf8(kTypes[0].filter)} {
    setObjectName(QStringLiteral("tableExport"));
    saveDialog_ = [](QWidget* parent, const SaveChoice& suggestion, const QString& filters) {
        return askFileName(parent, suggestion, filters, QStringLiteral("Uložit obrázek"));
    };
    worksheetSaveDialog_ = [](QWidget* parent, const SaveChoice& suggestion, const QString& filters) {
        return askFileName(parent, suggestion, filters, QStringLiteral("Uložit pracovní list"));
    };
    sheetOptions_ = std::make_unique<WorksheetOptions>();
    worksheetDialog_ = [this](QWidget* parent) { return askWorksheetOptions(parent, *sheetOptions_); };
    printDialog_ = [this](QPrinter& printer, QWidget* parent) {
        return askPrinter(printer, parent, warn_, printStyle_, sheetOptions_->blackAndWhite);
    };
    worksheetSource_ = [] { return WorksheetContent{}; };
    save_ = menu->addAction(QStringLiteral("&Uložit obrázek…"));
    save_->setObjectName(QStringLiteral("mnuUlozit"));
    save_->setShortcuts(withStandardKeys({QKeySequence(Qt::CTRL | Qt::Key_S)}, QKeySequence::Save));
    saveWorksheet_ = menu->addAction(QStringLiteral("Uložit pracovní &list…"));
    saveWorksheet_->setObjectName(QStringLiteral("mnuPracovniList"));
    saveWorksheet_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    print_ = menu->addAction(QStringLiteral("&Tisk…"));
    print_->setObjectName(QStringLiteral("mnuTisk"));
    print_->setShortcuts(withStandardKeys({QKeySequence(Qt::CTRL | Qt::Key_P)}, QKeySequence::Print));
    preview_ = menu->addAction(QStringLiteral("Ná&hled tisku…"));
    preview_->setObjectName(QStringLiteral("mnuNahled"));
    // The keys work also while the menu bar is hidden or a menu disabled.
    area->window()->addActions({save_, saveWorksheet_, print_, preview_});
    connect(save_, &QAction::triggered, this, &TableExport::saveImage);
    connect(saveWorksheet_, &QAction::triggered, this, &TableExport::saveWorksheet);
    connect(print_, &QAction::triggered, this, &TableExport::print);
    connect(preview_, &QAction::triggered, this, &TableExport::preview);
}

TableExport::~TableExport() = default;

QString TableExport::filters() {
    QStringList l;
    for (const TypeInfo& i : kTypes) l << QString::fromUtf8(i.filter);
    return l.join(QStringLiteral(";;"));
}

std::optional<ImageType> TableExport::typeOfName(const QString& fileName) {
    const QString s = QFileInfo(fileName).suffix();
    for (const TypeInfo& i : kTypes)
        if (s.compare(QLatin1String(i.suffix), Qt::CaseInsensitive) == 0) return i.type;
    return std::nullopt;
}

std::optional<ImageType> TableExport::typeOfFilter(const QString& filter) {
    for (const TypeInfo& i : kTypes)
        if (filter.contains(QStringLiteral("*.") + QLatin1String(i.suffix), Qt::CaseInsensitive)) return i.type;
    return std::nullopt;
}

QString TableExport::suffix(ImageType t) { return QLatin1String(info(t).suffix); }

void TableExport::draw(QPainter& p, const QRectF& target) const {
    p.save();
    p.translate(target.topLeft());
    // From the area's current size (any zoom) onto the target.
    p.scale(target.width() / area_->width(), target.height() / area_->height());
    const SteadyPaint steady;
    area_->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    p.restore();
}

QByteArray TableExport::render(ImageType t) const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QRectF designRect(QPointF(0, 0), QSizeF(design_));
    switch (t) {
        case ImageType::Png: {
            // Painted at three device pixels per logical pixel, not enlarged afterwards.
            QImage image(design_ * PngScale, QImage::Format_RGB32);
            image.setDevicePixelRatio(PngScale);
            const int dpm = qRound(PngScale * DesignDpi / 0.0254);
            image.setDotsPerMeterX(dpm);
            image.setDotsPerMeterY(dpm);
            image.fill(Qt::white);
            QPainter p(&image);
            draw(p, designRect);
            p.end();
            if (!image.save(&buffer, "PNG")) return {};
            break;
        }
        case ImageType::Svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(design_);
            svg.setViewBox(designRect);
            svg.setResolution(int(DesignDpi));
            svg.setTitle(QStringLiteral("Velora"));
            QPainter p;
            if (!p.begin(&svg)) return {};
            draw(p, designRect);
            if (!p.end()) return {};
            break;
        }
        case ImageType::Pdf: {
            QPdfWriter pdf(&buffer);
            pdf.setCreator(QStringLiteral("Velora"));
            pdf.setTitle(QStringLiteral("Velora"));
            // A page of the area's size at 100 %, in the whole points a PDF
            // page has; the table fills it (stretched by under half a point).
            const QSize points = (QSizeF(design_) * (72.0 / DesignDpi)).toSize().expandedTo(QSize(1, 1));
            pdf.setPageLayout(QPageLayout(QPageSize(points, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                                          QMarginsF()));
            QPainter p;
            if (!p.begin(&pdf)) return {};
            draw(p, QRectF(0, 0, pdf.width(), pdf.height()));
            if (!p.end()) return {};
            break;
        }
    }
    return buffer.data();
}

QString TableExport::writeFile(const QString& fileName, const QByteArray& bytes) const {
    // The checks and the all-or-nothing replace of the program's own files.
    return files::replace(fileName, bytes);
}

QString TableExport::save(const QString& fileName, ImageType t) const {
    const QByteArray bytes = render(t);
    if (bytes.isEmpty()) return QStringLiteral("Obrázek se nepodařilo vytvořit.");
    return writeFile(fileName, bytes);
}

bool TableExport::paintPage(QPagedPaintDevice& device) const {
    // The page's printable area, in device pixels; the table as large as it
    // fits, centred across and at the top.
    const QSizeF page(device.width(), device.height());
    const qreal s = std::min(page.width() / design_.width(), page.height() / design_.height());
    const QSizeF size(design_.width() * s, design_.height() * s);
    const QRectF target(QPointF((page.width() - size.width()) / 2, 0), size);
    QPainter p;
    if (device.devType() != QInternal::Printer) {
        if (!p.begin(&device)) return false;
        draw(p, target);
        return p.end();
    }
    // Widgets reach a printer as one bitmap; recorded into a picture they
    // stay vectors and text. Recorded at the page's scale, so that borders
    // keep their widths in device pixels. A picture grows by the printer's
    // resolution over its own when played, which the painter takes back.
    QPicture picture;
    {
        QPainter recorder(&picture);
        draw(recorder, target);
    }
    if (!p.begin(&device)) return false;
    p.scale(qreal(picture.logicalDpiX()) / device.logicalDpiX(), qreal(picture.logicalDpiY()) / device.logicalDpiY());
    p.drawPicture(0, 0, picture);
    return p.end();
}

QPrinter& TableExport::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageOrientation(QPageLayout::Landscape);
        printer_->setColorMode(QPrinter::Color);
        printer_->setDocName(QStringLiteral("Velora"));
        printer_->setCreator(QStringLiteral("Velora"));
    }
    return *printer_;
}

SaveChoice TableExport::savedName(const SaveChoice& c) {
    QString name = c.fileName;
    if (!typeOfName(name)) {
        // No known extension: the filter's type, whose extension the name gets.
        if (const std::optional<ImageType> t = typeOfFilter(c.filter))
            name += (name.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + suffix(*t);
    }
    const std::optional<ImageType> t = typeOfName(name);
    return {name, t ? QString::fromUtf8(info(*t).filter) : QString()};
}

std::optional<SaveChoice> TableExport::chooseFile(const SaveDialog& dialog, SaveChoice& last, const QString& what) {
    const SaveChoice c = dialog(area_->window(), last, filters());
    if (c.fileName.isEmpty()) return std::nullopt;
    const SaveChoice chosen = savedName(c);
    if (!typeOfName(chosen.fileName)) {
        warn_(saveFailed(chosen.fileName,
                         QStringLiteral("Neznámý typ souboru: %1 lze uložit jako PDF, PNG nebo SVG.").arg(what), what));
        return std::nullopt;
    }
    last = chosen;
    return chosen;
}

void TableExport::saveImage() {
    const std::optional<SaveChoice> chosen = chooseFile(saveDialog_, last_, QStringLiteral("obrázek"));
    if (!chosen) return;
    if (const QString reason = save(chosen->fileName, *typeOfName(chosen->fileName)); !reason.isEmpty())
        warn_(saveFailed(chosen->fileName, reason));
}

QByteArray TableExport::renderWorksheet(ImageType t, const WorksheetOptions& options) const {
    if (options.kind == WorksheetKind::AsShown) return render(t);
    return velora::renderWorksheet(t, worksheetSource_(), options, today_());
}

void TableExport::saveWorksheet() {
    const std::optional<WorksheetOptions> options = worksheetDialog_(area_->window());
    if (!options) return;
    *sheetOptions_ = *options;
    const std::optional<SaveChoice> chosen = chooseFile(worksheetSaveDialog_, lastWorksheet_, QStringLiteral("pracovní list"));
    if (!chosen) return;
    const QByteArray bytes = renderWorksheet(*typeOfName(chosen->fileName), *options);
    const QString reason = bytes.isEmpty() ? QStringLiteral("Pracovní list se nepodařilo vytvořit.")
                                           : writeFile(chosen->fileName, bytes);
    if (!reason.isEmpty()) warn_(saveFailed(chosen->fileName, reason, QStringLiteral("pracovní list")));
}

bool TableExport::printPage(QPagedPaintDevice& device) const {
    if (printStyle_ == PrintStyle::AsShown) return paintPage(device);
    WorksheetOptions o = *sheetOptions_;
    o.kind = printStyle_ == PrintStyle::BlankWorksheet ? WorksheetKind::Blank : WorksheetKind::WithSymbols;
    return printWorksheet(device, worksheetSource_(), o, today_());
}

void TableExport::print() { (void)printChosen(); }

bool TableExport::printChosen() {
    QPrinter& pr = printer();
    if (!printDialog_(pr, area_->window())) return false;
    const QString file = pr.outputFileName();
    if (pr.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        printToFile(pr);
        return true;
    }
    if (!printPage(pr)) warn_(printerRefused(pr.printerName()));
    return true;
}

void TableExport::printToFile(const QPrinter& pr) {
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
        if (!printPage(pdf)) reason = QStringLiteral("Stránku se nepodařilo vytvořit.");
    }
    if (reason.isEmpty()) reason = writeFile(file, buffer.data());
    if (!reason.isEmpty()) warn_(printFailed(file, reason));
}

void TableExport::preview() {
    QPrinter& pr = printer();
    QPrintPreviewDialog d(&pr, area_->window());
    d.setWindowTitle(QStringLiteral("Náhled tisku"));
    // Large enough to show the whole page: about four fifths of the screen, the page fitted in.
    if (const QScreen* s = area_->window()->screen()) {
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
        connect(a, &QAction::triggered, &d, [this, &d] {
            if (printChosen()) d.accept();
        });
    }
    connect(&d, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        // Should a real print come this way after all, a file still goes the safe way.
        if (p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Pdf && !p->outputFileName().isEmpty()) {
            printToFile(*p);
            return;
        }
        if (!printPage(*p))
            warn_(printerRefused(p->outputFileName().isEmpty() ? p->printerName()
                                                               : QDir::toNativeSeparators(p->outputFileName())));
    });
    d.exec();
}

}  // namespace velora
