#include "window/nazvy.h"

#include "chem/mrview.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/picture.h"
#include "window/controls/textbox.h"
#include "window/ordaxo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLocale>

namespace velora {

QString formatAr(double ar) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(ar, 'g', 15);
}

QString formatE(float e) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(double(e), 'g', 7);
}

namespace {

const QString& kopirovani() {
    static const QString t = QStringLiteral("Enter, mezerník nebo Ctrl+C zkopíruje hodnotu do schránky");
    return t;
}

Label* flag(QWidget* parent, const char* file, int top, int height, const char* tip, const char* name) {
    auto* l = new Label(parent);
    l->setPlaceTw(1850, top, 255, height);
    l->setTransparent(true);
    l->setCursor(Qt::ArrowCursor);
    l->setToolTip(QString::fromUtf8(tip));
    l->setAccessibleName(QString::fromUtf8(tip).trimmed());
    l->setObjectName(QString::fromUtf8(name));
    // Drawn from the vector file at the screen's pixel density, so it stays sharp.
    const QSize s(15, height == 180 ? 10 : 9);
    l->setPicture(svgPicture(QStringLiteral(":/flags/%1.svg").arg(QString::fromUtf8(file)), s,
                             parent->devicePixelRatioF()));
    // The picture keeps its own size in the corner, as a small picture box does.
    l->resize(s);
    l->hide();
    return l;
}

}  // namespace

NazvyMode::NazvyMode(Ordaxo& win) : Mode(win, Stav::Nazvy) {
    QWidget* k = w.klient;
    Czech = flag(k, "cz", 495, 165, " Český název ", "Czech");
    Latin = flag(k, "lat", 690, 165, " Latinský název ", "Latin");
    English = flag(k, "gb", 885, 165, " Anglický název ", "English");
    German = flag(k, "de", 1080, 180, " Německý název ", "German");

    static const int textTops[8] = {0, 485, 680, 875, 1085, 480, 720, 940};
    static const char* const names[8] = {nullptr, "Český název", "Latinský název", "Anglický název", "Německý název",
                                          "Protonové číslo", "Atomová relativní hmotnost", "Elektronegativita"};
    for (int i = 1; i <= 7; ++i) {
        auto* t = new TextBox(k);
        if (i <= 4)
            t->setPlaceTw(2270, textTops[i], 1605, 200);
        else
            t->setPlaceTw(4555, textTops[i], 1200, 200);
        t->setObjectName(QStringLiteral("Text%1").arg(i));
        t->setAccessibleName(QString::fromUtf8(names[i]));
        t->setAccessibleDescription(kopirovani());
        t->hide();
        connect(t, &TextBox::clicked, this, [this, i] { copyValue(i); });
        connect(t, &TextBox::doubleClicked, this, [this, i] { copyValue(i); });
        connect(t, &TextBox::mouseMoved, &w, &Ordaxo::hoverBackground);
        Text[i] = t;
    }
    Text[8] = w.Text8;
    // Tab runs down the values, then to the panel.
    QWidget::setTabOrder(Text[7], w.Text8);
    connect(w.Text8, &TextBox::clicked, this, [this] { copyValue(8); });
    connect(w.Text8, &TextBox::doubleClicked, this, [this] { copyValue(8); });

    static const int dataTops[4] = {0, 480, 720, 940};
    static const char* const captions[4] = {nullptr, "Z", "Ar", "E"};
    static const char* const tips[4] = {nullptr, " Protonové číslo ", " Atomová relativní hmotnost (IUPAC 1995) ",
                                        " Elektronegativita "};
    for (int j = 1; j <= 3; ++j) {
        auto* d = new Label(k);
        d->setPlaceTw(3895, dataTops[j], 495, 200);
        d->setCaption(QString::fromUtf8(captions[j]));
        d->setToolTip(QString::fromUtf8(tips[j]));
        d->setAlignment(Qt::AlignRight);
        d->setTransparent(true);
        d->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, false);
        d->setCursor(Qt::ArrowCursor);
        d->setObjectName(QStringLiteral("Data%1").arg(j));
        d->setAccessibleName(QString::fromUtf8(tips[j]).trimmed());
        d->hide();
        connect(d, &Label::clicked, this, [this, j] { copyValue(j + 4); });
        connect(d, &Label::mouseMoved, &w, &Ordaxo::hoverBackground);
        Data[j] = d;
    }
}

bool NazvyMode::indicatorVisible() const { return !Czech->isHidden(); }

void NazvyMode::applyLook(Vzhled part) {
    if (part == Vzhled::WindowBackground) {
        for (int i = 1; i <= 7; ++i) Text[i]->setBackColor(w.nast.Bgr);
    } else if (part == Vzhled::OtherText) {
        for (int j = 1; j <= 3; ++j) Data[j]->setForeColor(w.nast.FontColor);
        for (int i = 1; i <= 8; ++i) Text[i]->setForeColor(w.nast.FontColor);
    }
}

void NazvyMode::enterOwn() {
    w.nFaze = 0;
    item()->setEnabled(false);
    for (int j = 1; j <= 3; ++j) Data[j]->show();
    for (int i = 1; i <= 8; ++i) {
        Text[i]->show();
        Text[i]->deselect();
    }
    if (w.ProtonC == 0) {
        Text[1]->setText(QStringLiteral("  Český název"));
        Text[2]->setText(QStringLiteral("  Latinský název"));
        Text[3]->setText(QStringLiteral("  Anglický název"));
        Text[4]->setText(QStringLiteral("  Německý název"));
    } else {
        w.ZClick(w.ProtonC);
    }
    for (Label* f : {Czech, Latin, English, German}) f->show();
    QApplication::clipboard()->clear();
    Text[8]->setText(QString());
    Text[8]->setToolTip(QStringLiteral(" Kliknutím zde se vymaže obsah schránky! "));
    w.Frame->hide();
}

void NazvyMode::cellClick(int i) {
    w.nAktivni = 0;
    w.paintCell(w.nVybrany, w.nast.BgrS);
    w.paintCell(i, w.nast.BgrA);
    w.nVybrany = i;
    Text[1]->setText(w.strNazvy[i]);
    Text[2]->setText(QStringLiteral("  ") + w.Lat);
    Text[3]->setText(QStringLiteral("  ") + w.Eng);
    Text[4]->setText(QStringLiteral("  ") + w.Ger);
    Text[5]->setText(QString::number(i));
    Text[6]->setText(formatAr(w.Ar));
    Text[7]->setText(formatE(w.E));
}

void NazvyMode::copyValue(int k) {
    if (k < 1 || k > 8) return;
    TextBox* t = Text[k];
    const int start = k <= 4 ? 2 : 0;
    const int length = int(t->text().trimmed().size());
    t->setSelection(start, length);
    QClipboard* cb = QApplication::clipboard();
    cb->clear();
    cb->setText(t->selectedText());
    t->deselect();
    const bool a = cb->text().isEmpty();
    const bool b = k == 8;
    if (a != b) {
        if (!w.isCurrent(Stav::Mr)) {
            cb->clear();
            Text[8]->setText(QString());
            w.Frame->hide();
        }
    } else {
        w.Frame->show();
        Text[8]->show();
        Text[8]->raise();
        Text[8]->setText(cb->text());
    }
    w.focusBlank();
}

void NazvyMode::konec() {
    for (int j = 1; j <= 3; ++j) Data[j]->hide();
    for (int i = 1; i <= 8; ++i) Text[i]->hide();
    for (Label* f : {Czech, Latin, English, German}) f->hide();
    w.Frame->hide();
    w.focusBlank();
    item()->setEnabled(true);
}

}  // namespace velora
