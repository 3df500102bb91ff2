#include "map/Bars.h"

#include "map/UnitTable.h"
#include "storage/Database.h"
#include "storage/Numbers.h"

namespace bars {

Totals readTotals(storage::Database& db) {
    const storage::Result r = db.query(kTotalsSql);
    std::string p, a, pi;
    if (!r.atEnd()) {
        pi = r.fieldText("pi");
        a = r.fieldText("a");
        p = r.fieldText("p");
    }
    Totals t;
    t.v[kPop] = static_cast<float>(numbers::parse(p));
    t.v[kArea] = static_cast<float>(numbers::parse(a));
    t.v[kPib] = static_cast<float>(numbers::parse(pi) / 1000);
    return t;
}

int grow(int height, double figure, float total) {
    const int h = height + unitmap::roundHalfEven(figure / total * kFull);
    return h > kFull ? kFull : h;
}

} // namespace bars
