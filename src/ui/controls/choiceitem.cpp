#include "controls/choiceitem.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>

namespace velora {

namespace {

QMenu* menuOf(const QAction* a) {
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o)) return m;
    return nullptr;
}

class ChoiceItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit ChoiceItem(QAction* a) : action_(a) {}

    bool isValid() const override { return action_ && menuOf(action_); }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QMenu* m = action_ ? menuOf(action_) : nullptr;
        return m ? m->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        QMenu* m = action_ ? menuOf(action_) : nullptr;
        return m ? QAccessible::queryAccessibleInterface(m) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!action_) return {};
        switch (t) {
            case QAccessible::Name: {
                QString s = action_->text();
                // "&&" is a shown ampersand, a lone "&" marks the access key.
                s.replace(QLatin1String("&&"), QStringLiteral("\x01"));
                s.remove(QLatin1Char('&'));
                s.replace(QChar(0x01), QLatin1Char('&'));
                return s;
            }
            case QAccessible::Accelerator: return action_->shortcut().toString(QKeySequence::NativeText);
            case QAccessible::Description: return action_->statusTip();
            default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QMenu* m = action_ ? menuOf(action_) : nullptr;
        if (!m) return {};
        const QRect r = m->actionGeometry(action_);
        return QRect(m->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return QAccessible::RadioButton; }

    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* m = action_ ? menuOf(action_) : nullptr;
        if (!m) {
            s.invalid = true;
            return s;
        }
        s.checkable = true;
        s.checked = action_->isChecked();
        s.disabled = !action_->isEnabled();
        s.invisible = !action_->isVisible() || !m->isVisible();
        s.focusable = true;
        s.focused = m->activeAction() == action_;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        return action_ && action_->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override {
        if (action_ && action_->isEnabled() && name == pressAction()) action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> action_;
};

QAccessibleInterface* factory(const QString&, QObject* o) {
    auto* a = qobject_cast<QAction*>(o);
    if (!a || !a->isCheckable() || !a->actionGroup() || a->actionGroup()->exclusionPolicy() != QActionGroup::ExclusionPolicy::Exclusive || !menuOf(a)) return nullptr;
    // Readers keep what they were told of the states: each change is told.
    QObject::connect(a, &QAction::toggled, a, [a] {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent e(a, changed);
        QAccessible::updateAccessibility(&e);
    });
    return new ChoiceItem(a);
}

}  // namespace

void installChoiceItemAccessibility() {
    static const bool installed = (QAccessible::installFactory(&factory), true);
    Q_UNUSED(installed);
}

}  // namespace velora
