/*
 * Saves, prints and previews the table widget, either as it looks on screen or as a laid-out
 * worksheet. The constructor adds the menu actions and fills the function members for dialogs,
 * date and worksheet content with defaults. A save runs in a fixed order: a dialog gives a name,
 * savedName settles its extension, the extension picks the format, the bytes are rendered whole in
 * memory, and then writeFile gets them. An empty byte array means that rendering failed, an empty
 * reason that writing succeeded. Printing and preview share one printer, made at first use, and a
 * set of callbacks that lead back to printPage.
 */
#include "output/tableexport.h"
#include "keys/standardkeys.h"

#include "safefile.h"
#include "output/outputmodule.h"
#include "controls/overwrite.h"
#include "controls/savedialog.h"
#include "output/worksheet.h"
#include "controls/steadypaint.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPainter>
#include <QPicture>
#include <QWidget>

#include <algorithm>

namespace velora {

namespace {

// The design size is in logical pixels at 96 dots per inch.
constexpr qreal DesignDpi = 96.0;
// A design 800 logical pixels wide gives an image of 2400 pixels, marked as 288 dots per inch, so
// its physical size stays that of the design.
constexpr int PngScale = 3;

// The suffix has no dot: it is compared with a name's extension and also appended to names. The
// filter is UTF-8 with Czech letters, so it has to be read with fromUtf8.
struct TypeInfo {
    ImageType type;
    const char* suffix;
    const char* filter;
};

// The order counts: the first row is the fallback of info() and the filter suggested at first, and
// the dialogs list the filters in this order. Each filter must contain "*." and its own suffix,
// since typeOfFilter searches for that.
const TypeInfo kTypes[] = {
    {ImageType::Pdf, "pdf", "Dokument PDF (*.pdf)"},
    {ImageType::Png, "png", "Obrázek PNG (*.png)"},
    {ImageType::Svg, "svg", "Obrázek SVG (*.svg)"},
};

// The reference points into the static table, so it stays valid; a type without a row gets the
// first one.
const TypeInfo& info(ImageType t) {
    for (const TypeInfo& i : kTypes)
        if (i.type == t) return i;
    return kTypes[0];
}

// `what` is "obrázek" or "pracovní list".
QString saveFailed(const QString& fileName, const QString& reason, const QString& what = QStringLiteral("obrázek")) {
    return saveFailedText(what, fileName, reason);
}

// The toolkit's own dialog, not the desktop's. The name checked, asked about
// and returned is the one that is saved, extension added.
class SaveImageDialog : public QFileDialog {
public:
    SaveImageDialog(QWidget* parent, const QString& title, std::function<void(const QString&, const QString&)> refuse)
        : QFileDialog(parent, title), refuse_(std::move(refuse)) {
        // The built-in question would look for the name as typed. With "a" typed and the PDF
        // filter chosen, it is "a.pdf" that gets written, so accept() asks about that one.
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    // A name that may not be written returns without closing the dialog, so the user can pick
    // another. A folder goes on to the base class with chosen_ empty, which opens it.
    void accept() override {
        const QStringList files = selectedFiles();
        chosen_.clear();
        // A folder is the dialog's to open; the rest is the one file to write.
        if (files.size() == 1 && !files[0].isEmpty() && !QFileInfo(files[0]).isDir()) {
            // chooseFile applies savedName again to the result; that changes nothing, because a
            // name with a known extension is left alone.
            const QString name = TableExport::savedName({files[0], selectedNameFilter()}).fileName;
            if (!mayWrite(this, name, QFileInfo(name).fileName(), [&](const QString& why) { refuse_(name, why); }))
                return;
            chosen_ = name;
        }
        QFileDialog::accept();
    }

    // Empty until accept() has passed a single file name.
    const QString& chosen() const { return chosen_; }

private:
    std::function<void(const QString&, const QString&)> refuse_;
    QString chosen_;
};

// Returns an empty choice on cancel, which chooseFile takes as "do nothing". The refusal lambda
// holds references to `warn` and `what`, which is enough because the dialog lives only within this
// call.
SaveChoice askFileName(QWidget* parent, const SaveChoice& suggestion, const QString& filters, const QString& title,
                       const TableExport::Warn& warn, const QString& what) {
    SaveImageDialog d(parent, title, [&](const QString& name, const QString& why) { warn(saveFailed(name, why, what)); });
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilters(filters.split(QStringLiteral(";;")));
    if (!suggestion.filter.isEmpty()) d.selectNameFilter(suggestion.filter);
    if (!suggestion.fileName.isEmpty()) d.selectFile(suggestion.fileName);
    if (d.exec() != QDialog::Accepted || d.chosen().isEmpty()) return {};
    return {d.chosen(), d.selectedNameFilter()};
}

}  // namespace

// The object is a child of `area`, so Qt deletes it together with that widget. The lambdas below
// read the members when they are called, so later changes to the options or the print style take
// effect.
TableExport::TableExport(QWidget* area, QSize designSize, Warn warn, QMenu* menu)
    : QObject(area), area_(area), design_(designSize), warn_(std::move(warn)),
      last_{QStringLiteral("tabulka.pdf"), QString::fromUtf8(kTypes[0].filter)},
      today_([] { return QDate::currentDate(); }),
      lastWorksheet_{QStringLiteral("pracovni-list.pdf"), QString::fromUtf8(kTypes[0].filter)} {
    setObjectName(QStringLiteral("tableExport"));
    saveDialog_ = [this](QWidget* parent, const SaveChoice& suggestion, const QString& filters) {
        return askFileName(parent, suggestion, filters, QStringLiteral("Uložit obrázek"), warn_,
                           QStringLiteral("obrázek"));
    };
    worksheetSaveDialog_ = [this](QWidget* parent, const SaveChoice& suggestion, const QString& filters) {
        return askFileName(parent, suggestion, filters, QStringLiteral("Uložit pracovní list"), warn_,
                           QStringLiteral("pracovní list"));
    };
    // Holds the last answers of the worksheet dialog. They are offered again next time, and
    // printPage takes its settings from them too.
    sheetOptions_ = std::make_unique<WorksheetOptions>();
    worksheetDialog_ = [this](QWidget* parent) { return askWorksheetOptions(parent, *sheetOptions_); };
    printDialog_ = [this](QPrinter& printer, QWidget* parent) {
        return outputModule().askPrinter(printer, parent, warn_, printStyle_, sheetOptions_->blackAndWhite);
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

// Defined here, where WorksheetOptions is a complete type, as deleting it through its owning
// pointer requires.
TableExport::~TableExport() = default;

QString TableExport::filters() {
    QStringList l;
    for (const TypeInfo& i : kTypes) l << QString::fromUtf8(i.filter);
    return l.join(QStringLiteral(";;"));
}

// Only the part after the last dot counts, in any letter case: "table.v2.PNG" is a PNG, while
// "table.v2" has no known type.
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

// Both sides of area_ are divisors, so it must have a size above zero. An area zoomed to 1600
// pixels and drawn onto a target 800 wide is scaled by 0.5.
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
            // With the ratio set, the painter works in logical pixels, so designRect covers the
            // whole enlarged image.
            image.setDevicePixelRatio(PngScale);
            // PNG stores its resolution per metre: 3 × 96 / 0.0254 rounds to 11339.
            const int dpm = qRound(PngScale * DesignDpi / 0.0254);
            image.setDotsPerMeterX(dpm);
            image.setDotsPerMeterY(dpm);
            // A new QImage has uninitialised pixels, so it is filled before anything is painted.
            image.fill(Qt::white);
            QPainter p(&image);
            draw(p, designRect);
            p.end();
            if (!image.save(&buffer, "PNG")) return {};
            break;
        }
        case ImageType::Svg:
        case ImageType::Pdf:
            return outputModule().renderArea(t, design_, [this](QPainter& p, const QRectF& target) { draw(p, target); });
    }
    return buffer.data();
}

QString TableExport::writeFile(const QString& fileName, const QByteArray& bytes) const {
    // The checks and the all-or-nothing replace of the program's own files.
    return files::replace(fileName, bytes);
}

// Returns the reason for a failure, or an empty string on success. Rendering comes first, so when
// it fails an existing file of that name is left as it was.
QString TableExport::save(const QString& fileName, ImageType t) const {
    const QByteArray bytes = render(t);
    if (bytes.isEmpty()) return QStringLiteral("Obrázek se nepodařilo vytvořit.");
    return writeFile(fileName, bytes);
}

bool TableExport::paintPage(QPagedPaintDevice& device) const {
    // The page's printable area, in device pixels; the table as large as it
    // fits, centred across and at the top.
    const QSizeF page(device.width(), device.height());
    // A design of 800 × 500 on a page of 3000 × 1500 gives min(3.75, 3) = 3, so the table becomes
    // 2400 × 1500 with 300 pixels free on each side.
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
        // The inner block ends the recorder, so the picture is complete before it is played.
        QPainter recorder(&picture);
        draw(recorder, target);
    }
    if (!p.begin(&device)) return false;
    // With a picture at 96 dots per inch and a printer at 600, playing enlarges by 6.25 and this
    // scale of 0.16 cancels it.
    p.scale(qreal(picture.logicalDpiX()) / device.logicalDpiX(), qreal(picture.logicalDpiY()) / device.logicalDpiY());
    p.drawPicture(0, 0, picture);
    return p.end();
}

// The output module made the printer, so it is handed back there to be deleted.
void TableExport::PrinterDeleter::operator()(QPrinter* printer) const { outputModule().deletePrinter(printer); }

QPrinter& TableExport::printer() {
    if (!printer_) printer_.reset(outputModule().newPrinter());
    return *printer_;
}

// With the PNG filter, "table" and "table." both become "table.png". A known extension wins over
// the filter: "table.svg" keeps its name under the PDF filter, and the returned filter is the SVG
// one.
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

// A returned choice has a name of known type, which is why callers dereference typeOfName without
// a check. On cancel or an unknown type `last` keeps its earlier value.
std::optional<SaveChoice> TableExport::chooseFile(const SaveDialog& dialog, SaveChoice& last, const QString& what) {
    const SaveChoice c = dialog(area_->window(), last, filters());
    if (c.fileName.isEmpty()) return std::nullopt;
    const SaveChoice chosen = savedName(c);
    if (!typeOfName(chosen.fileName)) {
        warn_(saveFailed(chosen.fileName,
                         QStringLiteral("Neznámý typ souboru: %1 lze uložit jako PDF, PNG nebo SVG.").arg(what), what));
        return std::nullopt;
    }
    // Stored before the file is written, so the name is suggested again even if writing fails.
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
    // The qualified name is needed, because the member function of the same name hides the free
    // one.
    return velora::renderWorksheet(t, worksheetSource_(), options, today_());
}

void TableExport::saveWorksheet() {
    const std::optional<WorksheetOptions> options = worksheetDialog_(area_->window());
    if (!options) return;
    *sheetOptions_ = *options;
    // The options are already stored at this point, so cancelling the file dialog doesn't lose
    // them.
    const std::optional<SaveChoice> chosen = chooseFile(worksheetSaveDialog_, lastWorksheet_, QStringLiteral("pracovní list"));
    if (!chosen) return;
    const QByteArray bytes = renderWorksheet(*typeOfName(chosen->fileName), *options);
    // Empty bytes must not reach writeFile, which would be asked to replace the file with nothing.
    const QString reason = bytes.isEmpty() ? QStringLiteral("Pracovní list se nepodařilo vytvořit.")
                                           : writeFile(chosen->fileName, bytes);
    if (!reason.isEmpty()) warn_(saveFailed(chosen->fileName, reason, QStringLiteral("pracovní list")));
}

bool TableExport::printPage(QPagedPaintDevice& device) const {
    if (printStyle_ == PrintStyle::AsShown) return paintPage(device);
    // Works on a copy: the print style sets the kind for this page only, while proton numbers and
    // black and white come from the stored options.
    WorksheetOptions o = *sheetOptions_;
    o.kind = printStyle_ == PrintStyle::BlankWorksheet ? WorksheetKind::Blank : WorksheetKind::WithSymbols;
    return printWorksheet(device, worksheetSource_(), o, today_());
}

void TableExport::print() { (void)printChosen(); }

// Built anew for each call, with copies of the current dialog and warning functions. The page and
// file callbacks capture `this`, so they must not outlive the object.
PrintHooks TableExport::printHooks() {
    return {printDialog_, [this](QPagedPaintDevice& device) { return printPage(device); },
            [this](const QString& file, const QByteArray& bytes) { return writeFile(file, bytes); }, warn_};
}

bool TableExport::printChosen() { return outputModule().printChosen(printer(), area_->window(), printHooks()); }

void TableExport::preview() { outputModule().preview(printer(), area_->window(), printHooks()); }

}  // namespace velora
