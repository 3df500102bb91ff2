// The figures the bar update adds, without a window: those already known, or
// read anew from ESTADO while one of them is zero.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "map/UnitData.h"
#include "storage/Database.h"
#include "storage/Numbers.h"
#include "tests/support/TestSupport.h"

namespace {

using map::unitdata::Figures;

constexpr int kSP = 35; // São Paulo's IBGE code
const char* const kStored = "update ESTADO set populacao=44411238,area=248219.5,pib=2719751231000 "
                            "where codigo_estado=35";
const Figures kRead{44411238, 248219.5, 2719751231}; // the PIB in R$ mil

void expectFigures(const Figures& got, const Figures& want) {
    EXPECT_EQ(got.population, want.population);
    EXPECT_EQ(got.area, want.area);
    EXPECT_EQ(got.pib, want.pib);
}

TEST(FiguresForBars, KnownFiguresStandAndAZeroOneIsReadAnew) {
    const testsupport::LocaleGuard locale(testsupport::enUS());
    const struct {
        const char* what;
        Figures known;
        std::string row;             // how ESTADO's row of the unit stands
        std::optional<Figures> want; // none: a parsing error
    } cases[] = {
        {"all three known: the row is not read", {1, 2, 3}, kStored, Figures{1, 2, 3}},
        {"all known, a row without PIB never read",
         {1, 2, 3},
         "update ESTADO set pib=NULL where codigo_estado=35",
         Figures{1, 2, 3}},
        {"never read", {}, kStored, kRead},
        {"population zero", {0, 2, 3}, kStored, kRead},
        {"area zero", {1, 0, 3}, kStored, kRead},
        {"PIB zero", {1, 2, 0}, kStored, kRead},
        {"negative figures are figures", {-1, -2, -3}, kStored, Figures{-1, -2, -3}},
        {"a zero and a row without PIB",
         {1, 2, 0},
         "update ESTADO set pib=NULL where codigo_estado=35",
         std::nullopt},
        {"a zero and no row", {1, 2, 0}, "delete from ESTADO where codigo_estado=35", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::DbCopy copy;
        copy.exec(c.row);
        storage::Database db(copy.path());
        Figures known = c.known;
        if (!c.want) {
            EXPECT_THROW(map::unitdata::figuresForBars(db, kSP, known), storage::numbers::ParseError);
            expectFigures(known, c.known); // as it was
            continue;
        }
        const Figures& got = map::unitdata::figuresForBars(db, kSP, known);
        EXPECT_EQ(&got, &known);
        expectFigures(known, *c.want);
    }
}

// A figure stored as zero is read again at every update, so a change made
// meanwhile shows; known figures stay as read while the database changes.
TEST(FiguresForBars, AFigureStoredAsZeroIsReadEachTime) {
    const testsupport::LocaleGuard locale(testsupport::enUS());
    testsupport::DbCopy copy;
    copy.exec("update ESTADO set populacao=0,area=248219.5,pib=2719751231000 where codigo_estado=35");
    storage::Database db(copy.path());
    Figures known;
    expectFigures(map::unitdata::figuresForBars(db, kSP, known), {0, 248219.5, 2719751231});
    copy.exec(kStored);
    expectFigures(map::unitdata::figuresForBars(db, kSP, known), kRead);
    copy.exec("update ESTADO set populacao=1 where codigo_estado=35");
    expectFigures(map::unitdata::figuresForBars(db, kSP, known), kRead);
}

} // namespace
