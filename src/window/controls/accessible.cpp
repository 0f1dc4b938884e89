#include "window/controls/accessible.h"

#include "window/controls/label.h"
#include "window/controls/textbox.h"

#include <QAccessibleWidget>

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

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    Label* label() const { return static_cast<Label*>(widget()); }

    QAccessible::Role role() const override {
        if (label()->reactsToClicks()) return QAccessible::Button;
        if (label()->caption().isEmpty() && !label()->picture().isNull()) return QAccessible::Graphic;
        return QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        const Label* l = label();
        switch (t) {
            case QAccessible::Name: return nameOf(l, l->caption());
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
        return s;
    }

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
};

class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(Button* b) : QAccessibleWidget(b, QAccessible::Button) {}

    Button* button() const { return static_cast<Button*>(widget()); }

    QString text(QAccessible::Text t) const override {
        const Button* b = button();
        switch (t) {
            case QAccessible::Name: return nameOf(b, b->caption());
            case QAccessible::Description: return descriptionOf(b, nameOf(b, b->caption()));
            default: return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Neither its name, its text nor its place mean anything to the user.
class SinkAccessible : public QAccessibleWidget {
public:
    explicit SinkAccessible(FocusSink* s) : QAccessibleWidget(s, QAccessible::NoRole) {}

    QString text(QAccessible::Text) const override { return QString(); }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.offscreen = true;
        return s;
    }
};

QAccessibleInterface* factory(const QString&, QObject* o) {
    if (auto* b = qobject_cast<Button*>(o)) return new ButtonAccessible(b);
    if (auto* l = qobject_cast<Label*>(o)) return new LabelAccessible(l);
    if (auto* s = qobject_cast<FocusSink*>(o)) return new SinkAccessible(s);
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static const bool installed = (QAccessible::installFactory(&factory), true);
    Q_UNUSED(installed);
}

QString accessibleTip(const QWidget* w) { return w->toolTip().trimmed(); }

FocusSink::FocusSink(QWidget* parent) : QLineEdit(parent) {
    installAccessibility();
    setAccessibleName(QString());
    setAccessibleDescription(QString());
}

bool isFocusSink(const QWidget* w) { return qobject_cast<const FocusSink*>(w) != nullptr; }

}  // namespace velora
