/*
 * Joins a unit's three figures into one sentence, formatted by storage::numbers::grouped with 0, 2
 * and 0 decimals.
 */
#include "map/FiguresText.h"

#include "storage/Numbers.h"

namespace map::unitdata {

QString figuresText(const Figures& f) {
    using storage::numbers::grouped;
    return grouped(f.population, 0) + QStringLiteral(" habitantes, ") + grouped(f.area, 2) +
           QStringLiteral(" km², PIB de R$ ") + grouped(f.pib, 0) + QStringLiteral(" mil");
}

} // namespace map::unitdata
