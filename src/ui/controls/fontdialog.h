// The font chooser: a face, a size of 6 to 12 points, bold and italic, and
// a sample of what the cells will show.
#pragma once

#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFontComboBox;
class QLineEdit;

namespace velora {

inline constexpr int SmallestFontSize = 6;
inline constexpr int LargestFontSize = 12;

// The family the face box lists for `f`: its own, or the one it resolves to
// ("Arial" shows as its metric twin).
QString listedFamily(const QFont& f);

class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(const QFont& initial, QWidget* parent = nullptr);

    // What the dialog shows now: the face, the size (held within 6 to 12), bold, italic.
    QFont chosenFont() const;

    QFontComboBox* faceBox() const { return face_; }
    QComboBox* sizeBox() const { return size_; }
    QCheckBox* boldBox() const { return bold_; }
    QCheckBox* italicBox() const { return italic_; }
    QDialogButtonBox* buttons() const { return buttons_; }

private:
    void showSample();

    QFontComboBox* face_;
    QComboBox* size_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QLineEdit* sample_;
    QDialogButtonBox* buttons_;
};

}  // namespace velora
