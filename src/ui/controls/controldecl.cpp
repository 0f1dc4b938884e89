#include "controls/controldecl.h"

#include "controls/fontfamily.h"
#include "controls/placement.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"

#include <QWidget>

namespace velora {

void ControlSet::add(QWidget* w) {
    order_.push_back(w);
    if (!w->objectName().isEmpty()) byName_.insert(w->objectName(), w);
}

namespace {

QWidget* makeWidget(QWidget* parent, const ControlDecl& s) {
    switch (s.kind) {
        case ControlKind::Label: return new Label(parent);
        case ControlKind::FrameBox: return new FrameBox(parent);
        case ControlKind::TextBox: return new TextBox(parent);
        case ControlKind::Button: return new Button(parent);
        case ControlKind::Custom: return s.make ? s.make(parent) : nullptr;
    }
    return nullptr;
}

void applyLabel(Label* l, const ControlDecl& s) {
    if (!s.caption.isEmpty()) l->setCaption(s.caption);
    if (s.flags.testFlag(ControlFlag::Transparent)) l->setTransparent(true);
    if (s.flags.testFlag(ControlFlag::Border)) l->setBorder(true);
    if (s.alignment) l->setAlignment(*s.alignment);
    if (s.backColor) l->setBackColor(*s.backColor);
    if (s.foreColor) l->setForeColor(*s.foreColor);
    if (s.flags.testFlag(ControlFlag::TabStop)) l->setTabStop(true);
}

void applyFont(QWidget* w, const ControlFont& f) {
    if (f.face.isEmpty()) return;
    if (auto* l = qobject_cast<Label*>(w)) {
        l->setFontFace(f.face, f.points, f.bold, f.italic);
    } else {
        QFont font(installedFamily(f.face));
        if (f.points > 0) font.setPointSizeF(f.points);
        font.setBold(f.bold);
        font.setItalic(f.italic);
        setFontPt(w, font);  // shown at the zoom
    }
}

}  // namespace

QWidget* buildControl(QWidget* parent, const ControlDecl& s) {
    QWidget* w = makeWidget(parent, s);
    if (!w) return nullptr;
    w->setObjectName(s.name);
    if (auto* l = qobject_cast<Label*>(w)) {
        applyLabel(l, s);
    } else if (auto* t = qobject_cast<TextBox*>(w)) {
        if (!s.caption.isEmpty()) t->setText(s.caption);
        if (s.backColor) t->setBackColor(*s.backColor);
        if (s.foreColor) t->setForeColor(*s.foreColor);
    } else if (auto* b = qobject_cast<Button*>(w)) {
        if (!s.caption.isEmpty()) b->setCaption(s.caption);
        if (s.backColor) b->setBackColor(*s.backColor);
        if (s.foreColor) b->setForeColor(*s.foreColor);
    }
    applyFont(w, s.font);
    if (!s.place.isNull()) placeTw(w, s.place);
    if (!s.toolTip.isEmpty()) w->setToolTip(s.toolTip);
    if (!s.accessibleName.isEmpty()) w->setAccessibleName(s.accessibleName);
    if (!s.accessibleDescription.isEmpty()) w->setAccessibleDescription(s.accessibleDescription);
    if (s.cursor) w->setCursor(*s.cursor);
    if (s.flags.testFlag(ControlFlag::NoFocus)) w->setFocusPolicy(Qt::NoFocus);
    if (s.flags.testFlag(ControlFlag::Hidden)) w->hide();
    return w;
}

ControlSet buildControls(QWidget* parent, std::span<const ControlDecl> decls) {
    ControlSet set;
    for (const ControlDecl& s : decls)
        if (QWidget* w = buildControl(parent, s)) set.add(w);
    return set;
}

}  // namespace velora
