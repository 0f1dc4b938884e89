#include "tablegeometry.h"

namespace velora {

QList<int> TableGeometry::periodMembers(int p, TableEdition edition) {
    const ElementRange r = periodRange(p, edition);
    QList<int> out;
    out.reserve(r.size());
    for (int z = r.first; z <= r.last; ++z) out.append(z);
    return out;
}

QList<int> TableGeometry::groupMembers(int g, GroupSystem system, TableEdition edition) {
    if (g < 1 || g > ColumnCount) return {};
    const bool tripleEight = hasTripleGroupEight(system) && g >= 8 && g <= 10;
    const int firstColumn = tripleEight ? 8 : g;
    const int lastColumn = tripleEight ? 10 : g;
    QList<int> out;
    for (int row = 1; row <= PeriodCount; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            if (const int z = elementAt(row, column, edition)) out.append(z);
    return out;
}

}  // namespace velora
