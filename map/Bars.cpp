/*
 * Reads the national totals once, both as floats for the bar heights and as exact doubles for the
 * panel, and grows a bar's height by a unit's share.
 */
#include "map/Bars.h"

#include <algorithm>
#include <cmath>

#include "map/UnitData.h"
#include "map/UnitTable.h"
#include "storage/Database.h"

namespace map::bars {

Totals readTotals(storage::Database& db) {
    const map::unitdata::Figures f = map::unitdata::parseFigures(db.query(kTotalsSql), "p", "a", "pi");
    Totals t;
    t.v[kPop] = static_cast<float>(f.population);
    t.v[kArea] = static_cast<float>(f.area);
    t.v[kPib] = static_cast<float>(f.pib);
    t.exact = {f.population, f.area, f.pib};
    return t;
}

int grow(int height, double figure, float total) {
    const double share = figure / total * kFull;
    if (!(total > 0) || std::isnan(share)) return height;
    // Bounded in floating point first: a huge share must not overflow the integer.
    const double h = height + std::nearbyint(std::clamp(share, -2.0 * kFull, 2.0 * kFull));
    // For example, figure 44 411 238 over total 203 000 000 gives a share of 43.97, which rounds
    // to 44; height 10 becomes 54, and any result past 201 stops at 201.
    return static_cast<int>(std::clamp(h, 0.0, double(kFull)));
}

} // namespace map::bars
