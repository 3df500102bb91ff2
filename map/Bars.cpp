#include "map/Bars.h"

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
    return t;
}

int grow(int height, double figure, float total) {
    const int h = height + map::unitmap::roundHalfEven(figure / total * kFull);
    return h > kFull ? kFull : h;
}

} // namespace map::bars
