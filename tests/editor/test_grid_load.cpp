// Loading the editor's grid: every unit in slot order as the database holds it,
// the PIB in thousands, the defaults for missing holders, capitals and parties,
// and the rows that stay when the load fails.
#include <gtest/gtest.h>

#include "editor/GridLoad.h"
#include "storage/Database.h"
#include "storage/Numbers.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/TestSupport.h"

using namespace editor;
using editortest::kRowSP;
using editortest::kSiglas;

namespace {

// Each call opens its own Database on the copy and fills a grid that starts with the header row
// alone. Row 0 is therefore always the header, and unit rows begin at index 1. Any exception from
// loadGrid reaches the caller.
Grid load(const testsupport::DbCopy& copy) {
    storage::Database db(copy.path());
    Grid g{headerRow()};
    loadGrid(db, g);
    return g;
}

// A cell as UTF-8 for comparing with literals of this file.
std::string utf8(const std::string& program) {
    // The cell's bytes are read one by one as Latin-1 and re-encoded as UTF-8. An accented
    // character held as one byte thus compares equal to its two-byte form in the literals.
    return QString::fromLatin1(program.c_str()).toStdString();
}

TEST(GridLoad, HeaderRowAndColumnLayout) {
    const Row h = headerRow();
    const char* texts[] = {
        " Estado",           " Área",    " População", " PIB (mil)", " Governador", " Partido",
        " Prefeito Capital", " Partido", "UF",         "01",         "02"};
    const int widths[] = {140, 80, 80, 80, 170, 50, 170, 50, 0, 0, 0};
    // The loop indexes both eleven-entry arrays by column, so it covers at most eleven columns.
    // The last three columns ("UF", "01" and "02") are laid out with width 0.
    for (int c = 0; c < kColumns; ++c) {
        EXPECT_EQ(utf8(h[c]), texts[c]) << c;
        EXPECT_EQ(columnLayout()[c].width, widths[c]) << c;
    }
}

// Each unit's figures are derived from its own code, so each row can be checked against a formula.
// For example, code 35 gives population 3500 ("3500"), area 35.25 ("35,25") and PIB 35007, which
// is shown in thousands as "35,007".
TEST(GridLoad, All27RowsInSlotOrderAsTheDatabaseHoldsThem) {
    // The pt-BR locale makes the grid's decimal separator a comma, which the ",25" and ",007"
    // expectations rely on.
    testsupport::LocaleGuard locale(testsupport::ptBR());
    testsupport::DbCopy copy;
    // Figures of every unit set here, so that the expectations do not hang on the shipped data.
    copy.exec("update ESTADO set pib = codigo_estado * 1000 + 7, populacao = codigo_estado * 100, "
              "area = codigo_estado + 0.25");
    const Grid g = load(copy);
    // The grid must hold 28 rows: the header plus the 27 units.
    ASSERT_EQ(g.size(), 28u);
    const testsupport::RawSql raw(copy.path());
    for (int row = 1; row <= 27; ++row) {
        SCOPED_TRACE(kSiglas[row]);
        EXPECT_EQ(g[row][kSigla], kSiglas[row]);
        // The code comes from a separate raw connection, not from the grid, so the expected texts
        // are built from the same values the update wrote.
        const int code = std::stoi(
            raw.value(std::string("select codigo_estado from ESTADO where sigla='") + kSiglas[row] + "'"));
        EXPECT_EQ(g[row][kPopulacao], std::to_string(code * 100));
        EXPECT_EQ(g[row][kArea], std::to_string(code) + ",25");
        EXPECT_EQ(g[row][kPib], std::to_string(code) + ",007");
        const std::string name =
            raw.value(std::string("select nome from ESTADO where sigla='") + kSiglas[row] + "'");
        EXPECT_EQ(utf8(g[row][kEstado]), " " + name);
        // The second argument of value is what the row must show when no governor exists: an empty
        // name, and a key of "0".
        const std::string governor = raw.value(
            "select nome from POLITICO where codigo_cargo=2 and codigo_estado=" + std::to_string(code), "");
        EXPECT_EQ(utf8(g[row][kGovernador]), governor);
        EXPECT_EQ(g[row][kChaveGovernador],
                  raw.value("select codigo from POLITICO where codigo_cargo=2 and codigo_estado=" +
                                std::to_string(code),
                            "0"));
    }
}

// A fixture statement that is run on a fresh copy, the column of the SP row to read, and the text
// that column must show.
struct Case {
    const char* what;
    const char* fixture;
    int column;
    const char* shown; // UTF-8
};

TEST(GridLoad, CellsOfSaoPauloFromOddData) {
    const Case cases[] = {
        {"name trimmed, one leading blank", "update ESTADO set nome='  São Paulo  ' where sigla='SP'",
         kEstado, " São Paulo"},
        {"PIB in thousands", "update ESTADO set pib=1234567 where sigla='SP'", kPib, "1234,567"},
        {"whole PIB", "update ESTADO set pib=2719751231000 where sigla='SP'", kPib, "2719751231"},
        {"real area in the regional format", "update ESTADO set area=248219.485 where sigla='SP'", kArea,
         "248219,485"},
        {"governor name untrimmed",
         "update POLITICO set nome=' Ana  Lúcia ' where codigo_cargo=2 and codigo_estado=35", kGovernador,
         " Ana  Lúcia "},
        {"accented party", "update POLITICO set codigo_partido=44 where codigo_cargo=2 and codigo_estado=35",
         kPartidoGovernador, "UNIÃO"},
        {"no governor: empty name", "delete from POLITICO where codigo_cargo=2 and codigo_estado=35",
         kGovernador, ""},
        {"no governor: empty party", "delete from POLITICO where codigo_cargo=2 and codigo_estado=35",
         kPartidoGovernador, ""},
        {"no governor: key 0", "delete from POLITICO where codigo_cargo=2 and codigo_estado=35",
         kChaveGovernador, "0"},
        {"unknown party", "update POLITICO set codigo_partido=999 where codigo_cargo=2 and codigo_estado=35",
         kPartidoGovernador, ""},
        {"no party", "update POLITICO set codigo_partido=NULL where codigo_cargo=3 and codigo_cidade=50308",
         kPartidoPrefeito, ""},
        {"no capital: empty mayor", "delete from CIDADE where codigo_estado=35", kPrefeito, ""},
        {"no capital: empty party", "delete from CIDADE where codigo_estado=35", kPartidoPrefeito, ""},
        {"no capital: key 0", "delete from CIDADE where codigo_estado=35", kChavePrefeito, "0"},
        {"no mayor: key 0", "delete from POLITICO where codigo_cargo=3 and codigo_cidade=50308",
         kChavePrefeito, "0"},
        {"mayor found through characters 3 to 7 of the city code",
         "update POLITICO set nome='Prefeita', codigo=4242 where codigo_cargo=3 and codigo_cidade=50308",
         kPrefeito, "Prefeita"},
        {"mayor's key", "update POLITICO set codigo=4242 where codigo_cargo=3 and codigo_cidade=50308",
         kChavePrefeito, "4242"},
    };
    // Each case gets its own DbCopy, so fixtures never add up. The sigla check confirms that
    // kRowSP still lands on SP after the fixture changes the data.
    testsupport::LocaleGuard locale(testsupport::ptBR());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::DbCopy copy;
        copy.exec(c.fixture);
        const Grid g = load(copy);
        ASSERT_EQ(g.size(), 28u);
        EXPECT_EQ(utf8(g[kRowSP][c.column]), c.shown);
        EXPECT_EQ(g[kRowSP][kSigla], "SP");
    }
}

// Under en-US the same figures show a point instead: pib 1234567 is divided by 1000 into
// "1234.567".
TEST(GridLoad, TheDecimalSeparatorIsTheRegionalOne) {
    testsupport::LocaleGuard locale(testsupport::enUS());
    testsupport::DbCopy copy;
    copy.exec("update ESTADO set pib=1234567, area=12.5 where sigla='SP'");
    const Grid g = load(copy);
    EXPECT_EQ(g[kRowSP][kPib], "1234.567");
    EXPECT_EQ(g[kRowSP][kArea], "12.5");
}

TEST(GridLoad, AFailureKeepsTheRowsReadSoFarTheFailingOnePartly) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    struct Failure {
        const char* fixture;
        std::size_t failingRow;
        const char* name; // UTF-8, as column 0 of the failing row shows it
    } failures[] = {
        {"delete from ESTADO where sigla='PA'", 5, " "},                          // no row: the empty PIB
        {"update ESTADO set pib=NULL where sigla='AC'", 3, " Acre"},              // an empty PIB
        {"update ESTADO set pib=NULL where sigla='DF'", 27, " Distrito Federal"}, // the last row
    };
    // Each fixture makes loadGrid throw ParseError at the row whose PIB is empty. The grid then
    // holds the header, every complete row before that row, and the failing row itself. For
    // example, deleting PA gives failingRow 5 and 6 rows in all.
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.fixture);
        testsupport::DbCopy copy;
        copy.exec(f.fixture);
        storage::Database db(copy.path());
        Grid g{headerRow()};
        EXPECT_THROW(loadGrid(db, g), storage::numbers::ParseError);
        ASSERT_EQ(g.size(), f.failingRow + 1);
        EXPECT_EQ(g[f.failingRow - 1][kSigla], kSiglas[f.failingRow - 1]);
        // The failing row must be present with its name cell set, or only the blank when the unit
        // row is missing. Its PIB and governor cells must be empty.
        EXPECT_EQ(utf8(g[f.failingRow][kEstado]), f.name);
        EXPECT_EQ(g[f.failingRow][kPib], "");
        EXPECT_EQ(g[f.failingRow][kGovernador], "");
    }
}

} // namespace
