#include "settings/volba.h"

#include "window/ordaxo.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QValidator>

namespace velora {

std::array<Barva, 16> vlastniBarvy(const Nastaveni& n) {
    return {n.Bgr,  n.BgrS, n.FontColorZn, rgb(200, 249, 198), rgb(189, 194, 253), rgb(200, 249, 255),
            rgb(108, 213, 210), rgb(255, 255, 198),
            n.BgrA, n.BgrT, n.FontColor,   rgb(255, 222, 198), rgb(255, 206, 206), rgb(255, 198, 255),
            rgb(170, 213, 255), rgb(241, 241, 241)};
}

QString vypsanaRodina(const QFont& f) {
    const QString rodina = f.family();
    for (const QString& r : QFontDatabase::families())
        if (r.compare(rodina, Qt::CaseInsensitive) == 0) return r;
    return QFontInfo(f).family();
}

PismoDialog::PismoDialog(const QFont& initial, QWidget* parent) : QFontDialog(parent) {
    setOption(QFontDialog::DontUseNativeDialog);
    setWindowTitle(QStringLiteral("Písmo"));

    // The parts the chooser does not offer: effects (strikeout, underline)
    // and the writing-system box with its label.
    for (QGroupBox* g : findChildren<QGroupBox*>())
        if (!g->findChildren<QCheckBox*>().isEmpty()) g->hide();
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->hide();
        for (QLabel* l : findChildren<QLabel*>())
            if (l->buddy() == c) l->hide();
    }

    // The size box is the one edit with a number validator; its list stands below it.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (qobject_cast<const QIntValidator*>(e->validator())) sizeEdit_ = e;
    if (auto* g = qobject_cast<QGridLayout*>(layout()); g && sizeEdit_) {
        int row = 0, col = 0, rs = 0, cs = 0;
        const int at = g->indexOf(sizeEdit_);
        if (at >= 0) {
            g->getItemPosition(at, &row, &col, &rs, &cs);
            if (QLayoutItem* it = g->itemAtPosition(row + 1, col)) sizeList_ = qobject_cast<QListView*>(it->widget());
            // The styles stand two columns to the left, past a spacing column.
            if (QLayoutItem* it = g->itemAtPosition(row + 1, col - 2)) styleList_ = qobject_cast<QListView*>(it->widget());
        }
    }
    if (sizeEdit_) sizeEdit_->setValidator(new QIntValidator(NejmensiPismo, NejvetsiPismo, this));
    // The list is refilled whenever the face or style changes.
    if (sizeList_ && sizeList_->model())
        connect(sizeList_->model(), &QAbstractItemModel::modelReset, this, &PismoDialog::hideOtherSizes);

    // The sample shows what the cells show, across the whole width left by the effects.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        if (e->objectName() != QLatin1String("qt_fontDialog_sampleEdit")) continue;
        e->setText(QStringLiteral("H  He  Li  Fe  Au  Mt"));
        if (auto* g = qobject_cast<QGridLayout*>(layout()))
            if (QWidget* box = e->parentWidget(); box && box != this && g->indexOf(box) >= 0) {
                int row = 0, col = 0, rs = 0, cs = 0;
                g->getItemPosition(g->indexOf(box), &row, &col, &rs, &cs);
                g->removeWidget(box);
                g->addWidget(box, row, 0, rs, col + cs);
                box->setMinimumHeight(6 * fontMetrics().height());
            }
    }

    QFont f(initial);
    f.setFamily(vypsanaRodina(initial));
    f.setUnderline(false);
    f.setStrikeOut(false);
    setCurrentFont(f);
    selectStyleOf(f);
    hideOtherSizes();
}

void PismoDialog::selectStyleOf(const QFont& f) {
    // The dialog finds the style by its translated name, which the list of the
    // face's own style names may not hold; pick the nearest one by its looks.
    if (!styleList_ || !styleList_->model()) return;
    const QAbstractItemModel* m = styleList_->model();
    const QString rodina = f.family();
    const int size = f.pointSize() > 0 ? f.pointSize() : 10;
    int best = -1;
    int bestScore = 0;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString style = m->index(r, 0).data().toString();
        const QFont c = QFontDatabase::font(rodina, style, size);
        const int stretch = c.stretch() == 0 ? 100 : c.stretch();
        // Of equal looks the plainest name: "Book" before "Condensed", "Bold" before "Condensed Bold".
        const int score = 100 * (qAbs(c.weight() - f.weight()) + (c.italic() != f.italic() ? 10000 : 0) +
                                 qAbs(stretch - 100)) +
                          int(style.size());
        if (best < 0 || score < bestScore) {
            best = r;
            bestScore = score;
        }
    }
    if (best >= 0) styleList_->setCurrentIndex(m->index(best, 0));
}

void PismoDialog::hideOtherSizes() {
    if (!sizeList_ || !sizeList_->model()) return;
    const QAbstractItemModel* m = sizeList_->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        bool ok = false;
        const int s = m->index(r, 0).data().toString().toInt(&ok);
        sizeList_->setRowHidden(r, !ok || s < NejmensiPismo || s > NejvetsiPismo);
    }
}

QFont PismoDialog::chosenFont() const {
    QFont f = selectedFont();
    double s = f.pointSizeF();
    if (s <= 0) s = QFontInfo(f).pointSizeF();
    f.setPointSizeF(qBound(double(NejmensiPismo), s, double(NejvetsiPismo)));
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

void pripravBarvy(QColorDialog& d, const QColor& initial, const std::array<Barva, 16>& custom) {
    // Qt's own chooser everywhere, since a platform one may not show the custom colours.
    d.setOptions(QColorDialog::DontUseNativeDialog);
    d.setWindowTitle(QStringLiteral("Barva"));
    // Set afresh for every opening, so what the user changed there last time is gone.
    // Entries 0..7 form the upper row and 8..15 the lower; the dialog counts
    // its two rows column by column.
    for (int e = 0; e < int(custom.size()); ++e)
        QColorDialog::setCustomColor((e % 8) * 2 + e / 8, qbarva(custom[std::size_t(e)]));
    d.setCurrentColor(initial);
}

Volba::Volba(Ordaxo& w) : QObject(&w), w(w) {
    setObjectName(QStringLiteral("Volba"));
    pismo_ = [this](const QFont& initial) -> std::optional<QFont> {
        PismoDialog d(initial, &this->w);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.chosenFont();
    };
    barva_ = [this](const QColor& initial, const std::array<velora::Barva, 16>& custom) -> std::optional<QColor> {
        QColorDialog d(&this->w);
        pripravBarvy(d, initial, custom);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.selectedColor();
    };
}

void Volba::Pismo() {
    Nastaveni& n = w.nast;
    QFont initial(n.Font);
    initial.setPointSize(qBound(NejmensiPismo, qRound(n.Size), NejvetsiPismo));
    initial.setWeight(n.Bold ? QFont::Bold : QFont::Normal);
    initial.setItalic(n.Italic);
    const std::optional<QFont> r = pismo_ ? pismo_(initial) : std::nullopt;
    if (!r) return;
    // Confirmed on the face it opened with, the name the settings hold stays
    // ("Arial" rather than the face the system shows for it).
    if (r->family() != vypsanaRodina(initial)) n.Font = r->family();
    const double s = r->pointSizeF() > 0 ? r->pointSizeF() : QFontInfo(*r).pointSizeF();
    if (s > 0) n.Size = s;
    // Semibold, black and the like are not bold.
    n.Bold = r->weight() == QFont::Bold;
    n.Italic = r->italic();
}

velora::Barva Volba::Barva(velora::Barva bgrParametr) {
    const std::optional<QColor> c = barva_ ? barva_(qbarva(bgrParametr), vlastniBarvy(w.nast)) : std::nullopt;
    return c && c->isValid() ? zQColor(*c) : bgrParametr;
}

Volba* pripojVolby(Ordaxo& w) {
    auto* v = new Volba(w);
    Ordaxo* okno = &w;
    QObject::connect(w.mnuPismo, &QAction::triggered, v, [v, okno] {
        v->Pismo();
        okno->applyLook(Vzhled::CellFont);
    });
    // Each colour item: the colour through the chooser, then the controls that show it.
    auto barevna = [v, okno](QAction* a, Barva Nastaveni::*clen, std::optional<Vzhled> ukaz) {
        QObject::connect(a, &QAction::triggered, v, [v, okno, clen, ukaz] {
            okno->nast.*clen = v->Barva(okno->nast.*clen);
            if (ukaz) okno->applyLook(*ukaz);
        });
    };
    barevna(w.mnuBarvyBgr, &Nastaveni::BgrS, Vzhled::CellBackground);
    barevna(w.mnuBarvyClick, &Nastaveni::BgrA, std::nullopt);  // the next selected cell takes it
    barevna(w.mnuBarvyTemp, &Nastaveni::BgrT, std::nullopt);   // the next lit cell takes it
    barevna(w.mnuBarvy, &Nastaveni::Bgr, Vzhled::WindowBackground);
    barevna(w.mnuBarvaZn, &Nastaveni::FontColorZn, Vzhled::SymbolText);
    barevna(w.mnuBarvaP, &Nastaveni::FontColor, Vzhled::OtherText);
    return v;
}

}  // namespace velora
