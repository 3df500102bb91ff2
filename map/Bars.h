#pragma once
// National totals and the arithmetic of the three share bars.
//
// The totals are single precision: the bars' heights are worked out from them,
// and a height must not move by a pixel. The running sums the panel shows are
// exact: double precision holds every whole figure and every sum of them the
// program meets (below 2^53), so 44 411 238 people are shown as 44.411.238.

#include <array>

namespace storage {
class Database;
}

namespace map::bars {

inline constexpr int kFull = 201; // full bar height in pixels
inline constexpr int kPop = 0, kArea = 1, kPib = 2;

inline constexpr const char* kTotalsSql =
    "select sum(populacao) as p,sum(area) as a,sum(pib) as pi from ESTADO where codigo_estado<>0";

struct Totals {
    std::array<float, 3> v{180000000.0f, 2000000.0f, 999999.0f};   // population, area, PIB (PIB in R$ mil)
    std::array<double, 3> exact{180000000.0, 2000000.0, 999999.0}; // the same, as stored: for shares in words
};

// Sums of ESTADO over every unit with a code. Throws storage::numbers::ParseError on an empty sum.
Totals readTotals(storage::Database& db);

// The height after adding a figure: height + round(figure / total * 201), kept
// within 0..201. A total that is not above zero adds nothing.
int grow(int height, double figure, float total);

struct Running {
    std::array<int, 3> heights{};
    std::array<double, 3> sums{}; // exact: shown as they are
    void zero() { *this = Running{}; }
};

} // namespace map::bars
