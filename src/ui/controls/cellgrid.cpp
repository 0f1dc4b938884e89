#include "controls/cellgrid.h"

#include "controls/controldecl.h"
#include "catalogue.h"
#include "tablegeometry.h"
#include "controls/label.h"

#include <QWidget>

namespace velora {

namespace {

std::vector<ControlDecl> cellControls() {
    std::vector<ControlDecl> decls;
    decls.reserve(CellGrid::Count);
    for (int z = 0; z < CellGrid::Count; ++z) {
        const CellPlace m = TableGeometry::cellPlace(z);
        ControlDecl s{.name = QStringLiteral("Z%1").arg(z),
                      .kind = ControlKind::Label,
                      .place = {m.left, m.top, TableGeometry::CellWidth, TableGeometry::CellHeight},
                      .font = {QStringLiteral("Arial"), 9.75, true},
                      .flags = ControlFlag::Border,
                      .alignment = Qt::AlignCenter,
                      .backColor = 0x0080FFFF,
                      .cursor = CellGrid::HandPointer};
        if (z > 0) {
            s.caption = elementSymbol(z);
            s.toolTip = CellGrid::czechTooltip(z);
            s.accessibleDescription = QStringLiteral("%1, %2, protonové číslo %3").arg(elementName(z), elementSymbol(z)).arg(z);
        } else {
            s.flags |= ControlFlag::Hidden;
        }
        decls.push_back(std::move(s));
    }
    return decls;
}

}  // namespace

CellGrid::CellGrid(QWidget* clientArea, const Settings& settings) : QObject(clientArea), settings_(settings) {
    const ControlSet set = buildControls(clientArea, cellControls());
    for (int z = 0; z < Count; ++z) {
        auto* c = static_cast<Label*>(set.inOrder()[z]);
        cells_[z] = c;
        if (z == 0) continue;
        connect(c, &Label::clicked, this, [this, z] { emit clicked(z); });
        connect(c, &Label::mouseMoved, this, [this, z] { emit pointerMoved(z); });
    }
}

Label* CellGrid::cell(int z) const { return z >= 0 && z < Count ? cells_[z] : nullptr; }

void CellGrid::paint(int z, StoredColor colour) {
    if (Label* c = cell(z)) c->setBackColor(colour);
}

StoredColor CellGrid::colour(int z) const {
    const Label* c = cell(z);
    return c ? c->backColor() : 0;
}

void CellGrid::light(const QList<int>& cells) {
    for (int z : cells)
        if (Label* c = cell(z); c && c->backColor() == settings_.cellBackground) c->setBackColor(settings_.litCell);
}

void CellGrid::unlight() {
    for (int z = 1; z < Count; ++z)
        if (cells_[z]->backColor() == settings_.litCell) cells_[z]->setBackColor(settings_.cellBackground);
}

void CellGrid::resetColours() {
    for (int z = 1; z < Count; ++z)
        if (cells_[z]->backColor() != settings_.cellBackground) cells_[z]->setBackColor(settings_.cellBackground);
}

void CellGrid::resetTooltips() {
    for (int z = 1; z < Count; ++z) cells_[z]->setToolTip(czechTooltip(z));
}

QString CellGrid::czechTooltip(int z) {
    return isElement(z) ? QStringLiteral("  ") + elementName(z) + QStringLiteral("  ") : QString();
}

void CellGrid::setHandPointer(bool hand) {
    if (hand_ == hand) return;
    hand_ = hand;
    for (int z = 1; z < Count; ++z) cells_[z]->setCursor(hand ? HandPointer : Qt::ArrowCursor);
}

}  // namespace velora
