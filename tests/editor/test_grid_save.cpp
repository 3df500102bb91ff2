// Saving the editor's grid: the number rules, the party lookup, the quotes, the keys,
// and that a failed or blocked save stores nothing. Every check reads the database
// back through a bare connection of its own.
#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>

#include "editor/Figures.h"
#include "editor/GridLoad.h"
#include "editor/GridSave.h"
#include "storage/Database.h"
#include "storage/Numbers.h"
#include "storage/Text.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/RawSql.h"
#include "tests/support/TestSupport.h"

using namespace editor;
using editortest::kRowPB;
using editortest::kRowSP;
using editortest::snapshot;

namespace {

// The grid is plain data: the Database used to fill it is local and ends with this call, so each
// save below opens the file on its own.
Grid load(const std::string& path) {
    storage::Database db(path);
    Grid g{headerRow()};
    loadGrid(db, g);
    return g;
}

// Program text from UTF-8 literals of this file.
std::string program(const char* utf8) {
    // Converts a UTF-8 literal into the program's cell encoding, the reverse of shown. Edited
    // cells are then encoded like the loaded ones.
    return storage::text::fromWidget(QString::fromUtf8(utf8));
}

// The unit of a grid row, as a message names it (UTF-8).
std::string shown(const Grid& g, std::size_t row) {
    // unitName gives the row's unit in the program's encoding. toWidget and toStdString turn it
    // into UTF-8 so it can be spliced into expected messages.
    return storage::text::toWidget(unitName(g, row)).toStdString();
}

// Reads one value through a separate bare connection, so no check goes through the saving code's
// own connection.
std::string raw(const testsupport::DbCopy& copy, const std::string& sql) {
    return testsupport::valueSql(copy.path(), sql);
}

// The message of the error a save throws, or "" when it stores.
std::string saveError(const std::string& path, const Grid& g) {
    // saveGrid takes a path, not a Database. The message of any std::exception is returned, so an
    // empty result means the save returned normally.
    try {
        saveGrid(path, g);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// Loading and then saving an unedited grid must leave the snapshot byte for byte the same. This
// covers accented party siglas, a real area, a PIB that is not a multiple of 1000, and a
// twelve-digit PIB. All of these must survive the division into thousands and the multiplication
// back.
TEST(GridSave, NoEditsLeaveEveryStoredValueAsItWas) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    testsupport::DbCopy copy;
    // Accented siglas, reals with many digits, a PIB that is not a multiple of 1000.
    copy.exec("update POLITICO set codigo_partido=44 where codigo_cargo=2 and codigo_estado=35;"
              "update POLITICO set codigo_partido=14 where codigo_cargo=3 and codigo_cidade=50308;"
              "update ESTADO set area=248219.485, pib=1234567 where sigla='SP';"
              "update ESTADO set area=0.1, pib=987654321987 where sigla='AM';");
    // Guards that the fixture's updates reached at least two holder rows; without them the
    // comparison would say nothing about those parties.
    ASSERT_GE(std::stoi(raw(copy, "select count(*) from POLITICO where codigo_partido in (14, 44)")), 2);
    const std::string before = snapshot(copy.path());
    saveGrid(copy.path(), load(copy.path()));
    EXPECT_EQ(snapshot(copy.path()), before);
    EXPECT_EQ(raw(copy, "select codigo_partido from POLITICO where codigo_cargo=2 and codigo_estado=35"),
              "44");
}

// A save records its moment, once, for the sources page; a failed one records nothing.
TEST(GridSave, RecordsTheMomentOfTheSave) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    testsupport::DbCopy copy;
    // Both bounds are widened by one second, so the check does not depend on sub-second timing.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    saveGrid(copy.path(), load(copy.path()));
    // Two saves in a row; the count of 1 below shows that the second save replaces the key's row
    // instead of adding another.
    saveGrid(copy.path(), load(copy.path()));
    EXPECT_EQ(raw(copy, "select count(*) from CONSTANTE where chave='ATUALIZADO'"), "1");
    const QDateTime when = QDateTime::fromString(
        QString::fromStdString(raw(copy, "select valor from CONSTANTE where chave='ATUALIZADO'")),
        Qt::ISODate);
    ASSERT_TRUE(when.isValid());
    EXPECT_GE(when, before);
    EXPECT_LE(when, QDateTime::currentDateTime().addSecs(1));

    // A fresh copy, so the count of 0 can only come from the failed save.
    testsupport::DbCopy failed;
    Grid g = load(failed.path());
    g[kRowSP][kPopulacao] = "dois";
    EXPECT_NE(saveError(failed.path(), g), "");
    EXPECT_EQ(raw(failed, "select count(*) from CONSTANTE where chave='ATUALIZADO'"), "0");
}

struct Edit {
    const char* what;
    int column;
    const char* text;  // UTF-8
    // Each check is a SQL comparison that SQLite evaluates to 1 or 0, read back as text.
    const char* check; // raw SQL whose value is "1" when the save stored the right thing
};

// The PIB is typed in thousands with the regional comma: "1234,567" becomes 1234567, "1234,56789"
// becomes 1234567.89, and " 12 " is trimmed and becomes 12000. Populations are whole numbers.
// Areas accept a point or a comma, and may be negative.
TEST(GridSave, NumbersStoredFromTheCells) {
    const Edit edits[] = {
        {"PIB with the regional comma", kPib, "1234,567",
         "select pib = 1234567 from ESTADO where sigla='SP'"},
        {"PIB in thousands with cents", kPib, "1234,56789",
         "select pib = 1234567.89 from ESTADO where sigla='SP'"},
        {"PIB of 15 digits kept", kPib, "2719751231,123",
         "select pib = 2719751231123 from ESTADO where sigla='SP'"},
        {"PIB with blanks around it", kPib, " 12 ", "select pib = 12000 from ESTADO where sigla='SP'"},
        {"whole population", kPopulacao, "44411238",
         "select populacao = 44411238 from ESTADO where sigla='SP'"},
        {"population with blanks around it", kPopulacao, " 636707 ",
         "select populacao = 636707 from ESTADO where sigla='SP'"},
        {"area with a point", kArea, "12.5", "select area = 12.5 from ESTADO where sigla='SP'"},
        {"area with a comma", kArea, "248219,485", "select area = 248219.485 from ESTADO where sigla='SP'"},
        {"negative area", kArea, "-3", "select area = -3 from ESTADO where sigla='SP'"},
    };
    testsupport::LocaleGuard locale(testsupport::ptBR());
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        testsupport::DbCopy copy;
        Grid g = load(copy.path());
        g[kRowSP][e.column] = program(e.text);
        EXPECT_EQ(saveError(copy.path(), g), "");
        EXPECT_EQ(raw(copy, e.check), "1");
    }
}

struct Refusal {
    const char* what;
    int row;
    int column;
    const char* text;    // UTF-8
    const char* message; // UTF-8, in full
};

// Each message is compared in full and ends in "Nada foi salvo.". Grouped populations get a hint
// with the digits joined: "1.234.567" gives 1234567. Decimals and exponents get the generic count
// hint. "1.23.456" falls to the plain not-a-number message. The 70-character pasted text is quoted
// cut to 59 characters plus an ellipsis. Keys must lie between 0 and 32767.
TEST(GridSave, CellsThatAreNotNumbersStoreNothingAndSayWhere) {
    const Refusal refusals[] = {
        {"grouped population", kRowSP, kPopulacao, "1.234.567",
         "A população \"1.234.567\" de São Paulo não é um número inteiro. Digite a contagem sem separadores: "
         "1234567. Nada foi salvo."},
        {"population with one thousands point", kRowPB, kPopulacao, "636.707",
         "A população \"636.707\" de Paraíba não é um número inteiro. Digite a contagem sem separadores: "
         "636707. Nada foi salvo."},
        {"population grouped with commas", kRowSP, kPopulacao, "44,411,238",
         "A população \"44,411,238\" de São Paulo não é um número inteiro. Digite a contagem sem "
         "separadores: "
         "44411238. Nada foi salvo."},
        {"population with a decimal comma", kRowSP, kPopulacao, "12,5",
         "A população \"12,5\" de São Paulo não é um número inteiro. Digite a contagem de pessoas, sem "
         "separadores. Nada foi salvo."},
        {"population with a decimal point", kRowSP, kPopulacao, "1234.5678",
         "A população \"1234.5678\" de São Paulo não é um número inteiro. Digite a contagem de pessoas, sem "
         "separadores. Nada foi salvo."},
        {"population with an exponent", kRowSP, kPopulacao, "4e7",
         "A população \"4e7\" de São Paulo não é um número inteiro. Digite a contagem de pessoas, sem "
         "separadores. Nada foi salvo."},
        {"badly grouped population", kRowSP, kPopulacao, "1.23.456",
         "O valor \"1.23.456\" da coluna População de São Paulo não é um número. Nada foi salvo."},
        {"a pasted text is quoted cut", kRowSP, kArea,
         "abcdefghij"
         "abcdefghij"
         "abcdefghij"
         "abcdefghij"
         "abcdefghij"
         "abcdefghij"
         "abcdefghij",
         "O valor \"abcdefghij"
         "abcdefghij"
         "abcdefghij"
         "abcdefghij"
         "abcdefghij"
         "abcdefghi…\" da coluna "
         "Área de São Paulo não é um número. Nada foi salvo."},
        {"empty area", kRowSP, kArea, "",
         "O valor \"\" da coluna Área de São Paulo não é um número. Nada foi salvo."},
        {"text area", kRowPB, kArea, "abc",
         "O valor \"abc\" da coluna Área de Paraíba não é um número. Nada foi salvo."},
        {"PIB with a point in Brazil", kRowSP, kPib, "12.5",
         "O valor \"12.5\" da coluna PIB (mil) de São Paulo não é um número com o separador decimal \",\". "
         "Nada foi salvo."},
        {"empty PIB", kRowSP, kPib, "",
         "O valor \"\" da coluna PIB (mil) de São Paulo não é um número com o separador decimal \",\". "
         "Nada foi salvo."},
        {"governor key not a number", kRowSP, kChaveGovernador, "x",
         "O código \"x\" do governador de São Paulo não é um número inteiro. Nada foi salvo."},
        {"governor key too big", kRowSP, kChaveGovernador, "32768",
         "O código 32768 do governador de São Paulo está fora do intervalo de 0 a 32767. Nada foi salvo."},
        {"mayor key negative", kRowPB, kChavePrefeito, "-1",
         "O código -1 do prefeito de Paraíba está fora do intervalo de 0 a 32767. Nada foi salvo."},
    };
    testsupport::LocaleGuard locale(testsupport::ptBR());
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        testsupport::DbCopy copy;
        Grid g = load(copy.path());
        // An edit of the first row, which the save has already written when it meets the bad cell.
        g[1][kPopulacao] = "777";
        g[1][kGovernador] = "Novo Nome";
        g[r.row][r.column] = program(r.text);
        // The snapshot is taken after the edits but before the save, so equality afterwards shows
        // that neither the first-row edits nor the bad cell were stored.
        const std::string before = snapshot(copy.path());
        EXPECT_EQ(saveError(copy.path(), g), r.message);
        EXPECT_EQ(snapshot(copy.path()), before);
    }
}

// A party whose stored code, 40000, is above 32767 is refused when it is chosen. The message names
// the code, the sigla and the holder.
TEST(GridSave, APartyCodeOutsideTheRangeStoresNothing) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    testsupport::DbCopy copy;
    copy.exec("insert into PARTIDO (codigo, sigla, nome) values (40000, 'GRANDE', 'Grande')");
    Grid g = load(copy.path());
    g[kRowSP][kPartidoPrefeito] = "GRANDE";
    const std::string before = snapshot(copy.path());
    EXPECT_EQ(
        saveError(copy.path(), g),
        "O código 40000 do partido \"GRANDE\" do prefeito de São Paulo está fora do intervalo de 0 a 32767. "
        "Nada foi salvo.");
    EXPECT_EQ(snapshot(copy.path()), before);
}

// Quotes are stripped from names and siglas: Jo"ão "Zé" is stored as "João Zé". An empty or blank
// sigla stores party 0.
TEST(GridSave, NamesAndPartiesOfTheHolders) {
    const Edit edits[] = {
        {"accented name encoded as stored", kGovernador, "João Ávila",
         "select nome = 'João Ávila' from POLITICO where codigo_cargo=2 and codigo_estado=35"},
        {"quotes dropped from a name", kGovernador, "Jo\"ão \"Zé\"",
         "select nome = 'João Zé' from POLITICO where codigo_cargo=2 and codigo_estado=35"},
        {"party by its sigla", kPartidoGovernador, "PT",
         "select codigo_partido = 13 from POLITICO where codigo_cargo=2 and codigo_estado=35"},
        {"accented sigla", kPartidoGovernador, "UNIÃO",
         "select codigo_partido = 44 from POLITICO where codigo_cargo=2 and codigo_estado=35"},
        {"quotes dropped from a sigla", kPartidoPrefeito, "\"PT\"",
         "select codigo_partido = 13 from POLITICO where codigo_cargo=3 and codigo_cidade=50308"},
        {"empty sigla gives 0", kPartidoGovernador, "",
         "select codigo_partido = 0 from POLITICO where codigo_cargo=2 and codigo_estado=35"},
        {"blank sigla gives 0", kPartidoPrefeito, "   ",
         "select codigo_partido = 0 from POLITICO where codigo_cargo=3 and codigo_cidade=50308"},
        {"mayor's name", kPrefeito, "Maria",
         "select nome = 'Maria' from POLITICO where codigo_cargo=3 and codigo_cidade=50308"},
    };
    testsupport::LocaleGuard locale(testsupport::ptBR());
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        testsupport::DbCopy copy;
        // Counts holders with no party, whether NULL or 0. After the save this count must grow by
        // one only when the edit sets a party to 0, and stay the same otherwise. Re-saving
        // unedited rows must therefore never lose a holder's party.
        const char* noParty = "select count(*) from POLITICO where ifnull(codigo_partido, 0) = 0";
        const int before = std::stoi(raw(copy, noParty));
        Grid g = load(copy.path());
        g[kRowSP][e.column] = program(e.text);
        EXPECT_EQ(saveError(copy.path(), g), "");
        EXPECT_EQ(raw(copy, e.check), "1");
        // Every other holder keeps a party (UNIÃO and MISSÃO included).
        const bool toZero = std::string(e.check).find("codigo_partido = 0") != std::string::npos;
        EXPECT_EQ(std::stoi(raw(copy, noParty)), before + (toZero ? 1 : 0));
    }
}

// A sigla the database does not hold refuses the whole save; where exactly one
// party matches it ignoring case, accents and blanks, the message names it.
// Parties of the fixture's own: two of them fold alike ("PSD", "Psd").
TEST(GridSave, AnUnknownPartyStoresNothingAndNamesTheLikelyOne) {
    struct Case {
        const char* what;
        int row;
        int column;
        const char* text;    // UTF-8
        const char* message; // UTF-8, in full
    };
    const Case cases[] = {
        {"no accent, small letters", kRowPB, kPartidoGovernador, "uniao",
         "O partido \"uniao\" do governador de Paraíba não existe no banco de dados. Você quis dizer "
         "\"UNIÃO\"? Nada foi salvo."},
        {"accent in small letter", kRowPB, kPartidoGovernador, "UNIãO",
         "O partido \"UNIãO\" do governador de Paraíba não existe no banco de dados. Você quis dizer "
         "\"UNIÃO\"? Nada foi salvo."},
        {"blanks around it", kRowSP, kPartidoPrefeito, " pt ",
         "O partido \" pt \" do prefeito de São Paulo não existe no banco de dados. Você quis dizer \"PT\"? "
         "Nada foi salvo."},
        {"no party like it", kRowSP, kPartidoPrefeito, "XYZ",
         "O partido \"XYZ\" do prefeito de São Paulo não existe no banco de dados. Nada foi salvo."},
        {"two parties like it: no guess", kRowSP, kPartidoGovernador, "psd",
         "O partido \"psd\" do governador de São Paulo não existe no banco de dados. Nada foi salvo."},
        {"a text that cannot change the statement", kRowSP, kPartidoGovernador, "x' or '1'='1",
         "O partido \"x' or '1'='1\" do governador de São Paulo não existe no banco de dados. Nada foi "
         "salvo."},
    };
    testsupport::LocaleGuard locale(testsupport::ptBR());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::DbCopy copy;
        // Only these five parties exist in each copy. "PSD" and "Psd" fold alike, so "psd" gets no
        // suggestion. The quote-laden sigla comes back verbatim in the message while the snapshot
        // stays unchanged.
        copy.exec("delete from PARTIDO;"
                  "insert into PARTIDO (codigo, sigla, nome) values (13, 'PT', 'Partido A'),"
                  " (44, 'UNIÃO', 'Partido B'), (55, 'PSD', 'Partido C'), (56, 'Psd', 'Partido D'),"
                  " (77, 'MISSÃO', 'Partido E');");
        Grid g = load(copy.path());
        g[1][kGovernador] = "Novo Nome"; // already written when the save meets the party
        g[c.row][c.column] = program(c.text);
        const std::string before = snapshot(copy.path());
        EXPECT_EQ(saveError(copy.path(), g), c.message);
        EXPECT_EQ(snapshot(copy.path()), before);
    }
}

// "abc" gives 901, "ABC" gives 902, and "Abc" matches neither and gives 0. The lookup compares
// siglas with case, and returns 0 when no party matches.
TEST(GridSave, ThePartyLookupIsExactForASiglaThatExists) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    testsupport::DbCopy copy;
    copy.exec("insert into PARTIDO (codigo, sigla, nome) values (901, 'abc', 'Minúsculo'),"
              " (902, 'ABC', 'Maiúsculo');");
    storage::Database db(copy.path());
    EXPECT_EQ(BuscarCodigoPartido(db, "abc"), 901);
    EXPECT_EQ(BuscarCodigoPartido(db, "ABC"), 902);
    EXPECT_EQ(BuscarCodigoPartido(db, "Abc"), 0);
}

// With no holder of code 0, a key of 0 changes no holder: no row takes the name "Ninguém", and the
// governor keeps the name.
TEST(GridSave, KeyZeroUpdatesNoHolderUnlessOneHasCodeZero) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    testsupport::DbCopy copy;
    Grid g = load(copy.path());
    g[kRowSP][kChaveGovernador] = "0";
    g[kRowSP][kGovernador] = "Ninguém";
    const std::string governor =
        raw(copy, "select nome from POLITICO where codigo_cargo=2 and codigo_estado=35");
    EXPECT_EQ(saveError(copy.path(), g), "");
    EXPECT_EQ(raw(copy, "select count(*) from POLITICO where nome='Ninguém'"), "0");
    EXPECT_EQ(raw(copy, "select nome from POLITICO where codigo_cargo=2 and codigo_estado=35"), governor);

    // A holder with code 0 now exists, so every row whose key is 0 writes it, and the last of
    // those writes decides its name. quote() tells an empty text ('') apart from NULL.
    copy.exec("insert into POLITICO (codigo, nome, codigo_partido, codigo_cargo) values (0, 'Zero', 0, 9)");
    EXPECT_EQ(saveError(copy.path(), g), "");
    // Every holder key 0 writes that row: the last is the Distrito Federal's missing mayor.
    EXPECT_EQ(raw(copy, "select quote(nome) from POLITICO where codigo=0"), "''");
}

TEST(GridSave, AFailureAtRow14StoresNothing) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    testsupport::DbCopy copy;
    Grid g = load(copy.path());
    // Rows 1 to 13 are valid and row 14 is bad. The unchanged snapshot shows that no write from
    // the first thirteen rows remains.
    for (std::size_t row = 1; row < 14; ++row)
        g[row][kPopulacao] = "1";
    g[14][kPopulacao] = "x";
    const std::string before = snapshot(copy.path());
    EXPECT_NE(saveError(copy.path(), g), "");
    EXPECT_EQ(snapshot(copy.path()), before);
}

TEST(GridSave, ALockHeldByAnotherConnectionFailsCleanlyAndStoresNothing) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    testsupport::DbCopy copy;
    Grid g = load(copy.path());
    g[kRowSP][kPopulacao] = "1";
    const std::string before = snapshot(copy.path());
    {
        testsupport::RawSql other(copy.path());
        // The other connection holds a write transaction. The save's error must contain SQLite's
        // "database is locked" text, and after the rollback the file must be as it was.
        other.exec("begin immediate; update CONSTANTE set valor=valor");
        const std::string error = saveError(copy.path(), g);
        EXPECT_NE(error.find("database is locked"), std::string::npos) << error;
        other.exec("rollback");
    }
    EXPECT_EQ(snapshot(copy.path()), before);
    // The lock gone, the same grid saves.
    EXPECT_EQ(saveError(copy.path(), g), "");
    // printf('%.15g') prints the stored value the same way whether it was stored as an integer or
    // a real.
    EXPECT_EQ(raw(copy, "select printf('%.15g', populacao) from ESTADO where sigla='SP'"), "1");
}

// Every cell is checked before the database is touched: with the database locked by
// another program, a bad cell in the last row is what the save reports, so no
// statement ran before it was found.
TEST(GridSave, EveryCellIsCheckedBeforeTheDatabaseIsTouched) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    testsupport::DbCopy copy;
    Grid g = load(copy.path());
    g[1][kPopulacao] = "777";
    g[27][kArea] = "muita";
    testsupport::RawSql other(copy.path());
    // The expected message is built with shown(g, 27), so it does not depend on which unit row 27
    // holds.
    other.exec("begin exclusive; update CONSTANTE set valor=valor");
    EXPECT_EQ(saveError(copy.path(), g),
              "O valor \"muita\" da coluna Área de " + shown(g, 27) + " não é um número. Nada foi salvo.");
    other.exec("rollback");
}

TEST(GridSave, AnOpenReadingHandleDoesNotBlockTheSaveAndTwoSavesFollowEachOther) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    testsupport::DbCopy copy;
    // This handle stays open across both saves and afterwards reads "3". saveGrid needs no other
    // handle closed, and it leaves the file readable between saves.
    storage::Database mapHandle(copy.path());
    Grid g{headerRow()};
    loadGrid(mapHandle, g);
    g[kRowSP][kPopulacao] = "2";
    EXPECT_EQ(saveError(copy.path(), g), "");
    g[kRowSP][kPopulacao] = "3";
    EXPECT_EQ(saveError(copy.path(), g), "");
    EXPECT_EQ(mapHandle.query("select populacao from ESTADO where sigla='SP'").fieldText(0), "3");
}

TEST(GridSave, AMissingDatabaseFileIsAnOpenError) {
    testsupport::DbCopy copy;
    const Grid g = load(copy.path());
    // The file does not exist, and the message must start with "Failed to open database"; rfind at
    // position 0 is a starts-with test.
    const std::string error = saveError(copy.folder() + "nada.db", g);
    EXPECT_EQ(error.rfind("Failed to open database", 0), 0u) << error;
}

// The binding rule: integers when written without point or exponent, reals otherwise.
TEST(Figures, DecimalTextsAndTheirBinding) {
    // Examples: "+7" gives integer 7, blanks around a number are trimmed, and "5." and ".5" give
    // reals. "99999999999999999999" does not fit an int64, so it gives the real 1e20. Commas,
    // grouping, inner blanks, hex and "inf" give no value.
    struct Case {
        const char* text;
        std::optional<storage::Param> want;
    } cases[] = {
        {"100", storage::Param(std::int64_t{100})},
        {"-7", storage::Param(std::int64_t{-7})},
        {"+7", storage::Param(std::int64_t{7})},
        {" 42\t", storage::Param(std::int64_t{42})},
        {"12.5", storage::Param(12.5)},
        {"12.0", storage::Param(12.0)},
        {".5", storage::Param(0.5)},
        {"5.", storage::Param(5.0)},
        {"1e3", storage::Param(1000.0)},
        {"2.5E-1", storage::Param(0.25)},
        {"99999999999999999999", storage::Param(1e20)},
        {"", std::nullopt},
        {".", std::nullopt},
        {"12,5", std::nullopt},
        {"1.234.567", std::nullopt},
        {"1e", std::nullopt},
        {"abc", std::nullopt},
        {"1 2", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decimalParam(c.text), c.want);
    }
}

TEST(Figures, PibRoundedTo15SignificantDigits) {
    EXPECT_EQ(roundedParam(1234.567 * 1000), storage::Param(std::int64_t{1234567}));
    EXPECT_EQ(roundedParam(0.1 + 0.2), storage::Param(0.3));
    EXPECT_EQ(roundedParam(2719751231.0 * 1000), storage::Param(std::int64_t{2719751231000}));
    EXPECT_EQ(roundedParam(1234567.891), storage::Param(1234567.891));
    EXPECT_EQ(roundedParam(-12.5 * 1000), storage::Param(std::int64_t{-12500}));
    EXPECT_EQ(roundedParam(1e300), storage::Param(1e300));
}

} // namespace
