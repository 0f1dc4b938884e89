// Saving and printing the table: as the window shows it (the client area
// painted again onto a PDF, SVG or printer page, vectors and text, or onto a
// PNG at three times its design size), or as a worksheet for paper.
#pragma once

#include <QDate>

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

// What "Tisk…" puts on paper: a worksheet, a blank one, or the window as it is shown.
enum class PrintStyle { Worksheet, BlankWorksheet, AsShown };

enum class WorksheetKind;
struct WorksheetContent;
struct WorksheetOptions;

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
    // Asks for a worksheet with the symbols, a blank one or the window as
    // shown, and whether for black and white; nothing when cancelled.
    using WorksheetDialog = std::function<std::optional<WorksheetOptions>(QWidget* parent)>;
    // What the current mode puts on a worksheet.
    using WorksheetSource = std::function<WorksheetContent()>;

    // `area` is what is saved and printed and `designSize` its logical size at
    // 100 %; the three items are added to `menu` and to the area's window, so
    // their keys work whatever the menu bar shows. `warn` shows a warning box.
    TableExport(QWidget* area, QSize designSize, Warn warn, QMenu* menu);
    ~TableExport() override;

    QAction* saveAction() const { return save_; }
    QAction* worksheetAction() const { return saveWorksheet_; }
    QAction* printAction() const { return print_; }
    QAction* previewAction() const { return preview_; }

    // Defaults: the toolkit's QFileDialog titled "Uložit obrázek", which asks
    // before overwriting the name that will be saved; QPrintDialog, which
    // refuses a print file the program would not write.
    void setSaveDialog(SaveDialog d) { saveDialog_ = std::move(d); }
    void setPrintDialog(PrintDialog d) { printDialog_ = std::move(d); }
    // Defaults: the dialog "Pracovní list", then a file dialog titled
    // "Uložit pracovní list"; the date on the sheet is today's.
    void setWorksheetDialog(WorksheetDialog d) { worksheetDialog_ = std::move(d); }
    void setWorksheetSaveDialog(SaveDialog d) { worksheetSaveDialog_ = std::move(d); }
    void setWorksheetSource(WorksheetSource s) { worksheetSource_ = std::move(s); }
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }

    // The print dialog's choice, a worksheet unless the user picks
    // "jako na obrazovce"; kept for the next print and the preview.
    PrintStyle printStyle() const { return printStyle_; }
    void setPrintStyle(PrintStyle s) { printStyle_ = s; }
    // The worksheet dialog's last choice, which also gives the print its
    // black-and-white patterns and a blank print its proton numbers; kept
    // while the program runs.
    const WorksheetOptions& worksheetOptions() const { return *sheetOptions_; }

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
    // The current mode's worksheet as the bytes of a file of type `t`.
    QByteArray renderWorksheet(ImageType t, const WorksheetOptions& options) const;

    // The menu items' commands: dialog, then the work or a warning box.
    void saveImage();
    void saveWorksheet();
    void print();
    void preview();

    // The printer the print commands use, made on first use: landscape, in colour.
    QPrinter& printer();

private:
    void draw(QPainter& p, const QRectF& target) const;
    // The print dialog, then the printing: false when it was cancelled.
    bool printChosen();
    void printToFile(const QPrinter& printer);
    // The page of the chosen print style.
    bool printPage(QPagedPaintDevice& device) const;
    // The file dialog, then the type the name gives; nothing when cancelled
    // or, after the warning box, when the name names no known type.
    std::optional<SaveChoice> chooseFile(const SaveDialog& dialog, SaveChoice& last, const QString& what);
    QString writeFile(const QString& fileName, const QByteArray& bytes) const;

    QWidget* area_;
    QSize design_;
    Warn warn_;
    QAction* save_;
    QAction* saveWorksheet_;
    QAction* print_;
    QAction* preview_;
    SaveDialog saveDialog_;
    PrintDialog printDialog_;
    SaveChoice last_;
    WorksheetDialog worksheetDialog_;
    SaveDialog worksheetSaveDialog_;
    WorksheetSource worksheetSource_;
    std::function<QDate()> today_;
    SaveChoice lastWorksheet_;
    PrintStyle printStyle_ = PrintStyle::Worksheet;
    std::unique_ptr<WorksheetOptions> sheetOptions_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace velora
