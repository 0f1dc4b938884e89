// Saving and printing the table as the window shows it: the client area is
// painted again onto a PDF, SVG or printer page (vectors, text stays text) or
// onto a PNG at three times its design size, sharp at that resolution.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QRectF;
class QWidget;

namespace velora {

enum class ImageType { Pdf, Png, Svg };

// A file name and the dialog filter it was chosen with; an empty name means
// the dialog was cancelled.
struct SaveChoice {
    QString fileName;
    QString filter;
};

class TableExport : public QObject {
    Q_OBJECT
public:
    // Asks for the file to save into; `suggestion` is the previous choice.
    using SaveDialog = std::function<SaveChoice(QWidget* parent, const SaveChoice& suggestion, const QString& filters)>;
    // Lets the user set up `printer`; false when printing was cancelled.
    using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;
    using Warn = std::function<void(const QString& text)>;

    // `area` is what is saved and printed and `designSize` its logical size at
    // 100 %; the three items are added to `menu` and to the area's window, so
    // their keys work whatever the menu bar shows. `warn` shows a warning box.
    TableExport(QWidget* area, QSize designSize, Warn warn, QMenu* menu);
    ~TableExport() override;

    QAction* saveAction() const { return save_; }
    QAction* printAction() const { return print_; }
    QAction* previewAction() const { return preview_; }

    // Defaults: the toolkit's QFileDialog titled "Uložit obrázek", which asks
    // before overwriting the name that will be saved; QPrintDialog, which
    // refuses a print file the program would not write.
    void setSaveDialog(SaveDialog d) { saveDialog_ = std::move(d); }
    void setPrintDialog(PrintDialog d) { printDialog_ = std::move(d); }

    static QString filters();
    // The type a file name's extension names (any case).
    static std::optional<ImageType> typeOfName(const QString& fileName);
    // The type a dialog filter offers.
    static std::optional<ImageType> typeOfFilter(const QString& filter);
    static QString suffix(ImageType t);
    // The name a dialog's choice is saved under, with the filter of its type
    // (empty when it has none): a name without a known extension gets the
    // chosen filter's.
    static SaveChoice savedName(const SaveChoice& choice);
    // The warning box's text when printing into `fileName` failed.
    static QString printFailed(const QString& fileName, const QString& reason);

    // The area as it is shown now, as the bytes of a file of type `t`.
    QByteArray render(ImageType t) const;
    // Writes render(t) to `fileName` atomically: the reason on failure, else empty.
    QString save(const QString& fileName, ImageType t) const;
    // Paints the area onto the first page of `device`, as large as it fits.
    bool paintPage(QPagedPaintDevice& device) const;

    // The menu items' commands: dialog, then the work or a warning box.
    void saveImage();
    void print();
    void preview();

    // The printer the print commands use, made on first use: landscape, in colour.
    QPrinter& printer();

private:
    void draw(QPainter& p, const QRectF& target) const;
    // The print dialog, then the printing: false when it was cancelled.
    bool printChosen();
    void printToFile(const QPrinter& printer);
    QString writeFile(const QString& fileName, const QByteArray& bytes) const;

    QWidget* area_;
    QSize design_;
    Warn warn_;
    QAction* save_;
    QAction* print_;
    QAction* preview_;
    SaveDialog saveDialog_;
    PrintDialog printDialog_;
    SaveChoice last_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace velora
