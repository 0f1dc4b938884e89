#include "tablemodel.h"

#include <algorithm>

namespace velora {

TableModel::TableModel(QObject* parent) : QObject(parent) {}

void TableModel::setCurrentMode(std::optional<ModeId> mode) {
    if (mode_ == mode) return;
    mode_ = mode;
    emit modeChanged(mode_);
}

void TableModel::setSelectedCell(int z) {
    if (selected_ == z) return;
    selected_ = z;
    // Otherwise the cell clicked under the pointer would go on showing lit.
    if (lit_.contains(z)) {
        lit_.removeAll(z);
        emit litCellsChanged();
    }
    emit selectionChanged(z);
}

void TableModel::setLitCells(const QList<int>& cells) {
    QList<int> next;
    for (int z : cells)
        if (z > 0 && !next.contains(z)) next.append(z);
    std::sort(next.begin(), next.end());
    // Not QList's ==, which hands memcmp the null data of two empty lists.
    if (next.size() == lit_.size() && std::equal(next.cbegin(), next.cend(), lit_.cbegin())) return;
    lit_ = std::move(next);
    emit litCellsChanged();
}

void TableModel::setLit(int z, bool lit) {
    if (z <= 0 || isLit(z) == lit) return;
    if (lit) {
        lit_.insert(std::lower_bound(lit_.begin(), lit_.end(), z), z);
    } else {
        lit_.removeAll(z);
    }
    emit litCellsChanged();
}

void TableModel::setActiveCell(int z) { active_ = z; }

void TableModel::setPointer(PointerTarget target) {
    if (pointer_ == target) return;
    pointer_ = target;
}

void TableModel::setEdition(TableEdition edition) {
    if (edition_ == edition) return;
    edition_ = edition;
    emit editionChanged(edition_);
}

void TableModel::setLastElement(const Element& element) {
    element_ = element;
}

void TableModel::lookUp(int z) {
    lookUpElement(z, element_, edition_);
}

void TableModel::setAskedElement(int z) {
    if (question_.asked == z) return;
    question_.asked = z;
}

void TableModel::endQuestion() {
    question_ = {0, question_.asked};
}

void TableModel::setLastAskedElement(int z) {
    if (question_.lastAsked == z) return;
    question_.lastAsked = z;
}

}  // namespace velora
