// Controls declared, not typed out: a mode (or window) lists its controls in
// one table and builds them with one call. Places are in twips and sizes in
// points, at 100 %; each control remembers both (placement.h).
#pragma once

#include "storedcolor.h"

#include <QFlags>
#include <QHash>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace velora {

enum class ControlKind {
    Label,     // velora::Label
    FrameBox,  // velora::FrameBox (a Label with a caption in its border)
    TextBox,   // velora::TextBox (read-only, reports clicks)
    Button,    // velora::Button
    Custom     // made by ControlDecl::make
};

enum class ControlFlag {
    Transparent = 0x01,  // Label BackStyle 0
    Border = 0x02,       // Label BorderStyle 1
    Hidden = 0x04,       // built hidden; the mode shows it
    TabStop = 0x08,      // reached with Tab (labels: Space or Enter clicks)
    NoFocus = 0x10,      // never takes the focus
};
Q_DECLARE_FLAGS(ControlFlags, ControlFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlFlags)

struct ControlFont {
    QString face{};       // empty: the parent's font
    double points = 0;    // 0: the face's default size
    bool bold = false;
    bool italic = false;
};

struct ControlDecl {
    QString name{};  // objectName, which tests and the help pictures look up ("Frame", "Z26")
    ControlKind kind = ControlKind::Label;
    QRect place{};   // left, top, width, height in twips; empty: unplaced
    ControlFont font{};
    ControlFlags flags{};
    std::optional<Qt::Alignment> alignment{};  // unset: the control's own
    QString caption{};                         // Label/FrameBox/Button caption, TextBox text
    QString toolTip{};
    QString accessibleName{};  // empty: left to the control
    QString accessibleDescription{};
    std::optional<StoredColor> backColor{};
    std::optional<StoredColor> foreColor{};
    std::optional<Qt::CursorShape> cursor{};
    std::function<QWidget*(QWidget* parent)> make{};  // ControlKind::Custom only
};

// The controls of one table, by objectName and in table order.
class ControlSet {
public:
    QWidget* widget(const QString& name) const { return byName_.value(name); }
    template <class T>
    T* get(const QString& name) const {
        return qobject_cast<T*>(widget(name));
    }
    const std::vector<QWidget*>& inOrder() const { return order_; }

    void add(QWidget* w);

private:
    QHash<QString, QWidget*> byName_;
    std::vector<QWidget*> order_;
};

// Builds one control of `decl` on `parent`.
QWidget* buildControl(QWidget* parent, const ControlDecl& decl);
// Builds every control of `decls` on `parent`, in table order (which is also the tab order).
ControlSet buildControls(QWidget* parent, std::span<const ControlDecl> decls);

}  // namespace velora
