#include "window/tableexport.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QSvgGenerator>
#include <QWidget>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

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

QString saveFailed(const QString& fileName, const QString& reason) {
    return QStringLiteral("Obrázek se nepodařilo uložit do souboru\n%1\n\n%2")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

QString printerRefused(const QString& printer) {
    return QStringLiteral("Tabulku se nepodařilo vytisknout na tiskárně\n%1\n\n"
                          "Tiskárna tiskovou úlohu nepřijala.")
        .arg(printer);
}

SaveChoice askFileName(QWidget* parent, const SaveChoice& suggestion, const QString& filters) {
    QString filter = suggestion.filter;
    QString name = QFileDialog::getSaveFileName(parent, QStringLiteral("Uložit obrázek"), suggestion.fileName,
                                                filters, &filter);
    return {name, filter};
}

bool askPrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog d(&printer, parent);
    // One page: ranges and collation mean nothing here.
    d.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return d.exec() == QDialog::Accepted;
}

// Why the program will not write through `fileName`, or empty when it may:
// only a regular file or a name not taken yet, and a symbolic link only
// when it belongs to the user running the program.
QString refusal(const QString& fileName) {
    QString path = fileName;
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo fi(path);
        if (!fi.isSymLink()) {
            if (fi.exists() && !fi.isFile()) return QStringLiteral("Pod tímto jménem je něco jiného než soubor.");
            return {};
        }
#ifdef Q_OS_UNIX
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || st.st_uid != ::geteuid())
            return QStringLiteral("Jméno je symbolický odkaz, který patří jinému uživateli.");
#endif
        path = fi.symLinkTarget();
    }
    return QStringLiteral("Příliš mnoho symbolických odkazů.");
}

}  // namespace

TableExport::TableExport(QWidget* area, QSize designSize, Warn warn, QMenu* menu)
    : QObject(area), area_(area), design_(designSize), warn_(std::move(warn)),
      saveDialog_(askFileName), printDialog_(askPrinter),
      last_{QStringLiteral("tabulka.pdf"), QString::fromUtf8(kTypes[0].filter)} {
    setObjectName(QStringLiteral("tableExport"));
    save_ = menu->addAction(QStringLiteral("&Uložit obrázek…"));
    save_->setObjectName(QStringLiteral("mnuUlozit"));
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    print_ = menu->addAction(QStringLiteral("&Tisk…"));
    print_->setObjectName(QStringLiteral("mnuTisk"));
    print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    preview_ = menu->addAction(QStringLiteral("Ná&hled tisku…"));
    preview_->setObjectName(QStringLiteral("mnuNahled"));
    // The keys work also while the menu bar is hidden or a menu disabled.
    area->window()->addActions({save_, print_, preview_});
    connect(save_, &QAction::triggered, this, &TableExport::saveImage);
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
    if (QString why = refusal(fileName); !why.isEmpty()) return why;
    // Written beside and renamed over the name only when whole: a failure
    // leaves nothing new under the name, and an old file as it was.
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly)) return f.errorString();
    if (f.write(bytes) != bytes.size()) {
        const QString reason = f.errorString();
        f.cancelWriting();
        return reason;
    }
    if (!f.commit()) return f.errorString();
    return {};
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
        printer_->setPageOrientation(QPageLayout::Landscape);
        printer_->setColorMode(QPrinter::Color);
        printer_->setDocName(QStringLiteral("Velora"));
        printer_->setCreator(QStringLiteral("Velora"));
    }
    return *printer_;
}

void TableExport::saveImage() {
    const SaveChoice c = saveDialog_(area_->window(), last_, filters());
    if (c.fileName.isEmpty()) return;
    QString name = c.fileName;
    std::optional<ImageType> t = typeOfName(name);
    if (!t) {
        // No known extension: the filter's type, whose extension the name gets.
        t = typeOfFilter(c.filter);
        if (t) name += (name.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + suffix(*t);
    }
    if (!t) {
        warn_(saveFailed(name, QStringLiteral("Neznámý typ souboru: obrázek lze uložit jako PDF, PNG nebo SVG.")));
        return;
    }
    last_ = {name, QString::fromUtf8(info(*t).filter)};
    if (const QString reason = save(name, *t); !reason.isEmpty()) warn_(saveFailed(name, reason));
}

void TableExport::print() {
    QPrinter& pr = printer();
    if (!printDialog_(pr, area_->window())) return;
    const QString file = pr.outputFileName();
    if (pr.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        // Printing into a file goes through the same safe write as saving.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString reason;
        {
            QPdfWriter pdf(&buffer);
            pdf.setCreator(QStringLiteral("Velora"));
            pdf.setTitle(pr.docName());
            pdf.setResolution(pr.resolution());
            pdf.setPageLayout(pr.pageLayout());
            if (!paintPage(pdf)) reason = QStringLiteral("Stránku se nepodařilo vytvořit.");
        }
        if (reason.isEmpty()) reason = writeFile(file, buffer.data());
        if (!reason.isEmpty())
            warn_(QStringLiteral("Tabulku se nepodařilo vytisknout do souboru\n%1\n\n%2")
                      .arg(QDir::toNativeSeparators(file), reason));
        return;
    }
    if (!paintPage(pr)) warn_(printerRefused(pr.printerName()));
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
    connect(&d, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        if (!paintPage(*p))
            warn_(printerRefused(p->outputFileName().isEmpty() ? p->printerName()
                                                               : QDir::toNativeSeparators(p->outputFileName())));
    });
    d.exec();
}

}  // namespace velora
