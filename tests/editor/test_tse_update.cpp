// The holders from a candidates file against a copy of the shipped database:
// what changes, what stays, the parties it adds and the rows it adds for a unit
// without one; stored all at once, with the file as the source and the moment;
// refused whole for a name or a party the database cannot keep; and the texts
// of the list shown first.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "editor/TsePreview.h"
#include "editor/TseSource.h"
#include "editor/TseUpdate.h"
#include "storage/Database.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/TseFixture.h"
#include "tests/support/RawSql.h"
#include "tests/support/TestSupport.h"

namespace {

using tsetest::candidate;

// The file: one governor and one mayor as the shipped database has them, two
// governors and a mayor who change, one of them in a party the database lacks.
const std::vector<tsetest::Row> kFile = {
    candidate("AM", 3, "AMAZONAS", "WILSON LIMA", 44, "UNIÃO"),
    candidate("SP", 3, "SÃO PAULO", "FULANO DE TAL", 10, "REPUBLICANOS", 2),
    [] {
        tsetest::Row r = candidate("RJ", 3, "RIO DE JANEIRO", "CICLANO NOVO", 99, "PNV");
        r["NM_PARTIDO"] = "PARTIDO NOVO DO VELHO";
        return r;
    }(),
    candidate("PA", 11, "BELÉM", "IGOR NORMANDO", 15, "MDB"),
    candidate("MA", 11, "SAO LUIS", "BELTRANA DA SILVA", 40, "PSB"),
};

class TseUpdate : public ::testing::Test {
protected:
    editor::tse::Candidates read(const std::vector<tsetest::Row>& rows,
                                 tsetest::Encoding e = tsetest::Encoding::Latin1) {
        const QString path = dir.filePath(QStringLiteral("c.csv"));
        tsetest::writeFile(path, tsetest::csv(tsetest::k2022, rows, e));
        return editor::tse::readCandidates(path);
    }
    editor::tse::Plan plan(const std::vector<tsetest::Row>& rows) {
        storage::Database db(copy.path());
        return editor::tse::planUpdate(db, read(rows));
    }
    std::string constant(const std::string& key) const {
        return testsupport::valueSql(copy.path(), "select valor from CONSTANTE where chave='" + key + "'");
    }

    QTemporaryDir dir;
    testsupport::DbCopy copy;
};

TEST_F(TseUpdate, TheListShowsEveryChangeAndCountsWhatStays) {
    const editor::tse::Plan p = plan(kFile);
    EXPECT_EQ(editor::tse::previewHeading(p), "Arquivo \"c.csv\" (eleição de 2026, gerado em 30/10/2026):");
    // In the editor's row order: MA (row 11), SP (21), RJ (23); then the new party.
    EXPECT_EQ(
        editor::tse::previewLines(p),
        QStringList({"MA — Prefeito: Eduardo Braide (PSD) → Beltrana da Silva (PSB)",
                     "SP — Governador: Tarcísio de Freitas (REPUBLICANOS) → Fulano de Tal (REPUBLICANOS)",
                     "RJ — Governador: Cláudio Castro (PL) → Ciclano Novo (PNV)",
                     "Partido novo: 99 — PNV (Partido Novo do Velho)"}));
    EXPECT_EQ(editor::tse::sameLine(p), "Continuam os mesmos: 1 governador e 1 prefeito.");
}

TEST_F(TseUpdate, StoredAllAtOnceWithTheFileAsSource) {
    editor::tse::Plan p = plan(kFile);
    // What the update must come to, made by hand on a second copy.
    testsupport::DbCopy expected;
    expected.exec("update POLITICO set nome='Fulano de Tal' where codigo=20;"
                  "update POLITICO set nome='Ciclano Novo', codigo_partido=99 where codigo=19;"
                  "update POLITICO set nome='Beltrana da Silva', codigo_partido=40 where codigo=35;"
                  "insert into PARTIDO values (99, 'PNV', 'Partido Novo do Velho');");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    editor::tse::storeUpdate(copy.path(), p);
    EXPECT_EQ(editortest::snapshot(copy.path()), editortest::snapshot(expected.path()));
    EXPECT_EQ(constant("FONTE_GOVERNADORES"), "2026\n30/10/2026\nc.csv");
    EXPECT_EQ(constant("FONTE_PREFEITOS"), "2026\n30/10/2026\nc.csv");
    const QDateTime at = QDateTime::fromString(QString::fromStdString(constant("ATUALIZADO")), Qt::ISODate);
    EXPECT_TRUE(at.isValid() && at >= before.addSecs(-1)) << constant("ATUALIZADO");
    // The same file again changes nothing more.
    const editor::tse::Plan again = plan(kFile);
    EXPECT_EQ(editor::tse::previewLines(again), QStringList{"Nenhuma mudança."});
    EXPECT_EQ(editor::tse::sameLine(again), "Continuam os mesmos: 3 governadores e 2 prefeitos.");
}

TEST_F(TseUpdate, AUnitWithoutAHoldersRowGetsOne) {
    copy.exec("delete from POLITICO where codigo in (20, 35)");
    editor::tse::Plan p = plan({candidate("SP", 3, "SÃO PAULO", "FULANO DE TAL", 10, "REPUBLICANOS"),
                                candidate("MA", 11, "SÃO LUÍS", "BELTRANA DA SILVA", 40, "PSB")});
    EXPECT_EQ(editor::tse::previewLines(p),
              QStringList({"MA — Prefeito: (nenhum) → Beltrana da Silva (PSB)",
                           "SP — Governador: (nenhum) → Fulano de Tal (REPUBLICANOS)"}));
    editor::tse::storeUpdate(copy.path(), p);
    const testsupport::RawSql db(copy.path(), testsupport::RawSql::Mode::ReadOnly);
    const std::vector<testsupport::Row> added = {{"54", "Beltrana da Silva", "40", "3", "21", "11300"},
                                                 {"55", "Fulano de Tal", "10", "2", "35", ""}};
    EXPECT_EQ(db.rows("select codigo, nome, codigo_partido, codigo_cargo, codigo_estado, codigo_cidade "
                      "from POLITICO where codigo > 53 order by codigo"),
              added);
    EXPECT_EQ(db.value("select count(*) from POLITICO where codigo_cidade is null and codigo = 55"), "1");
    // The keys of the rows added, for the editor's grid.
    ASSERT_EQ(p.changes.size(), 2u);
    EXPECT_EQ(p.changes[0].key, 54);
    EXPECT_EQ(p.changes[1].key, 55);
}

TEST_F(TseUpdate, AFailureHalfWayStoresNothing) {
    const std::string shipped = editortest::snapshot(copy.path());
    const struct {
        const char* name;
        const char* before; // run before the list is made
        const char* after;  // run after it was made, before it is stored
    } cases[] = {
        // Another program adds the party meanwhile: the first statement fails.
        {"a party added meanwhile", "", "insert into PARTIDO values (99, 'X', 'X')"},
        // The RJ governor has no row, and no key is left for a new one: the last change fails,
        // after the others were written.
        {"no key left",
         "delete from POLITICO where codigo = 19; update POLITICO set codigo = 32767 where codigo = 53", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::DbCopy fresh;
        if (*c.before) fresh.exec(c.before);
        storage::Database db(fresh.path());
        editor::tse::Plan p = editor::tse::planUpdate(db, read(kFile));
        db.close();
        if (*c.after) fresh.exec(c.after);
        const std::string before = editortest::snapshot(fresh.path());
        EXPECT_ANY_THROW(editor::tse::storeUpdate(fresh.path(), p));
        EXPECT_EQ(editortest::snapshot(fresh.path()), before);
        EXPECT_EQ(testsupport::valueSql(fresh.path(),
                                        "select count(*) from CONSTANTE where chave in "
                                        "('ATUALIZADO','FONTE_GOVERNADORES','FONTE_PREFEITOS')"),
                  "0");
    }
    EXPECT_EQ(editortest::snapshot(copy.path()), shipped);
}

TEST_F(TseUpdate, WhatTheDatabaseCannotKeepIsRefusedWhole) {
    const std::string longName(81, 'A');
    tsetest::Row badPartyName = candidate("RJ", 3, "RIO DE JANEIRO", "ANA", 98, "PNX");
    badPartyName["NM_PARTIDO"] = "PARTIDO “NOVO”";
    const struct {
        const char* name;
        tsetest::Row row;
        const char* says;
    } cases[] = {
        {"a name of 81 characters", candidate("AC", 3, "ACRE", longName, 11, "PP"),
         "…\" do governador de AC (linha 2 do arquivo \"c.csv\") tem 81 caracteres; o programa guarda nomes "
         "de "
         "até 80. Nada foi gravado."},
        {"a character beyond Latin-1", candidate("AC", 3, "ACRE", "ŒDIPO REI", 11, "PP"),
         "O nome \"Œdipo Rei\" do governador de AC (linha 2 do arquivo \"c.csv\") tem o caractere \"Œ\", que "
         "o "
         "banco de dados não guarda. Nada foi gravado."},
        {"a control character",
         candidate("PA", 11, "BELÉM",
                   "AN\xC2\x85"
                   "A",
                   15, "MDB"),
         "do prefeito da capital de PA (linha 2 do arquivo \"c.csv\") tem o caractere"},
        {"party number 0", candidate("AC", 3, "ACRE", "ANA", 0, "X"),
         "tem o número de partido 0, fora do intervalo de 1 a 32767. Nada foi gravado."},
        {"party number 40000", candidate("AC", 3, "ACRE", "ANA", 40000, "X"),
         "tem o número de partido 40000, fora do intervalo"},
        {"a new party without a sigla", candidate("AC", 3, "ACRE", "ANA", 97, ""),
         "O partido de número 97 do governador de AC (linha 2 do arquivo \"c.csv\") não tem sigla"},
        {"a new party's name", badPartyName, "O partido \"PARTIDO “NOVO”\" do governador de RJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            storage::Database db(copy.path());
            editor::tse::planUpdate(db, read({c.row}, tsetest::Encoding::Utf8WithMark));
            ADD_FAILURE() << "planned";
        } catch (const editor::tse::FileError& e) {
            // Messages name the file by its path.
            const QString says = QString::fromUtf8(c.says).replace(
                QStringLiteral("\"c.csv\""), "\"" + dir.filePath(QStringLiteral("c.csv")) + "\"");
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(says)) << e.what();
        }
    }
}

TEST(TsePreview, TheLineOnWhatStaysNamesTheOfficesTheFileHolds) {
    const struct {
        bool governors, mayors;
        int sameGovernors, sameMayors;
        const char* line;
    } cases[] = {
        {true, false, 0, 0, "Continuam os mesmos: nenhum governador."},
        {true, false, 27, 0, "Continuam os mesmos: 27 governadores."},
        {false, true, 0, 1, "Continuam os mesmos: 1 prefeito."},
        {true, true, 1, 0, "Continuam os mesmos: 1 governador e nenhum prefeito."},
        {true, true, 2, 26, "Continuam os mesmos: 2 governadores e 26 prefeitos."},
    };
    for (const auto& c : cases) {
        editor::tse::Plan p;
        p.governors = c.governors;
        p.mayors = c.mayors;
        p.sameGovernors = c.sameGovernors;
        p.sameMayors = c.sameMayors;
        EXPECT_EQ(editor::tse::sameLine(p), QString::fromUtf8(c.line));
    }
}

} // namespace
