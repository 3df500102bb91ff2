#pragma once
// National totals and the arithmetic of the three share bars.
//
// Totals and running sums are single precision on purpose: a population sum
// above 16 777 216 is held, and shown, rounded to what a float can represent.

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
    std::array<float, 3> v{180000000.0f, 2000000.0f, 999999.0f}; // population, area, PIB (PIB in R$ mil)
};

// Sums of ESTADO over every unit with a code. Throws storage::numbers::ParseError on an empty sum.
Totals readTotals(storage::Database& db);

// The height after adding a figure: height + round(figure / total * 201), kept
// within 0..201. A total that is not above zero adds nothing.
int grow(int height, double figure, float total);

// The single-precision sum after adding a figure: one rounding of the exact sum,
// never a rounding of the figure first.
float addToSum(float sum, double figure);

struct Running {
    std::array<int, 3> heights{};
    std::array<float, 3> sums{};
    void zero() { *this = Running{}; }
};

} // namespace map::bars
