#include "modes/configurationmode.h"

#include "controls/accessible.h"
#include "controls/colors.h"
#include "controls/controldecl.h"
#include "controls/label.h"
#include "controls/services.h"
#include "catalogue.h"
#include "modes/modehost.h"
#include "tablemodel.h"
#include "settings.h"
#include "controls/tableview.h"
#include "modes/worksheetcontent.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <algorithm>
#include <vector>

namespace velora {

namespace {

struct FieldPlace {
    QRect place;  // twips
    Qt::Alignment align;
    double points;
    bool bold;
};

// The lower row: core number lowered, core symbol, then name and raised count
// of up to four subshells.
const FieldPlace kFields[ConfigFieldCount] = {
    {{3090, 950, 180, 180}, Qt::AlignRight, 6.75, true},
    {{3280, 840, 250, 220}, Qt::AlignLeft, 9.75, true},
    {{3720, 840, 220, 220}, Qt::AlignRight, 9.75, false},
    {{3960, 760, 200, 200}, Qt::AlignLeft, 8.25, false},
    {{4060, 840, 220, 220}, Qt::AlignRight, 9.75, false},
    {{4310, 760, 200, 200}, Qt::AlignLeft, 8.25, false},
    {{4550, 840, 220, 220}, Qt::AlignRight, 9.75, false},
    {{4800, 760, 200, 200}, Qt::AlignLeft, 8.25, false},
    {{5040, 840, 220, 220}, Qt::AlignRight, 9.75, false},
    {{5290, 760, 200, 200}, Qt::AlignLeft, 8.25, false},
};

constexpr int StripLeft = 1560;
constexpr int StripStep = 235;
constexpr int StripBoxWidth = 255;

constexpr ControlFlags kShownInMode = ControlFlag::Transparent | ControlFlag::Hidden;

// Pr, NazevCfg, Konfig1..10, Konf1..20, in that stacking order. Every label
// stands on the background and shows only while the mode is current.
std::vector<ControlDecl> controls() {
    std::vector<ControlDecl> decls;
    decls.push_back({.name = QStringLiteral("Pr"),
                     .place = {1500, 950, 250, 180},
                     .font = {QStringLiteral("Arial"), 6.75, true},
                     .flags = kShownInMode,
                     .alignment = Qt::AlignRight,
                     .accessibleName = QStringLiteral("Protonové číslo"),
                     .cursor = Qt::ArrowCursor});
    decls.push_back({.name = QStringLiteral("NazevCfg"),
                     .place = {1750, 870, 1395, 255},
                     .font = {QStringLiteral("MS Sans Serif"), 8.25, true},
                     .flags = kShownInMode,
                     .alignment = Qt::AlignLeft,
                     .cursor = Qt::ArrowCursor});
    for (int n = 1; n <= ConfigFieldCount; ++n) {
        const FieldPlace& f = kFields[n - 1];
        decls.push_back({.name = QStringLiteral("Konfig%1").arg(n),
                         .place = f.place,
                         .font = {QStringLiteral("Arial"), f.points, f.bold},
                         .flags = kShownInMode,
                         .alignment = f.align,
                         .cursor = Qt::ArrowCursor});
    }
    // The boxes are opaque (when drawn) in the system window colour.
    const StoredColor window = fromQColor(QApplication::palette().color(QPalette::Base));
    for (int n = 1; n <= BoxLabelCount; ++n)
        decls.push_back({.name = QStringLiteral("Konf%1").arg(n),
                         .place = {StripLeft + StripStep * (n - 1), 465, StripBoxWidth, 200},
                         .font = {QStringLiteral("Arial"), 6.75, false},
                         .flags = kShownInMode,
                         .alignment = Qt::AlignCenter,
                         .backColor = window,
                         .cursor = Qt::ArrowCursor});
    return decls;
}

// What a box of the strip holds, in words, with the subshell it belongs to;
// a subshell name speaks for itself.
QString boxDescription(const BoxLabel& s, const QString& subshell) {
    if (s.kind != BoxLabelKind::Box) return QString();
    switch (s.arrowCount()) {
        case 0: return QStringLiteral("prázdný orbital %1").arg(subshell);
        case 1: return QStringLiteral("orbital %1 s jedním elektronem").arg(subshell);
        default: return QStringLiteral("orbital %1 se dvěma elektrony").arg(subshell);
    }
}

}  // namespace

QString ConfigurationMode::arrowFaceName() {
    static const QString face = [] {
        for (const char* f : {"Arial", "DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"}) {
            const QFontMetrics m{QFont(QString::fromLatin1(f))};
            if (m.inFontUcs4(UpArrow) && m.inFontUcs4(DownArrow)) return QString::fromLatin1(f);
        }
        return QApplication::font().family();
    }();
    return face;
}

ConfigurationMode::ConfigurationMode(ModeHost& h) : Mode(h, ModeId::Configuration) {
    const ControlSet set = buildControls(host.clientArea(), controls());
    protonNumber_ = set.get<Label>(QStringLiteral("Pr"));
    name_ = set.get<Label>(QStringLiteral("NazevCfg"));
    for (int n = 1; n <= ConfigFieldCount; ++n) fields_[n] = set.get<Label>(QStringLiteral("Konfig%1").arg(n));
    for (int n = 1; n <= BoxLabelCount; ++n) {
        strip_[n] = set.get<Label>(QStringLiteral("Konf%1").arg(n));
        setCaptionDrawsName(strip_[n]);  // the arrows of a box are read as words
    }
    // The display stands on the background: moving over it is moving over the background.
    for (QWidget* c : set.inOrder())
        connect(static_cast<Label*>(c), &Label::mouseMoved, this, &Mode::pointerOverBackground);
}

void ConfigurationMode::applyLook(LookPart part) {
    if (part != LookPart::OtherText) return;
    const StoredColor c = host.settings().textColor;
    for (int n = 1; n <= ConfigFieldCount; ++n) fields_[n]->setForeColor(c);
    // Labels in the arrow face keep the arrow colour.
    for (int n = 1; n <= BoxLabelCount; ++n)
        if (!arrowFace_[n]) strip_[n]->setForeColor(c);
    name_->setForeColor(c);
    protonNumber_->setForeColor(c);
}

void ConfigurationMode::enterOwn() {
    for (int n = 1; n <= BoxLabelCount; ++n) {
        strip_[n]->setEnabled(true);
        strip_[n]->show();
    }
    for (int n = 1; n <= ConfigFieldCount; ++n) {
        fields_[n]->setEnabled(true);
        fields_[n]->show();
    }
    int z = host.model().lastElement().protonNumber;
    if (z == 0) {
        // Nothing looked up yet: an element from 1 to 100.
        z = std::clamp(int(host.services().random() * 100 + 1), 1, 100);
    }
    name_->show();
    protonNumber_->show();
    markCurrent();
    host.clickCell(z);
}

void ConfigurationMode::cellClick(int z) {
    if (!isCurrent() || !isElement(z, host.model().edition())) return;
    host.model().setActiveCell(0);
    host.model().setSelectedCell(z);
    name_->setCaption(TableView::czechTooltip(z, host.model().edition()).trimmed() + QStringLiteral(":"));
    protonNumber_->setCaption(QString::number(z));
    showLayout(layOutConfiguration(host.model().lastElement().configuration));
}

// The configuration's short form with raised counts: "[Ar] 4s² 3d⁶", from
// the catalogue's text "18:Ar:4s:2:3d:6:".
static QString shortFormHtml(const QString& configuration) {
    const QStringList f = configuration.split(QLatin1Char(':'));
    QStringList parts;
    if (f.size() > 1 && !f[1].trimmed().isEmpty()) parts << QLatin1Char('[') + f[1].trimmed().toHtmlEscaped() + QLatin1Char(']');
    for (qsizetype i = 2; i + 1 < f.size(); i += 2) {
        const QString shell = f[i].trimmed();
        if (shell.isEmpty()) continue;
        parts << shell.toHtmlEscaped() + QStringLiteral("<sup>") + f[i + 1].trimmed().toHtmlEscaped() + QStringLiteral("</sup>");
    }
    return parts.join(QLatin1Char(' '));
}

void ConfigurationMode::describeWorksheet(WorksheetContent& content) const {
    const int z = host.model().lastElement().protonNumber;
    const TableEdition edition = host.model().edition();
    if (!isElement(z, edition)) return;
    const QString configuration = host.model().lastElement().configuration;
    const ConfigLayout layout = layOutConfiguration(configuration);
    // The box diagram: each subshell's name over a row of its orbitals' boxes.
    QString diagram = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\"><tr>");
    QString boxes;
    auto flush = [&] {
        if (boxes.isEmpty()) return;
        diagram += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                                  "style=\"border-collapse: collapse\"><tr>") +
                   boxes + QStringLiteral("</tr></table></td>");
        boxes.clear();
    };
    for (int n = 1; n <= BoxLabelCount; ++n) {
        const BoxLabel& b = layout.boxes[std::size_t(n)];
        if (b.kind == BoxLabelKind::Name) {
            flush();
            diagram += QStringLiteral("<td align=\"center\">") + b.caption.trimmed().toHtmlEscaped() + QStringLiteral("<br>");
        } else if (b.kind == BoxLabelKind::Box) {
            const QString arrows = b.caption.trimmed();
            boxes += QStringLiteral("<td align=\"center\" style=\"white-space: nowrap\">") +
                     (arrows.isEmpty() ? QStringLiteral("&nbsp;&nbsp;&nbsp;") : arrows.toHtmlEscaped()) + QStringLiteral("</td>");
        }
    }
    flush();
    diagram += QStringLiteral("</tr></table>");
    content.details = QStringLiteral("<p><b>%1</b> (Z = %2): %3</p>")
                          .arg(elementName(z, edition).toHtmlEscaped())
                          .arg(z)
                          .arg(shortFormHtml(configuration)) +
                      diagram;
}

void ConfigurationMode::showLayout(const ConfigLayout& layout) {
    for (int n = 1; n <= ConfigFieldCount; ++n) fields_[n]->setCaption(layout.fields[n]);
    const QString arrows = arrowFaceName();
    QString subshell;
    for (int n = 1; n <= BoxLabelCount; ++n) {
        const BoxLabel& s = layout.boxes[n];
        Label* l = strip_[n];
        if (s.kind == BoxLabelKind::Name) subshell = s.caption.trimmed();
        QString face = l->font().family();
        if (s.face == BoxFace::Arial) {
            face = QStringLiteral("Arial");
            arrowFace_[n] = false;
        } else if (s.face == BoxFace::Arrows) {
            face = arrows;
            arrowFace_[n] = true;
        } else if (arrowFace_[n]) {
            face = arrows;  // the face it has, under its own name
        }
        l->setFontFace(face, s.size, s.bold);
        l->setCaption(s.caption);
        // Screen readers read a label by its name: the box says what it holds.
        l->setAccessibleName(boxDescription(s, subshell));
        l->setBorder(s.border);
        l->setTransparent(!s.opaque);
        l->setAlignment(s.align);
        // Through the twips setters, so that the labels keep their places at any zoom.
        if (s.left) l->setLeftTw(*s.left);
        l->setTopTw(s.top);
        l->setHeightTw(s.height);
        if (s.color == BoxColor::OtherText)
            l->setForeColor(host.settings().textColor);
        else if (s.color == BoxColor::Arrows)
            l->setForeColor(ArrowColour);
    }
}

void ConfigurationMode::leave() {
    for (int n = 1; n <= BoxLabelCount; ++n) {
        strip_[n]->hide();
        strip_[n]->setEnabled(false);
    }
    for (int n = 1; n <= ConfigFieldCount; ++n) {
        fields_[n]->hide();
        fields_[n]->setEnabled(false);
    }
    name_->hide();
    protonNumber_->hide();
    markLeft();
}

}  // namespace velora
