#include "chem/elnview.h"

#include "window/controls/accessible.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/ordaxo.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <algorithm>

namespace velora {

namespace {

struct KonfigMisto {
    int left, top, width, height;
    Qt::Alignment align;
    double size;
    bool bold;
};

// The lower row: core number lowered, core symbol, then name and raised count
// of up to four subshells.
constexpr KonfigMisto kKonfig[PocetKonfig + 1] = {
    {0, 0, 0, 0, Qt::AlignLeft, 0, false},
    {3090, 950, 180, 180, Qt::AlignRight, 6.75, true},
    {3280, 840, 250, 220, Qt::AlignLeft, 9.75, true},
    {3720, 840, 220, 220, Qt::AlignRight, 9.75, false},
    {3960, 760, 200, 200, Qt::AlignLeft, 8.25, false},
    {4060, 840, 220, 220, Qt::AlignRight, 9.75, false},
    {4310, 760, 200, 200, Qt::AlignLeft, 8.25, false},
    {4550, 840, 220, 220, Qt::AlignRight, 9.75, false},
    {4800, 760, 200, 200, Qt::AlignLeft, 8.25, false},
    {5040, 840, 220, 220, Qt::AlignRight, 9.75, false},
    {5290, 760, 200, 200, Qt::AlignLeft, 8.25, false},
};

constexpr int SirkaKonf = 255;

// What a box of the strip holds, in words, with the subshell it belongs to;
// a subshell name speaks for itself.
QString popisPole(const KonfStitek& s, const QString& podslupka) {
    if (s.druh != KonfDruh::Box) return QString();
    switch (s.sipek()) {
        case 0: return QStringLiteral("prázdný orbital %1").arg(podslupka);
        case 1: return QStringLiteral("orbital %1 s jedním elektronem").arg(podslupka);
        default: return QStringLiteral("orbital %1 se dvěma elektrony").arg(podslupka);
    }
}

Label* popisek(QWidget* parent, const QString& name) {
    auto* l = new Label(parent);
    l->setObjectName(name);
    l->setTransparent(true);
    l->setCursor(Qt::ArrowCursor);
    l->hide();
    return l;
}

}  // namespace

QString ElnMode::sipkovyFont() {
    static const QString face = [] {
        for (const char* f : {"Arial", "DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"}) {
            const QFontMetrics m{QFont(QString::fromLatin1(f))};
            if (m.inFontUcs4(SipkaNahoru) && m.inFontUcs4(SipkaDolu)) return QString::fromLatin1(f);
        }
        return QApplication::font().family();
    }();
    return face;
}

ElnMode::ElnMode(Ordaxo& win) : Mode(win, Stav::Eln) {
    QWidget* k = w.klient;

    Pr = popisek(k, QStringLiteral("Pr"));
    Pr->setPlaceTw(1500, 950, 250, 180);
    Pr->setAlignment(Qt::AlignRight);
    Pr->setFontSpec(QStringLiteral("Arial"), 6.75, true);
    Pr->setAccessibleName(QStringLiteral("Protonové číslo"));

    NazevCfg = popisek(k, QStringLiteral("NazevCfg"));
    NazevCfg->setPlaceTw(1750, 870, 1395, 255);
    NazevCfg->setAlignment(Qt::AlignLeft);
    NazevCfg->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);

    for (int n = 1; n <= PocetKonfig; ++n) {
        const KonfigMisto& m = kKonfig[n];
        Label* l = popisek(k, QStringLiteral("Konfig%1").arg(n));
        l->setPlaceTw(m.left, m.top, m.width, m.height);
        l->setAlignment(m.align);
        l->setFontSpec(QStringLiteral("Arial"), m.size, m.bold);
        Konfig[n] = l;
    }

    // The boxes are opaque in the system window colour.
    const Barva okno = zQColor(QApplication::palette().color(QPalette::Base));
    for (int n = 1; n <= PocetKonf; ++n) {
        Label* l = popisek(k, QStringLiteral("Konf%1").arg(n));
        l->setPlaceTw(1560 + 235 * (n - 1), 465, SirkaKonf, 200);
        l->setAlignment(Qt::AlignCenter);
        l->setFontSpec(QStringLiteral("Arial"), 6.75, false);
        l->setBackColor(okno);
        setCaptionDrawsName(l);  // the arrows of a box are read as words
        Konf[n] = l;
    }

    // The display stands on the background: moving over it is moving over the background.
    for (Label* l : {Pr, NazevCfg}) connect(l, &Label::mouseMoved, &w, &Ordaxo::hoverBackground);
    for (int n = 1; n <= PocetKonfig; ++n) connect(Konfig[n], &Label::mouseMoved, &w, &Ordaxo::hoverBackground);
    for (int n = 1; n <= PocetKonf; ++n) connect(Konf[n], &Label::mouseMoved, &w, &Ordaxo::hoverBackground);
}

bool ElnMode::indicatorVisible() const { return !NazevCfg->isHidden(); }

void ElnMode::applyLook(Vzhled part) {
    if (part != Vzhled::OtherText) return;
    const Barva c = w.nast.FontColor;
    for (int n = 1; n <= PocetKonfig; ++n) Konfig[n]->setForeColor(c);
    // Labels in the arrow face keep the arrow colour.
    for (int n = 1; n <= PocetKonf; ++n)
        if (!sipkovePismo_[n]) Konf[n]->setForeColor(c);
    NazevCfg->setForeColor(c);
    Pr->setForeColor(c);
}

void ElnMode::enterOwn() {
    for (int n = 1; n <= PocetKonf; ++n) {
        Konf[n]->setEnabled(true);
        Konf[n]->show();
    }
    for (int n = 1; n <= PocetKonfig; ++n) {
        Konfig[n]->setEnabled(true);
        Konfig[n]->show();
    }
    if (w.ProtonC == 0) {
        // Nothing looked up yet: an element from 1 to 100.
        const int z = int(w.sv.random() * 100 + 1);
        w.ProtonC = qint16(std::clamp(z, 1, 100));
    }
    NazevCfg->show();
    Pr->show();
    item()->setEnabled(false);
    w.ZClick(w.ProtonC);
}

void ElnMode::cellClick(int i) {
    if (!isCurrent() || i < 1 || i > PocetPrvku) return;
    w.nAktivni = 0;
    w.paintCell(w.nVybrany, w.nast.BgrS);
    w.paintCell(i, w.nast.BgrA);
    w.nVybrany = i;
    NazevCfg->setCaption(w.strNazvy[i].trimmed() + QStringLiteral(":"));
    Pr->setCaption(QString::number(i));
    showLayout(rozvrhKonfigurace(w.Konfigurace));
}

void ElnMode::showLayout(const KonfRozvrh& r) {
    for (int n = 1; n <= PocetKonfig; ++n) Konfig[n]->setCaption(r.konfig[n]);
    const QString sipky = sipkovyFont();
    QString podslupka;
    for (int n = 1; n <= PocetKonf; ++n) {
        const KonfStitek& s = r.konf[n];
        Label* l = Konf[n];
        if (s.druh == KonfDruh::Nazev) podslupka = s.caption.trimmed();
        QString face = l->font().family();
        if (s.pismo == KonfPismo::Arial) {
            face = QStringLiteral("Arial");
            sipkovePismo_[n] = false;
        } else if (s.pismo == KonfPismo::Sipky) {
            face = sipky;
            sipkovePismo_[n] = true;
        } else if (sipkovePismo_[n]) {
            face = sipky;  // the face it has, under its own name
        }
        l->setFontSpec(face, s.size, s.bold);
        l->setCaption(s.caption);
        // Screen readers read a label by its name: the box says what it holds.
        l->setAccessibleName(popisPole(s, podslupka));
        l->setBorder(s.border);
        l->setTransparent(!s.opaque);
        l->setAlignment(s.align);
        if (s.left) l->setLeftTw(*s.left);
        l->setTopTw(s.top);
        l->setHeightTw(s.height);
        if (s.barva == KonfBarva::FontColor)
            l->setForeColor(w.nast.FontColor);
        else if (s.barva == KonfBarva::Sipky)
            l->setForeColor(BarvaSipek);
    }
}

void ElnMode::konec() {
    for (int n = 1; n <= PocetKonf; ++n) {
        Konf[n]->hide();
        Konf[n]->setEnabled(false);
    }
    for (int n = 1; n <= PocetKonfig; ++n) {
        Konfig[n]->hide();
        Konfig[n]->setEnabled(false);
    }
    NazevCfg->hide();
    Pr->hide();
    item()->setEnabled(true);
}

}  // namespace velora
