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
    if (lit_.removeAll(z) > 0) emit litCellsChanged();
    emit selectionChanged(z);
}

void TableModel::setLitCells(QList<int> cells) {
    cells.removeIf([](int z) { return z <= 0; });
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    if (cells == lit_) return;
    lit_ = std::move(cells);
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
    emit pointerChanged(target);
}

void TableModel::setEdition(TableEdition edition) {
    if (edition_ == edition) return;
    edition_ = edition;
    emit editionChanged(edition_);
}

void TableModel::setLastElement(const Element& element) {
    element_ = element;
    emit elementChanged(element_);
}

void TableModel::lookUp(int z) {
    lookUpElement(z, element_, edition_);
    emit elementChanged(element_);
}

void TableModel::setAskedElement(int z) {
    if (question_.asked == z) return;
    question_.asked = z;
    emit questionChanged(question_);
}

void TableModel::endQuestion() {
    question_ = {0, question_.asked};
    emit questionChanged(question_);
}

void TableModel::setLastAskedElement(int z) {
    if (question_.lastAsked == z) return;
    question_.lastAsked = z;
    emit questionChanged(question_);
}

}  // namespace velora
