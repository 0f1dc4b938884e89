#include "controls/fontdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velora {

QString listedFamily(const QFont& f) {
    const QString family = f.family();
    for (const QString& known : QFontDatabase::families())
        if (known.compare(family, Qt::CaseInsensitive) == 0) return known;
    return QFontInfo(f).family();
}

FontDialog::FontDialog(const QFont& initial, QWidget* parent)
    : QDialog(parent),
      face_(new QFontComboBox(this)),
      size_(new QComboBox(this)),
      bold_(new QCheckBox(QStringLiteral("&Tučné"), this)),
      italic_(new QCheckBox(QStringLiteral("&Kurzíva"), this)),
      sample_(new QLineEdit(QStringLiteral("H  He  Li  Fe  Au  Mt"), this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Písmo"));
    face_->setObjectName(QStringLiteral("face"));
    size_->setObjectName(QStringLiteral("size"));
    bold_->setObjectName(QStringLiteral("bold"));
    italic_->setObjectName(QStringLiteral("italic"));
    sample_->setObjectName(QStringLiteral("sample"));
    sample_->setReadOnly(true);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumHeight(3 * fontMetrics().height());
    sample_->setAccessibleName(QStringLiteral("Ukázka"));
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušit"));

    for (int s = SmallestFontSize; s <= LargestFontSize; ++s) size_->addItem(QString::number(s), s);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Písmo:"), face_);
    form->addRow(QStringLiteral("&Velikost:"), size_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(bold_);
    layout->addWidget(italic_);
    layout->addWidget(sample_);
    layout->addWidget(buttons_);

    QFont start(initial);
    start.setFamily(listedFamily(initial));
    face_->setCurrentFont(start);
    const int points = initial.pointSizeF() > 0 ? qRound(initial.pointSizeF()) : QFontInfo(initial).pointSize();
    size_->setCurrentIndex(qBound(SmallestFontSize, points, LargestFontSize) - SmallestFontSize);
    bold_->setChecked(initial.weight() >= QFont::Bold);
    italic_->setChecked(initial.italic());

    connect(face_, &QFontComboBox::currentFontChanged, this, &FontDialog::showSample);
    connect(size_, &QComboBox::currentIndexChanged, this, &FontDialog::showSample);
    connect(bold_, &QCheckBox::toggled, this, &FontDialog::showSample);
    connect(italic_, &QCheckBox::toggled, this, &FontDialog::showSample);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showSample();
}

QFont FontDialog::chosenFont() const {
    QFont f(face_->currentFont().family());
    f.setPointSize(size_->currentData().toInt());
    f.setWeight(bold_->isChecked() ? QFont::Bold : QFont::Normal);
    f.setItalic(italic_->isChecked());
    return f;
}

void FontDialog::showSample() { sample_->setFont(chosenFont()); }

}  // namespace velora
