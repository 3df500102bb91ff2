// What a screen reader is told of a unit, without a window: its name from the
// database, or the sigla the program knows; its stored figures with their units.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "map/UnitNaming.h"
#include "storage/Database.h"
#include "tests/support/TestSupport.h"

namespace {

// These slot numbers are what unitName and unitDescription take, and they differ from the
// codigo_estado keys in the SQL: slot 21 is expected to give the row with codigo_estado=35.
constexpr int kSP = 21, kDF = 27, kAM = 1; // slots

// Run on every case's fresh copy before the case's own SQL, so a case's edit starts from these
// known figures.
const std::string kSaoPaulo = "update ESTADO set nome='São Paulo',sigla='SP',populacao=44411238,"
                              "area=248219.485,pib=2719751231000 where codigo_estado=35;";

TEST(UnitNaming, NameAndDescriptionFromTheDatabaseOrWhatTheProgramKnows) {
    // The pt-BR locale is what gives the dot grouping and decimal comma in the expected text, e.g.
    // 44411238 becomes "44.411.238".
    const testsupport::LocaleGuard locale(testsupport::ptBR());
    const struct {
        const char* what;
        // With "-" no Database is made, so both functions get a null pointer and must fall back to
        // the sigla and an empty description.
        std::string sql; // after kSaoPaulo; "-" for no database
        int slot;
        const char* name;
        // A nullptr here skips the description check for that case.
        const char* description;
    } cases[] = {
        {"as stored", "", kSP, "São Paulo (SP)",
         "44.411.238 habitantes, 248.219,48 km², PIB de R$ 2.719.751.231 mil"},
        {"another unit, as shipped", "", kDF, "Distrito Federal (DF)", nullptr},
        {"no database", "-", kSP, "SP", ""},
        {"no row", "delete from ESTADO where codigo_estado=35", kSP, "SP", ""},
        {"no name", "update ESTADO set nome='' where codigo_estado=35", kSP, "SP",
         "44.411.238 habitantes, 248.219,48 km², PIB de R$ 2.719.751.231 mil"},
        {"a name without sigla", "update ESTADO set sigla='' where codigo_estado=35", kSP, "São Paulo",
         "44.411.238 habitantes, 248.219,48 km², PIB de R$ 2.719.751.231 mil"},
        {"the name shown as stored", "update ESTADO set nome='Amazonas <b>x</b>' where codigo_estado=13", kAM,
         "Amazonas <b>x</b> (AM)", nullptr},
        {"a figure missing", "update ESTADO set pib=NULL where codigo_estado=35", kSP, "São Paulo (SP)", ""},
        {"a database without the table", "drop table ESTADO", kSP, "SP", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own copy, so a deleted row or a dropped table cannot leak into later
        // cases.
        testsupport::DbCopy copy;
        copy.exec(kSaoPaulo);
        std::unique_ptr<storage::Database> db;
        if (c.sql != "-") {
            if (!c.sql.empty()) copy.exec(c.sql);
            db = std::make_unique<storage::Database>(copy.path());
        }
        // db.get() is null in the "no database" case.
        EXPECT_EQ(map::unitdata::unitName(db.get(), c.slot), QString::fromUtf8(c.name));
        if (c.description) {
            EXPECT_EQ(map::unitdata::unitDescription(db.get(), c.slot), QString::fromUtf8(c.description));
        }
    }
}

} // namespace
