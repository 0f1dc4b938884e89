#include "window/findbar.h"

#include "window/keyrelease.h"
#include "controls/placement.h"
#include "controls/units.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace velora {

namespace {

// The top centre of the client area, between the first two and the last six
// groups and above the first transition metals: nothing there is a cell.
constexpr int BarLeft = 1885;
constexpr int BarTop = 45;
constexpr int BarWidth = 3600;
// The list grows down to just above the cells of period 4 (top 1830).
constexpr int RoomBottom = 1800;
// Where that leaves fewer rows, it shows these many, over the cells below.
constexpr int MinRows = 4;
// Gap below the boxes the bar keeps clear of.
constexpr int ClearGap = 30;


constexpr int ElementRole = Qt::UserRole;

// A group of the field and its list, not a window frame, to assistive technology.
QAccessibleInterface* accessibleBar(const QString&, QObject* o) {
    if (auto* bar = qobject_cast<FindBar*>(o)) return new QAccessibleWidget(bar, QAccessible::Grouping);
    return nullptr;
}

}  // namespace

FindBar::FindBar(QWidget* parent, std::function<bool()> available, const QList<QAction*>& watched)
    : QFrame(parent), available_(std::move(available)) {
    setObjectName(QStringLiteral("FindBar"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    static const bool factory = (QAccessible::installFactory(&accessibleBar), true);
    Q_UNUSED(factory);
    setAccessibleName(QStringLiteral("Hledání prvku"));
    // The field and its list at the zoom of the table, and at each later one.
    const double points = QApplication::font(this).pointSizeF();
    QFont f = font();
    f.setPointSizeF(points * zoomOf(parent));
    setFont(f);
    rememberPointSize(this, points);

    caption_ = new QLabel(QStringLiteral("Najít:"), this);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("FindField"));
    field_->setPlaceholderText(QStringLiteral("název nebo značka prvku"));
    field_->setAccessibleName(QStringLiteral("Najít prvek"));
    field_->setAccessibleDescription(
        QStringLiteral("Český, latinský, anglický nebo německý název nebo značka prvku. "
                       "Šipky vybírají v seznamu, Enter prvek ukáže, Escape hledání zavře."));
    field_->setClearButtonEnabled(false);
    caption_->setBuddy(field_);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("FindList"));
    list_->setAccessibleName(QStringLiteral("Nalezené prvky"));
    // The focus stays in the field; the list only shows and marks.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setUniformItemSizes(true);
    list_->hide();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(caption_);
    row->addWidget(field_, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(3, 3, 3, 3);
    column->setSpacing(2);
    column->addLayout(row);
    column->addWidget(list_);

    field_->installEventFilter(this);
    // The client area changes its size with the zoom: the field keeps its place in twips.
    parent->installEventFilter(this);
    connect(field_, &QLineEdit::textEdited, this, &FindBar::refresh);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item && (item->flags() & Qt::ItemIsEnabled)) choose(item->data(ElementRole).toInt());
    });
    // A click or Tab elsewhere in the window ends the search.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!closing_ && isVisible() && now && now->window() == window() && !isAncestorOf(now)) close();
    });
    for (QAction* a : watched)
        connect(a, &QAction::changed, this, [this] {
            if (isVisible() && !available_()) close();
        });

    hide();
}

void FindBar::connectItem(QAction* item, QWidget* parent, std::function<bool()> available,
                          const QList<QAction*>& watched, std::function<void(int)> chosen,
                          std::function<TableEdition()> edition, std::function<QStringList()> keepClear) {
    auto offer = [item, available] { item->setEnabled(available()); };
    for (QAction* a : watched) QObject::connect(a, &QAction::changed, item, offer);
    offer();
    QObject::connect(item, &QAction::triggered, parent,
                     [parent, available = std::move(available), watched, chosen = std::move(chosen),
                      edition = std::move(edition), keepClear = std::move(keepClear)] {
                         auto* bar = parent->findChild<FindBar*>(QString(), Qt::FindDirectChildrenOnly);
                         if (!bar) {
                             bar = new FindBar(parent, available, watched);
                             bar->keepClear_ = keepClear;
                             connect(bar, &FindBar::chosen, parent, chosen);
                         }
                         if (edition) bar->setEdition(edition());
                         bar->open();
                     });
}

void FindBar::setEdition(TableEdition edition) {
    if (search_.edition() == edition) return;
    search_ = NameSearch(edition);
    if (isVisible()) refresh();
}

bool FindBar::open() {
    if (!available_()) return false;
    if (isVisible()) {
        field_->selectAll();
        field_->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    QWidget* f = QApplication::focusWidget();
    before_ = (f && f->window() == window()) ? f : nullptr;
    field_->clear();
    refresh();
    show();
    raise();
    field_->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void FindBar::close() {
    if (!isVisible()) return;
    closing_ = true;
    // Back to where the user was, before the field is hidden, so that the
    // focus never passes through another control on the way.
    if (before_ && before_->isVisible() && before_->isEnabled())
        before_->setFocus(Qt::OtherFocusReason);
    else
        window()->setFocus(Qt::OtherFocusReason);
    hide();
    closing_ = false;
}

int FindBar::marked() const {
    const QListWidgetItem* item = list_->currentItem();
    return (item && !list_->isHidden() && (item->flags() & Qt::ItemIsEnabled)) ? item->data(ElementRole).toInt() : 0;
}

bool FindBar::owns(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* bar = qobject_cast<const FindBar*>(w)) return bar->isVisible();
    return false;
}

void FindBar::refresh() {
    list_->clear();
    const QString text = field_->text();
    if (text.trimmed().isEmpty()) {
        list_->hide();
        place();
        return;
    }
    const QList<NameSearch::Match> matches = search_.find(text);
    for (const NameSearch::Match& m : matches) {
        auto* item = new QListWidgetItem(NameSearch::label(m.z, search_.edition()), list_);
        item->setData(ElementRole, m.z);
    }
    if (matches.isEmpty()) {
        auto* item = new QListWidgetItem(QStringLiteral("nic nenalezeno"), list_);
        item->setFlags(Qt::NoItemFlags);
        item->setData(ElementRole, 0);
    }
    list_->show();
    mark(0);
    place();
}

void FindBar::mark(int row) {
    if (list_->count() == 0 || !(list_->item(0)->flags() & Qt::ItemIsEnabled)) return;
    row = std::clamp(row, 0, list_->count() - 1);
    // The list itself tells assistive technology which item is current, though the focus stays in the field.
    list_->setCurrentRow(row);
    list_->scrollToItem(list_->item(row));
}

void FindBar::choose(int z) {
    if (z <= 0) return;
    close();
    // A test may have begun since the list was filled; it must not get its answer from here.
    if (!available_()) return;
    emit chosen(z);
}

void FindBar::place() {
    const double zoom = zoomOf(this);
    QRect anchor = rectAt(QRect(BarLeft, BarTop, BarWidth, 0), zoom);
    // The bar opens below the boxes that are shown, so that they stay in sight.
    for (const QString& name : keepClear_ ? keepClear_() : QStringList()) {
        const auto* box = parentWidget()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (box && box->isVisible() && box->geometry().left() <= anchor.right() &&
            box->geometry().right() >= anchor.left())
            anchor.moveTop(std::max(anchor.top(), box->geometry().bottom() + 1 + pxAt(ClearGap, zoom)));
    }
    const int roomBottom = pxAt(RoomBottom, zoom);
    if (list_->isVisibleTo(this)) {
        const int rowHeight = std::max(1, list_->sizeHintForRow(0));
        const int frame = 2 * list_->frameWidth();
        const QMargins m = layout()->contentsMargins();
        const int above = anchor.top() + m.top() + field_->sizeHint().height() + layout()->spacing();
        const int fit = std::max(MinRows, (roomBottom - above - m.bottom() - frame) / rowHeight);
        list_->setFixedHeight(frame + rowHeight * std::min<int>(fit, list_->count()));
    }
    layout()->activate();
    setGeometry(anchor.left(), anchor.top(), anchor.width(), layout()->sizeHint().height());
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) place();
    if (watched != field_ || event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const bool plain = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (k->key()) {
        case Qt::Key_Escape:
            close();
            swallowKeyRelease(k->key());
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (const int z = marked()) {
                swallowKeyRelease(k->key());
                choose(z);
            }
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
            if (!plain) break;
            mark(list_->currentRow() + (k->key() == Qt::Key_Down ? 1 : -1));
            return true;
        case Qt::Key_PageDown:
        case Qt::Key_PageUp: {
            if (!plain) break;
            const int step = std::max(1, list_->height() / std::max(1, list_->sizeHintForRow(0)) - 1);
            mark(list_->currentRow() + (k->key() == Qt::Key_PageDown ? step : -step));
            return true;
        }
        default: break;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace velora
