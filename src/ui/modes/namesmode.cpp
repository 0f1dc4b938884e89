/*
 * Shows the names, proton number, mass and electronegativity of the element looked up last, and
 * copies a clicked value to the system clipboard and the clipboard panel. cellClick fills the
 * boxes from the model, so the host's lookup has to run first; enterOwn refills them by sending
 * the last element through host.clickCell again. Copying goes through copyValue, which takes a box
 * number from 1 to 8. Boxes 1 to 7 belong to this mode, while box 8 is the host's panel box, whose
 * clicks arrive here even while another mode is current.
 */
#include "modes/namesmode.h"

#include "output/worksheetcontent.h"

#include "controls/controldecl.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "modes/modehost.h"
#include "tablemodel.h"
#include "numbertexts.h"
#include "settings.h"
#include "table/tableview.h"
#include "controls/clipboardpanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

namespace velora {

namespace {

const QString kCopyHint = QStringLiteral("Enter, mezerník nebo Ctrl+C zkopíruje hodnotu do schránky");
const QString kPanelTip = QStringLiteral(" Kliknutím zde se vymaže obsah schránky! ");

struct Flag {
    const char* name;
    const char* file;  // :/flags/<file>.svg
    int top;           // twips
    int heightPx;      // the picture's height in pixels (width 15)
    // The spaces at both ends pad the tooltip; controls() trims them off for the accessible name.
    const char* tip;
};
constexpr Flag kFlags[4] = {
    {"Czech", "cz", 495, 9, " Český název "},
    {"Latin", "lat", 690, 9, " Latinský název "},
    {"English", "gb", 885, 9, " Anglický název "},
    {"German", "de", 1080, 10, " Německý název "},
};

struct Value {
    int left, top, width;  // twips, 200 high
    const char* accessibleName;
};
// Entry 0 is a filler, so that the index equals the number in the control's name. The order
// carries meaning: 1 to 4 are names written after two spaces, 5 to 7 are numbers, and both
// copyValue and the data labels count on it.
constexpr Value kTexts[8] = {
    {0, 0, 0, nullptr},
    {2270, 485, 1605, "Český název"},
    {2270, 680, 1605, "Latinský název"},
    {2270, 875, 1605, "Anglický název"},
    {2270, 1085, 1605, "Německý název"},
    {4555, 480, 1200, "Protonové číslo"},
    {4555, 720, 1200, "Atomová relativní hmotnost"},
    {4555, 940, 1200, "Elektronegativita"},
};

struct DataLabel {
    int top;
    const char* caption;
    const char* tip;
};
// Entry 0 is a filler here too. Label j stands beside box j + 4, so "Ar" at 2 goes with Text6;
// enterOwn replaces its tooltip when today's table is in use.
constexpr DataLabel kData[4] = {
    {0, nullptr, nullptr},
    {480, "Z", " Protonové číslo "},
    {720, "Ar", " Atomová relativní hmotnost (IUPAC 1995) "},
    {940, "E", " Elektronegativita "},
};
// Today's table names the source of its masses.
constexpr const char* kTodayMassTip = " Relativní atomová hmotnost (CIAAW 2021) ";
constexpr const char* kTodayMassName = "Relativní atomová hmotnost";

std::vector<ControlDecl> controls() {
    std::vector<ControlDecl> decls;
    // The flags keep their pictures' own size in the corner, as small picture boxes do.
    for (const Flag& f : kFlags) {
        const QString tip = QString::fromUtf8(f.tip);
        // Places are in twips, 15 to a pixel: the German flag of 15 by 10 pixels takes 225 by 150.
        decls.push_back({.name = QString::fromUtf8(f.name),
                         .place = {1850, f.top, 15 * 15, f.heightPx * 15},
                         .flags = ControlFlag::Transparent | ControlFlag::Hidden,
                         .toolTip = tip,
                         .accessibleName = tip.trimmed(),
                         .cursor = Qt::ArrowCursor});
    }
    // Stops at 7 because the eighth box is the clipboard panel's and comes from the host.
    for (int k = 1; k <= 7; ++k)
        decls.push_back({.name = QStringLiteral("Text%1").arg(k),
                         .kind = ControlKind::TextBox,
                         .place = {kTexts[k].left, kTexts[k].top, kTexts[k].width, 200},
                         .flags = ControlFlag::Hidden,
                         .accessibleName = QString::fromUtf8(kTexts[k].accessibleName),
                         .accessibleDescription = kCopyHint});
    for (int j = 1; j <= 3; ++j) {
        const QString tip = QString::fromUtf8(kData[j].tip);
        decls.push_back({.name = QStringLiteral("Data%1").arg(j),
                         .place = {3895, kData[j].top, 495, 200},
                         .font = {QStringLiteral("MS Sans Serif"), 8.25},
                         .flags = ControlFlag::Transparent | ControlFlag::Hidden,
                         .alignment = Qt::AlignRight,
                         .caption = QString::fromUtf8(kData[j].caption),
                         .toolTip = tip,
                         .accessibleName = tip.trimmed(),
                         .cursor = Qt::ArrowCursor});
    }
    return decls;
}

}  // namespace

NamesMode::NamesMode(ModeHost& h) : Mode(h, ModeId::Names) {
    QWidget* area = host.clientArea();
    const ControlSet set = buildControls(area, controls());
    for (int f = 0; f < 4; ++f) {
        Label* flag = set.get<Label>(QString::fromUtf8(kFlags[f].name));
        // Drawn from the vector file at the screen's pixel density and the zoom, so it stays sharp.
        flag->setPictureFile(QStringLiteral(":/flags/%1.svg").arg(QString::fromUtf8(kFlags[f].file)));
        flags_[f] = flag;
    }
    for (int k = 1; k <= 7; ++k) {
        TextBox* t = set.get<TextBox>(QStringLiteral("Text%1").arg(k));
        // The second click of a quick pair arrives as a double click. Both signals copy, so that
        // click has its effect too.
        connect(t, &TextBox::clicked, this, [this, k] { copyValue(k); });
        connect(t, &TextBox::doubleClicked, this, [this, k] { copyValue(k); });
        connect(t, &TextBox::mouseMoved, this, &Mode::pointerOverBackground);
        texts_[k] = t;
    }
    TextBox* panelBox = host.clipboardPanel().box();
    // Kept as one more value so that the loops up to 8 and copyValue can treat it like the others.
    // The connections made below last after leave, which is why copyValue asks isCurrent() before
    // it hides anything.
    texts_[8] = panelBox;
    // Tab runs down the values, then to the panel.
    QWidget::setTabOrder(texts_[7], panelBox);
    connect(panelBox, &TextBox::clicked, this, [this] { copyValue(8); });
    connect(panelBox, &TextBox::doubleClicked, this, [this] { copyValue(8); });

    for (int j = 1; j <= 3; ++j) {
        Label* d = set.get<Label>(QStringLiteral("Data%1").arg(j));
        // A label copies the box beside it: Z is 1 and copies Text5, Ar copies Text6 and E copies
        // Text7.
        connect(d, &Label::clicked, this, [this, j] { copyValue(j + 4); });
        connect(d, &Label::mouseMoved, this, &Mode::pointerOverBackground);
        dataLabels_[j] = d;
    }
}

// The loops differ on purpose: the panel's box takes the text colour with the others, but its
// background is not set here, so the first loop ends at 7. Other parts of the look are ignored.
void NamesMode::applyLook(LookPart part) {
    const Settings& s = host.settings();
    if (part == LookPart::WindowBackground) {
        for (int k = 1; k <= 7; ++k) texts_[k]->setBackColor(s.windowBackground);
    } else if (part == LookPart::OtherText) {
        for (int j = 1; j <= 3; ++j) dataLabels_[j]->setForeColor(s.textColor);
        for (int k = 1; k <= 8; ++k) texts_[k]->setForeColor(s.textColor);
    }
}

void NamesMode::enterOwn() {
    markCurrent();
    // The edition can differ from one entry to the next, so the mass's tooltip and accessible
    // names are set every time, for the older table as well as for today's.
    const bool today = host.model().edition() == TableEdition::Current;
    const QString massTip = QString::fromUtf8(today ? kTodayMassTip : kData[2].tip);
    dataLabels_[2]->setToolTip(massTip);
    dataLabels_[2]->setAccessibleName(massTip.trimmed());
    texts_[6]->setAccessibleName(QString::fromUtf8(today ? kTodayMassName : kTexts[6].accessibleName));
    for (int j = 1; j <= 3; ++j) dataLabels_[j]->show();
    for (int k = 1; k <= 8; ++k) {
        texts_[k]->show();
        texts_[k]->deselect();
    }
    // With 0 nothing has been looked up and the name boxes say what they will hold. Otherwise the
    // host hands the click to the current mode's cellClick, so markCurrent has to come first.
    if (const int z = host.model().lastElement().protonNumber; z == 0) {
        texts_[1]->setText(QStringLiteral("  Český název"));
        texts_[2]->setText(QStringLiteral("  Latinský název"));
        texts_[3]->setText(QStringLiteral("  Anglický název"));
        texts_[4]->setText(QStringLiteral("  Německý název"));
        // Empty before the first lookup; after a change of table they held an element it lacks.
        for (int k = 5; k <= 7; ++k) texts_[k]->setText(QString());
    } else {
        host.clickCell(z);
    }
    for (Label* f : flags_) f->show();
    // The mode starts with nothing copied: the system clipboard and box 8 are emptied together,
    // and the frame is hidden until copyValue has a value to show.
    QApplication::clipboard()->clear();
    texts_[8]->setText(QString());
    texts_[8]->setToolTip(kPanelTip);
    host.clipboardPanel().frame()->hide();
}

// The Czech name and the number follow z, the rest comes from lastElement. They describe the same
// element as long as the host has just looked z up.
void NamesMode::cellClick(int z) {
    host.model().setActiveCell(0);
    host.model().setSelectedCell(z);
    const Element& e = host.model().lastElement();
    // The two leading spaces are relied on by copyValue, which starts at position 2 in boxes 1 to
    // 4. Boxes 5 to 7 get no padding and are read from 0.
    texts_[1]->setText(QStringLiteral("  ") + elementName(z, host.model().edition()) + QStringLiteral("  "));
    texts_[2]->setText(QStringLiteral("  ") + e.latinName);
    texts_[3]->setText(QStringLiteral("  ") + e.englishName);
    texts_[4]->setText(QStringLiteral("  ") + e.germanName);
    texts_[5]->setText(QString::number(z));
    texts_[6]->setText(formatAr(e.atomicMass, e.massFigures));
    texts_[7]->setText(formatE(e.electronegativity, host.model().edition()));
}

void NamesMode::copyValue(int k) {
    // Entry 0 of texts_ is not filled by the constructor and 8 is the last one that is, so other
    // numbers have no box.
    if (k < 1 || k > 8) return;
    TextBox* t = texts_[k];
    // The names sit after two spaces; the value is the text without its frame.
    const int start = k <= 4 ? 2 : 0;
    // A dash stands for no value: there is nothing to copy.
    const bool noValue = t->text() == QString(NoValue);
    // In "  Železo  " the trimmed text has 6 characters, so 6 are selected from position 2 and the
    // spaces on both sides stay out. A length of 0 selects nothing, and an empty text is copied.
    const int length = noValue ? 0 : int(t->text().trimmed().size());
    t->setSelection(start, length);
    QClipboard* cb = QApplication::clipboard();
    cb->clear();
    cb->setText(t->selectedText());
    t->deselect();
    ClipboardPanel& panel = host.clipboardPanel();
    // Nothing copied from a value, or something "copied" from the panel itself: the panel empties.
    const bool nothingCopied = cb->text().isEmpty();
    const bool fromPanel = k == 8;
    // A box with 26 gives false and false, so the panel shows 26. A dash gives true and false, and
    // a click on the filled panel gives false and true; both of these empty it.
    if (nothingCopied != fromPanel) {
        // With this trait the panel and the system clipboard stay as the copy left them, so a
        // click on a filled panel copies its text again.
        if (!host.currentTraits().panelKeepsItsText) {
            cb->clear();
            texts_[8]->setText(QString());
            // The names mode keeps its empty box; in any other mode nothing of the panel stays.
            if (isCurrent())
                panel.frame()->hide();
            else
                panel.hide();
        }
    } else {
        panel.show(cb->text());
    }
    host.focusSink().setFocus(Qt::OtherFocusReason);
}

void NamesMode::describeWorksheet(WorksheetContent& content) const {
    const Element& e = host.model().lastElement();
    const TableEdition edition = host.model().edition();
    const int z = e.protonNumber;
    // An element that the table in use lacks adds nothing, and the content is left as it came.
    if (!isElement(z, edition)) return;
    // The values are escaped, but both captions go in as they are, because the one for the mass
    // carries markup for its lowered r. Text from the data belongs in the value places.
    auto row = [](const char* caption, const QString& value, const QString& otherCaption, const QString& other) {
        return QStringLiteral("<tr><td>%1</td><td><b>%2</b></td><td width=\"8%\"></td><td>%3</td><td><b>%4</b></td></tr>")
            .arg(QString::fromUtf8(caption), value.toHtmlEscaped(), otherCaption, other.toHtmlEscaped());
    };
    content.details = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">") +
                      row("Český název:", elementName(z, edition), QStringLiteral("Protonové číslo Z:"), QString::number(z)) +
                      row("Latinský název:", e.latinName, QStringLiteral("A<sub>r</sub>:"), formatAr(e.atomicMass, e.massFigures)) +
                      row("Anglický název:", e.englishName, QStringLiteral("Elektronegativita:"), formatE(e.electronegativity, edition)) +
                      row("Německý název:", e.germanName, QString(), QString()) + QStringLiteral("</table>");
}

// The texts are not wiped, since enterOwn refills or resets them. Box 8 is hidden with the rest
// although the panel is shared, so a mode that needs it has to show it again.
void NamesMode::leave() {
    for (int j = 1; j <= 3; ++j) dataLabels_[j]->hide();
    for (int k = 1; k <= 8; ++k) texts_[k]->hide();
    for (Label* f : flags_) f->hide();
    host.clipboardPanel().frame()->hide();
    host.focusSink().setFocus(Qt::OtherFocusReason);
    markLeft();
}

}  // namespace velora
