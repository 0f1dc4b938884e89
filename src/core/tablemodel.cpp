#include "tablemodel.h"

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
    emit selectionChanged(z);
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
