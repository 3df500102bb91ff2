// A unit's figures in words, with their units, in the user's regional format.
#include <gtest/gtest.h>

#include "map/FiguresText.h"
#include "tests/support/TestSupport.h"

namespace {

using map::unitdata::Figures;

// Only the separators follow the locale. The words stay Portuguese, population and PIB have no
// decimals, and the area always has two.
TEST(FiguresText, EachFigureWithItsUnitInTheRegionalFormat) {
    const struct {
        const char* what;
        QLocale locale;
        Figures figures; // the PIB in R$ mil
        const char* text;
    } cases[] = {
        {"São Paulo",
         testsupport::ptBR(),
         {44411238, 248219.485, 2719751231},
         "44.411.238 habitantes, 248.219,48 km², PIB de R$ 2.719.751.231 mil"},
        {"the Distrito Federal",
         testsupport::ptBR(),
         {2817381, 5760.784, 286943782},
         "2.817.381 habitantes, 5.760,78 km², PIB de R$ 286.943.782 mil"},
        {"small figures, no grouping",
         testsupport::ptBR(),
         {830, 164.5, 21},
         "830 habitantes, 164,50 km², PIB de R$ 21 mil"},
        {"zeros", testsupport::ptBR(), {0, 0, 0}, "0 habitantes, 0,00 km², PIB de R$ 0 mil"},
        {"an English format",
         testsupport::enUS(),
         {44411238, 248219.485, 2719751231},
         "44,411,238 habitantes, 248,219.48 km², PIB de R$ 2,719,751,231 mil"},
    };
    // Each case builds its own guard, so every text is formatted under that case's locale alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const testsupport::LocaleGuard locale(c.locale);
        EXPECT_EQ(map::unitdata::figuresText(c.figures), QString::fromUtf8(c.text));
    }
}

} // namespace
