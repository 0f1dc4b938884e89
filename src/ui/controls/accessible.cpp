#include "controls/accessible.h"

#include "controls/label.h"
#include "controls/textbox.h"

#include <QAccessibleWidget>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace velora {

namespace {

// The name of a control with a caption: explicit name, caption, tooltip.
QString nameOf(const QWidget* w, const QString& caption) {
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    const QString c = caption.trimmed();
    if (!c.isEmpty()) return c;
    return accessibleTip(w);
}

QString descriptionOf(const QWidget* w, const QString& name) {
    if (!w->accessibleDescription().isEmpty()) return w->accessibleDescription();
    const QString tip = accessibleTip(w);
    return tip == name ? QString() : tip;
}

const char* const kCaptionDrawsName = "veloraCaptionDrawsName";

// The caption as the label's accessible text: its CR LF breaks as single
// line ends, so that a reader counts lines and offsets as the user sees them.
QString shownText(QString caption) {
    caption.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return caption;
}

QAccessible::Role labelRole(const Label* l) {
    if (l->reactsToClicks()) return QAccessible::Button;
    if (l->caption().isEmpty() && !l->picture().isNull()) return QAccessible::Graphic;
    return QAccessible::StaticText;
}

// A text label under a name of its own reads as "name: caption", unless the
// caption is already a word of the name (the period "4" of "Perioda 4") or
// only draws it.
QString labelName(const Label* l) {
    const QString name = nameOf(l, l->caption());
    if (l->accessibleName().isEmpty() || labelRole(l) != QAccessible::StaticText ||
        l->property(kCaptionDrawsName).toBool())
        return name;
    const QString value = l->caption().simplified();
    const QString word = QLatin1Char(' ') + value + QLatin1Char(' ');
    if (value.isEmpty() || (QLatin1Char(' ') + name + QLatin1Char(' ')).contains(word)) return name;
    return name + QStringLiteral(": ") + value;
}

// Read-only text: the caption, with no caret and no selection of its own.
class LabelAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit LabelAccessible(Label* l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    Label* label() const { return static_cast<Label*>(widget()); }

    QAccessible::Role role() const override { return labelRole(label()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && role() != QAccessible::Graphic)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        const Label* l = label();
        switch (t) {
            case QAccessible::Name: return labelName(l);
            case QAccessible::Description: return descriptionOf(l, nameOf(l, l->caption()));
            case QAccessible::Value: {
                // A counter or a result under a name of its own: the caption is its value.
                const QString c = l->caption().trimmed();
                return !l->accessibleName().isEmpty() && c != l->accessibleName() ? c : QString();
            }
            default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // An empty label without a border shows nothing but a patch of colour.
        const Label* l = label();
        if (l->caption().isEmpty() && l->picture().isNull() && !l->border() &&
            l->accessibleName().isEmpty())
            s.invisible = true;
        if (l->caption().contains(QLatin1Char('\n'))) s.multiLine = true;
        return s;
    }

    // QAccessibleTextInterface
    QString text(int startOffset, int endOffset) const override {
        const QString t = shownText(label()->caption());
        startOffset = std::clamp(startOffset, 0, int(t.size()));
        if (endOffset < 0 || endOffset > t.size()) endOffset = int(t.size());
        return t.mid(startOffset, std::max(0, endOffset - startOffset));
    }
    int characterCount() const override { return int(shownText(label()->caption()).size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->reactsToClicks() && label()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && label()->isEnabled())
            emit label()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The caption laid out as the label paints it: one line, or a line for
    // each break of a message.
    void layOut(QTextLayout& layout) const;
};

void LabelAccessible::layOut(QTextLayout& layout) const {
    const Label* l = label();
    QString t = shownText(l->caption());
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);  // same length: the offsets stay
    layout.setText(t);
    layout.setFont(l->font());
    QTextOption opt(l->alignment() & Qt::AlignHorizontal_Mask);
    opt.setWrapMode(t.contains(QChar::LineSeparator) ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(opt);
    const int inset = l->border() ? 1 : 0;
    const qreal width = std::max(0, l->width() - 2 * inset);
    qreal y = inset;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(inset, y));
        y += line.height();
    }
    layout.endLayout();
}

QRect LabelAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount()) return {};
    QTextLayout layout;
    layOut(layout);
    const QTextLine line = layout.lineForTextPosition(offset);
    if (!line.isValid()) return {};
    const qreal x1 = line.cursorToX(offset), x2 = line.cursorToX(offset + 1);
    const QRectF r(std::min(x1, x2), line.y(), std::abs(x2 - x1), line.height());
    return QRect(label()->mapToGlobal(r.topLeft().toPoint()), r.size().toSize());
}

int LabelAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint p = label()->mapFromGlobal(point);
    if (!label()->rect().contains(p)) return -1;
    QTextLayout layout;
    layOut(layout);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (p.y() < line.y() || p.y() >= line.y() + line.height()) continue;
        // Beside the text of the line is no character.
        const qreal from = line.cursorToX(line.textStart()), to = line.cursorToX(line.textStart() + line.textLength());
        if (p.x() < std::min(from, to) || p.x() >= std::max(from, to)) return -1;
        const int at = line.xToCursor(p.x(), QTextLine::CursorOnCharacter);
        return at < line.textStart() + line.textLength() ? at : -1;
    }
    return -1;
}

QAccessibleInterface* factory(const QString&, QObject* o) {
    if (QAccessibleInterface* t = tableViewAccessible(o)) return t;
    if (auto* l = qobject_cast<Label*>(o)) return new LabelAccessible(l);
    if (QAccessibleInterface* t = textBoxAccessible(o)) return t;
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static const bool installed = (QAccessible::installFactory(&factory), true);
    Q_UNUSED(installed);
}

QString accessibleTip(const QWidget* w) { return w->toolTip().trimmed(); }

void announceCaption(Label* l, const QString& before) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent name(l, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
    if (!a || !a->textInterface()) return;
    QAccessibleTextUpdateEvent text(l, 0, shownText(before), shownText(l->caption()));
    QAccessible::updateAccessibility(&text);
}

void setCaptionDrawsName(QWidget* label, bool on) { label->setProperty(kCaptionDrawsName, on); }

namespace {
constexpr const char* kFocusSink = "veloraFocusSink";
}

void markFocusSink(QWidget* w) { w->setProperty(kFocusSink, true); }

bool isFocusSink(const QWidget* w) { return w && w->property(kFocusSink).toBool(); }

}  // namespace velora
