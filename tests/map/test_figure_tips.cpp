// The bars' tooltips, without a window: figures with their units, shares of Brazil
// worked out by hand, the references a database gives, density and PIB per capita.
#include <gtest/gtest.h>

#include "map/FigureTips.h"

namespace {

namespace tips = map::figuretips;

// Brazil as the fixture makes it: 27 units of 1 000 people, 10 km² and R$ 1 000 mil.
const tips::Figures kBrazil{27000, 270, 27000};
// One reference for each figure: the population's census, the area's year and the PIB's year. Each
// tooltip ends its first line with its reference in parentheses.
const tips::References kRefs{QStringLiteral("Censo 2022"), QStringLiteral("2022"), QStringLiteral("2021")};

// Each case checks all three tooltips. The share is the sum over Brazil's figure, with two
// decimals and a comma. Density is population over area. PIB per capita is the PIB in R$ mil times
// 1 000 over the population, so 1 000 mil for 1 000 people gives R$ 1.000,00.
TEST(FigureTips, OneUnitAndASevenUnitRegion) {
    struct Case {
        const char* what;
        tips::Figures sums;
        const char* population; // UTF-8
        const char* area;
        const char* pib;
    };
    const Case cases[] = {
        // 1 000 / 27 000 = 3,7037 %; 1 000 people on 10 km²; R$ 1 000 000 for 1 000 people.
        {"one unit",
         {1000, 10, 1000},
         "1.000 habitantes — 3,70 % da população do Brasil (Censo 2022)\nDensidade: 100,00 hab./km²",
         "10,00 km² — 3,70 % da área do Brasil (2022)\nDensidade: 100,00 hab./km²",
         "PIB de R$ 1.000 mil (R$ 1,00 milhão) — 3,70 % do PIB do Brasil (2021)\nPIB per capita: R$ "
         "1.000,00"},
        // 7 / 27 = 25,926 %.
        {"Norte's seven units",
         {7000, 70, 7000},
         "7.000 habitantes — 25,93 % da população do Brasil (Censo 2022)\nDensidade: 100,00 hab./km²",
         "70,00 km² — 25,93 % da área do Brasil (2022)\nDensidade: 100,00 hab./km²",
         "PIB de R$ 7.000 mil (R$ 7,00 milhões) — 25,93 % do PIB do Brasil (2021)\nPIB per capita: R$ "
         "1.000,00"},
        // São Paulo's own figures against the census totals: 44 411 238 / 203 080 756 = 21,8687 %;
        // 248 219,485 / 8 510 417,774 = 2,9167 %; 2 719 751 231 / 9 012 142 000 = 30,1788 %;
        // 44 411 238 / 248 219,485 = 178,919 hab./km²; 2 719 751 231 000 / 44 411 238 = 61 240,158.
        {"São Paulo",
         {44411238, 248219.485, 2719751231},
         "44.411.238 habitantes — 21,87 % da população do Brasil (Censo 2022)\nDensidade: 178,92 hab./km²",
         "248.219,48 km² — 2,92 % da área do Brasil (2022)\nDensidade: 178,92 hab./km²",
         "PIB de R$ 2.719.751.231 mil (R$ 2,72 trilhões) — 30,18 % do PIB do Brasil (2021)\n"
         "PIB per capita: R$ 61.240,16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the São Paulo case swaps in census-sized totals, and it is chosen by comparing the
        // case's name, so renaming that case silently falls back to kBrazil.
        const tips::Figures brazil =
            std::string(c.what) == "São Paulo" ? tips::Figures{203080756, 8510417.774, 9012142000} : kBrazil;
        // The expected strings are UTF-8 because they hold the em dash, accented letters and the
        // squared sign.
        EXPECT_EQ(tips::population(c.sums, brazil, kRefs), QString::fromUtf8(c.population));
        EXPECT_EQ(tips::area(c.sums, brazil, kRefs), QString::fromUtf8(c.area));
        EXPECT_EQ(tips::pib(c.sums, brazil, kRefs), QString::fromUtf8(c.pib));
    }
}

// With zero Brazil totals the share is a dash, not a percent, and empty references drop the
// parenthesised part. A zero area drops the density line, and a zero population drops the per
// capita line.
TEST(FigureTips, WithoutReferencesOrTotalsNothingIsMadeUp) {
    const tips::Figures unit{1000, 0, 1000};
    EXPECT_EQ(tips::population(unit, {0, 0, 0}, {}),
              QString::fromUtf8("1.000 habitantes — — da população do Brasil"));
    EXPECT_EQ(tips::area(unit, kBrazil, {}), QString::fromUtf8("0,00 km² — 0,00 % da área do Brasil"));
    EXPECT_EQ(tips::pib({0, 10, 1000}, kBrazil, {}),
              QString::fromUtf8("PIB de R$ 1.000 mil (R$ 1,00 milhão) — 3,70 % do PIB do Brasil"));
}

// From a million up, the amount is scaled to milhão, bilhão or trilhão with two decimals: 1,50
// bilhão stays singular and 2,00 bilhões is plural. Below a million the full amount is grouped:
// 999 999 gives R$ 999.999,00.
TEST(FigureTips, ReaisInWords) {
    struct Case {
        double reais;
        const char* words; // UTF-8
    };
    const Case cases[] = {
        {2719751231000, "R$ 2,72 trilhões"}, {1e12, "R$ 1,00 trilhão"},
        {1.5e9, "R$ 1,50 bilhão"},           {2e9, "R$ 2,00 bilhões"},
        {950e6, "R$ 950,00 milhões"},        {1e6, "R$ 1,00 milhão"},
        {999999, "R$ 999.999,00"},           {0, "R$ 0,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tips::reaisInWords(c.reais), QString::fromUtf8(c.words)) << c.reais;
}

} // namespace
