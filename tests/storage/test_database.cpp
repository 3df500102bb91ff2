/*
 * Tests storage::Database, Result and storage::Transaction against small SQLite files built in a
 * temporary folder. RawSql, a second raw connection, sets up tables, holds locks and checks what a
 * statement really left in the file. Most tests compare the exact English text of the thrown
 * storage::Error, captured by errorOf, so any change in message wording must be matched here.
 * Tests whose checks depend on float formatting set the locale with LocaleGuard for the queries
 * whose text they check.
 */
#include "storage/Database.h"
#include "storage/Transaction.h"

#include "tests/support/RawSql.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

using storage::Database;
using storage::Error;
using storage::kMaxValueBytes;
using storage::Result;
using testsupport::enUS;
using testsupport::LocaleGuard;
using testsupport::ptBR;
using testsupport::RawSql;
using namespace std::string_literals;

namespace {

// Counts by path through testsupport::valueSql, not through the Database under test, so it shows
// what is in the file; std::stoll throws if the returned text is not a number.
long long rowCount(const std::string& path, const std::string& table) {
    return std::stoll(testsupport::valueSql(path, "select count(*) from " + table));
}

// A small database in a temporary folder.
class DatabaseTest : public ::testing::Test {
protected:
    // A failed ASSERT here stops the test before any table exists; table T gets three rows, the
    // third name built with char(234), which SQLite stores as the UTF-8 bytes C3 AA checked later.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        RawSql(path(), RawSql::Mode::Create)
            .exec("create table T(id INTEGER PRIMARY KEY, nome TEXT, valor REAL);"
                  "insert into T values(1,'um',1.5),(2,'dois',2.5),(3,'tr' || char(234) || 's',3.5);");
    }
    // The file lives inside m_dir, which QTemporaryDir deletes with its contents when the fixture
    // is destroyed, so each test starts from the same three rows.
    std::string path() const { return m_dir.filePath("t.db").toStdString(); }
    std::string filePath(const char* name) const { return m_dir.filePath(name).toStdString(); }

    QTemporaryDir m_dir;
};

// Only storage::Error is caught; any other exception escapes and fails the test. Returning "<no
// error>" makes a missing throw show up as a readable mismatch.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const storage::Error& e) {
        return e.what();
    }
    return "<no error>";
}

TEST_F(DatabaseTest, OpenFailures) {
    // A missing file must fail rather than be created, so the open must not ask SQLite to create
    // files.
    const std::string missing = filePath("missing.db");
    EXPECT_EQ(errorOf([&] { Database db(missing); }),
              "Failed to open database \"" + missing + "\" : unable to open database file");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing))) << "open must never create a database";

    const std::string notDb = filePath("notes.db");
    {
        QFile f(QString::fromStdString(notDb));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    EXPECT_EQ(errorOf([&] { Database db(notDb); }),
              "Error executing SQL \"PRAGMA SYNCHRONOUS=NORMAL;\" : file is not a database");

    // A folder fails with the same text as a missing file.
    const std::string folder = m_dir.path().toStdString();
    EXPECT_EQ(errorOf([&] { Database db(folder); }),
              "Failed to open database \"" + folder + "\" : unable to open database file");
}

TEST_F(DatabaseTest, OpenAppliesBothSettings) {
    Database db(path());
    EXPECT_TRUE(db.isOpen());
    EXPECT_EQ(db.query("PRAGMA synchronous").fieldText(0), "1"); // NORMAL
    EXPECT_EQ(db.query("PRAGMA temp_store").fieldText(0), "2");  // MEMORY
}

TEST_F(DatabaseTest, StatementFailures) {
    Database db(path());
    struct Case {
        const char* what;
        std::function<void()> action;
        std::string text;
    };
    // Query failures read "Error executing SQL", execute failures "Error executing SQL statement";
    // empty or comment-only SQL compiles to no statement and gives a fixed text without the SQL.
    const std::vector<Case> cases = {
        {"syntax", [&] { db.query("selec 1"); },
         "Error executing SQL \"selec 1\" : near \"selec\": syntax error"},
        {"unknown table", [&] { db.execute("delete from NADA"); },
         "Error executing SQL \"delete from NADA\" : no such table: NADA"},
        {"empty query", [&] { db.query(""); }, "Could not prepare SQL statement"},
        {"empty execute", [&] { db.execute(""); }, "Could not prepare SQL statement"},
        {"only a comment", [&] { db.query("  -- nada\n;"); }, "Could not prepare SQL statement"},
        {"constraint", [&] { db.execute("insert into T(id,nome) values(1,'x')"); },
         "Error executing SQL statement \"insert into T(id,nome) values(1,'x')\" : UNIQUE constraint failed: "
         "T.id"},
        {"execute gives rows", [&] { db.execute("select 1"); },
         "Error executing SQL statement \"select 1\" : another row available"},
        {"step fails", [&] { db.query("select abs(-9223372036854775807 - 1)"); },
         "Could not retrieve data \"select abs(-9223372036854775807 - 1)\" : integer overflow"},
        {"too many parameters",
         [&] {
             // Two values for one placeholder: binding the second, index 2, is out of range.
             db.query("select ?", {std::int64_t{1}, std::int64_t{2}});
         },
         "Error executing SQL \"select ?\" : column index out of range"},
        {"commit outside", [&] { db.commit(); },
         "Error executing SQL statement \"COMMIT;\" : cannot commit - no transaction is active"},
    };
    // SCOPED_TRACE puts the case name on any failure reported inside this loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf(c.action), c.text);
    }
    // The handle stays usable after every one of them.
    EXPECT_EQ(db.query("select count(*) from T").fieldText(0), "3");
}

// While another connection holds an exclusive lock, a query fails at prepare with the fixed text
// and execute reports "database is locked"; after ROLLBACK the same handle reads all three rows
// again.
TEST_F(DatabaseTest, BusyDatabase) {
    Database db(path());
    RawSql other(path());
    other.exec("BEGIN EXCLUSIVE");
    EXPECT_EQ(errorOf([&] { db.query("select * from T"); }), "Could not prepare SQL statement");
    EXPECT_EQ(errorOf([&] { db.execute("delete from T"); }),
              "Error executing SQL statement \"delete from T\" : database is locked");
    other.exec("ROLLBACK");
    EXPECT_EQ(db.query("select count(*) from T").fieldText(0), "3");
}

// Rows are loaded up front, so rowCount is 3 before any step. next returns true while it moves,
// including the move from row 3 onto the end, and false only when already at the end.
TEST_F(DatabaseTest, WalkingAResult) {
    Database db(path());
    Result r = db.query("select id from T order by id");
    EXPECT_EQ(r.rowCount(), 3u);
    std::vector<std::string> seen;
    while (!r.atEnd()) {
        seen.push_back(r.fieldText(0));
        EXPECT_TRUE(r.next());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(r.next());
    EXPECT_EQ(errorOf([&] { r.fieldText(0); }), "Table is at End of File");

    // A result with no rows starts at the end, and reading any field there throws.
    Result empty = db.query("select id, nome from T where id=99");
    EXPECT_TRUE(empty.atEnd());
    EXPECT_FALSE(empty.next());
    EXPECT_EQ(errorOf([&] { empty.fieldText(0); }), "Table is at End of File");
}

// Names match case-insensitively against the result's column names, so the alias Apelido is found
// and the source name nome is not; numeric indexes outside 0..2, including -1, are reported with
// the number.
TEST_F(DatabaseTest, FieldIndex) {
    Database db(path());
    Result r = db.query("select id, nome as Apelido, valor from T");
    for (const char* name : {"apelido", "APELIDO", "Apelido", "aPeLiDo"})
        EXPECT_EQ(r.fieldIndex(name), 1) << name;
    EXPECT_EQ(r.fieldIndex("VALOR"), 2);
    EXPECT_EQ(r.fieldText("ID"), "1");
    EXPECT_EQ(errorOf([&] { r.fieldIndex("nome"); }), "Field not found in dataset: nome");
    EXPECT_EQ(errorOf([&] { r.fieldIndex("apelid"); }), "Field not found in dataset: apelid");
    EXPECT_EQ(errorOf([&] { r.fieldText(3); }), "Field not found in dataset: 3");
    EXPECT_EQ(errorOf([&] { r.fieldText(-1); }), "Field not found in dataset: -1");

    // On an empty result, name lookup throws a different text that names the field.
    Result empty = db.query("select id, nome from T where id=99");
    EXPECT_EQ(errorOf([&] { empty.fieldIndex("nome"); }), "Field nome Not found. Empty dataset");
}

// Column kinds come from the declared type, spelled exactly; expressions take the
// kind of their value in the first row.
TEST_F(DatabaseTest, TextOfEachColumnKind) {
    // Twelve columns, one per declared type, with a second row of NULLs except x, which has no
    // declared type.
    RawSql(path()).exec(
        "create table K(i INTEGER, b BOOLEAN, r REAL, f FLOAT, d DOUBLE, n NUMERIC, t TEXT,"
        "  v VARCHAR(10), it INT, lo double, bl BLOB, x);"
        "insert into K values(9007199254740993, 1, 1234.5, 0.25, -2.5, 7, '1234.5',"
        "  12, 3.5, 4.5, x'00FF41', 1);"
        "insert into K values(null, null, null, null, null, null, null, null, null, null, null, 2.5);"
        "create table E(p INTEGER, a REAL);");
    // The Portuguese locale makes a comma the decimal separator for float columns.
    LocaleGuard guard(ptBR());
    Database db(path());
    Result r = db.query("select * from K order by rowid");
    // Declared types are matched exactly: INTEGER and BOOLEAN read as integers, REAL, FLOAT,
    // DOUBLE and NUMERIC as floats, everything else as the stored text; 9007199254740993 is
    // 2^53+1, which a double cannot hold.
    const std::vector<std::pair<const char*, std::string>> first = {
        {"i", "9007199254740993"}, // 64-bit integer, not a double
        {"b", "1"},
        {"r", "1234,5"},
        {"f", "0,25"},
        {"d", "-2,5"},
        {"n", "7"},      // float column holding an integer
        {"t", "1234.5"}, // text is never reformatted
        {"v", "12"},
        {"it", "3.5"}, // INT is not one of the integer names: stored text
        {"lo", "4.5"}, // nor is "double" in lower case a float column
        {"bl", "\x00\xFF"
               "A"s}, // blob bytes, zero included
        {"x", "1"},
    };
    for (const auto& [name, text] : first)
        EXPECT_EQ(r.fieldText(name), text) << name;
    // In the second row every typed column holds NULL and reads as an empty string.
    ASSERT_TRUE(r.next());
    for (const auto& [name, text] : first) {
        if (std::string(name) == "x") continue;
        EXPECT_EQ(r.fieldText(name), "") << name << " holds NULL";
    }
    // x took the integer kind from its first value 1, so the 2.5 of the second row reads as "2".
    EXPECT_EQ(r.fieldText("x"), "2") << "the first row made x an integer column";

    struct Expr {
        std::string sql;
        std::string text;
    };
    // Floats print with at most 15 significant digits, so 0.1+0.2 shows as "0,3" and 1/3 as
    // fifteen threes; sums over the empty table E are NULL and read as "".
    const std::vector<Expr> exprs = {
        {"select sum(i) from K", "9007199254740993"},
        {"select sum(r) from K", "1234,5"},
        {"select 0.1+0.2", "0,3"},
        {"select 1.0/3", "0,333333333333333"},
        {"select 'a' || 'b'", "ab"},
        {"select x'4142'", "AB"},
        {"select sum(p) as p, sum(a) as a from E", ""},
    };
    for (const auto& e : exprs)
        EXPECT_EQ(db.query(e.sql).fieldText(0), e.text) << e.sql;
}

// valor 1.5 times 823 is 1234.5, so a computed float and a literal give the same text in each
// locale.
TEST_F(DatabaseTest, FloatTextFollowsTheLocale) {
    Database db(path());
    struct Case {
        QLocale locale;
        std::string text;
    };
    for (const auto& c : {Case{ptBR(), "1234,5"}, Case{enUS(), "1234.5"}}) {
        LocaleGuard guard(c.locale);
        EXPECT_EQ(db.query("select valor * 823 from T where id=1").fieldText(0), c.text);
        EXPECT_EQ(db.query("select 1234.5").fieldText(0), c.text);
    }
}

TEST_F(DatabaseTest, TextBytesComeBackUnchanged) {
    Database db(path());
    EXPECT_EQ(db.query("select nome from T where id=3").fieldText(0), "tr\xC3\xAAs");
}

// Parameters are bound, not spliced into the SQL, so quotes and semicolons in the text are stored
// as data.
TEST_F(DatabaseTest, BoundParametersAreStoredLiterally) {
    LocaleGuard guard(ptBR());
    Database db(path());
    const std::string nasty = "O'Brien\"; drop table T; --";
    // The integer is bound as 64 bits and comes back exact; 2.25 reads as "2,25" under the
    // Portuguese locale.
    db.execute("insert into T(id,nome,valor) values(?,?,?)", {std::int64_t{9007199254740993}, nasty, 2.25});
    Result r = db.query("select id, nome, valor from T where nome=?", {nasty});
    ASSERT_FALSE(r.atEnd());
    EXPECT_EQ(r.fieldText("id"), "9007199254740993");
    EXPECT_EQ(r.fieldText("nome"), nasty);
    EXPECT_EQ(r.fieldText("valor"), "2,25");
    EXPECT_EQ(rowCount(path(), "T"), 4);

    // Two UTF-8 bytes, a zero byte, then 'x': the value survives only if it is bound and read with
    // its length rather than as a C string.
    const std::string withZero = "\xC3\xA9"s + "\x00x"s;
    db.execute("update T set nome=? where id=?", {withZero, std::int64_t{1}});
    EXPECT_EQ(db.query("select nome from T where id=1").fieldText(0), withZero) << "bound and read by length";
}

TEST_F(DatabaseTest, Transactions) {
    Database db(path());
    db.beginTransaction();
    EXPECT_TRUE(db.inTransaction());
    // A second begin throws but leaves the open transaction in place.
    EXPECT_EQ(errorOf([&] { db.beginTransaction(); }), "Transaction already open");
    EXPECT_TRUE(db.inTransaction());
    db.execute("insert into T(id,nome) values(10,'dez')");
    db.commit();
    EXPECT_FALSE(db.inTransaction());
    // The count, read by path, reaches 4 only after the commit.
    EXPECT_EQ(rowCount(path(), "T"), 4);
}

// Closing with a transaction open rolls it back, so the delete never reaches the file.
TEST_F(DatabaseTest, CloseInsideATransactionRollsBack) {
    {
        Database db(path());
        db.beginTransaction();
        db.execute("delete from T");
        db.close();
        EXPECT_FALSE(db.isOpen());
        EXPECT_FALSE(db.inTransaction());
        db.close(); // a second close does nothing
        // After close, query and execute throw the bare text without the SQL.
        EXPECT_EQ(errorOf([&] { db.query("select 1"); }), "Error executing SQL");
        EXPECT_EQ(errorOf([&] { db.execute("select 1"); }), "Error executing SQL");
    }
    EXPECT_EQ(rowCount(path(), "T"), 3);
    {
        Database db(path());
        db.beginTransaction();
        db.execute("delete from T");
    } // the destructor closes the same way
    EXPECT_EQ(rowCount(path(), "T"), 3);
}

// The Result copies its rows, so the reader keeps no statement open and the writer's commit is not
// blocked; the copy keeps the old value.
TEST_F(DatabaseTest, LoadedResultsHoldNoLock) {
    Database reader(path());
    Result r = reader.query("select id, nome from T order by id");
    Database writer(path());
    writer.beginTransaction();
    writer.execute("update T set nome='outro'");
    writer.commit();
    EXPECT_EQ(r.fieldText("nome"), "um") << "the loaded rows are a copy";
    EXPECT_EQ(reader.query("select nome from T where id=1").fieldText(0), "outro");
}

// Runs queries on a copy of the shipped database to show it opens and has these tables and
// columns.
TEST(ShippedDatabase, OpensAndAnswersTheUnitQueries) {
    testsupport::DbCopy copy;
    Database db(copy.path());
    for (const char* sql :
         {"select * from ESTADO where codigo_estado=35",
          "select nome,codigo from CIDADE where codigo_estado=35 and importancia='C'",
          "select sigla,nome from PARTIDO where codigo=10", "select * from CONSTANTE where chave='OPCOES'"})
        EXPECT_NO_THROW(db.query(sql)) << sql;
}

} // namespace

namespace {

TEST(Transactions, RollbackUndoesAndClearsTheMark) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/r.db";
    RawSql(path, RawSql::Mode::Create).exec("create table T (v INTEGER); insert into T values (1);");
    storage::Database db(path);
    db.beginTransaction();
    db.execute("delete from T");
    db.rollback();
    EXPECT_FALSE(db.inTransaction());
    // The delete is undone and the count is read by its alias n.
    EXPECT_EQ(db.query("select count(*) as n from T").fieldText("n"), "1");
    // Succeeds only because rollback cleared the in-transaction mark.
    db.beginTransaction(); // no "Transaction already open"
    db.commit();
}

// The transaction class: rolls back unless committed, never throws on the way out.
TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted) {
    Database db(path());
    {
        storage::Transaction t(db);
        db.execute("delete from T");
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(rowCount(path(), "T"), 3);
    {
        storage::Transaction t(db);
        db.execute("delete from T where id=1");
        t.commit();
        EXPECT_TRUE(t.committed());
    }
    EXPECT_EQ(rowCount(path(), "T"), 2);
    // An error inside: the destructor undoes the work, and the error is the caller's.
    EXPECT_EQ(
        errorOf([&] {
            storage::Transaction t(db);
            db.execute("delete from T");
            // After the delete, the first insert of id 2 succeeds and the second breaks the UNIQUE
            // key; the destructor rolls back the delete too, so rows 2 and 3 remain.
            db.execute("insert into T values(2,'dup',0)");
            db.execute("insert into T values(2,'dup',0)");
            t.commit();
        }),
        "Error executing SQL statement \"insert into T values(2,'dup',0)\" : UNIQUE constraint failed: T.id");
    EXPECT_EQ(rowCount(path(), "T"), 2);
    EXPECT_FALSE(db.inTransaction());
}

// When SQLite has already undone the transaction itself (here an "or rollback"
// conflict; a full disk or an I/O error do the same), rolling back must not
// replace the real error with "no transaction is active".
TEST_F(DatabaseTest, ARollbackAfterSQLiteRolledBackKeepsTheRealError) {
    Database db(path());
    const std::string failing = "insert or rollback into T values(1,'dup',0)";
    const std::string real =
        "Error executing SQL statement \"" + failing + "\" : UNIQUE constraint failed: T.id";
    EXPECT_EQ(errorOf([&] {
                  storage::Transaction t(db);
                  db.execute("delete from T where id=3");
                  // "or rollback" makes SQLite end the transaction itself; the Transaction
                  // destructor must then neither throw nor hide this error.
                  db.execute(failing);
              }),
              real);
    // The delete of row 3 was undone with the rest of the transaction.
    EXPECT_EQ(rowCount(path(), "T"), 3);
    db.beginTransaction();
    EXPECT_EQ(errorOf([&] { db.execute(failing); }), real);
    // Rolling back when SQLite has already ended the transaction does not throw and clears the
    // mark.
    EXPECT_NO_THROW(db.rollback());
    EXPECT_FALSE(db.inTransaction());
    db.beginTransaction(); // the handle is usable again
    db.commit();
}

// A database someone sent: nothing stored in it runs on the program's statements.
TEST_F(DatabaseTest, NothingStoredInTheFileRunsOnTheProgramsStatements) {
    // Triggers, a view and a column named OPCOES are written through the raw connection, as a
    // received file could hold them.
    RawSql(path()).exec("create table CONSTANTE(chave TEXT, valor TEXT, OPCOES TEXT);"
                        "insert into CONSTANTE values('OPCOES','x','OPCOES'), ('outra','y','outra');"
                        "create table LOG(n INTEGER);"
                        "create trigger grow after update on CONSTANTE begin insert into LOG values(1); end;"
                        "create trigger again after insert on LOG begin insert into LOG values(2); end;"
                        "create view V as select * from CONSTANTE;");
    Database db(path());
    // A trigger does not fire.
    db.execute("update CONSTANTE set valor='z' where chave='OPCOES'");
    // The update would have inserted into LOG twice through the chained triggers; a count of 0
    // shows neither fired.
    EXPECT_EQ(RawSql(path()).value("select count(*) from LOG"), "0");
    // A view is not read.
    EXPECT_THROW(db.query("select * from V"), Error);
    // Double quotes name a column, never a string: with a column OPCOES the program's
    // single-quoted statement deletes only its row.
    EXPECT_THROW(db.query("select \"sem coluna\""), Error);
    // Of the two rows only the one whose chave is 'OPCOES' goes, so one remains.
    db.execute("delete from CONSTANTE where chave='OPCOES'");
    EXPECT_EQ(RawSql(path()).value("select count(*) from CONSTANTE"), "1");
    // The schema cannot be written through the connection.
    db.execute("PRAGMA writable_schema=ON");
    EXPECT_THROW(db.execute("update sqlite_master set sql='x' where name='LOG'"), Error);
    EXPECT_EQ(RawSql(path()).value("select count(*) from sqlite_master where name='LOG' and sql='x'"), "0");
}

// No value longer than the limit is read or written: refused with SQLite's own code.
TEST_F(DatabaseTest, AValueLongerThanTheLimitIsRefused) {
    // printf('%.*c', 70000, 'x') stores 70000 x's through the raw connection, which has no length
    // limit.
    RawSql(path()).exec("create table Big(t TEXT); insert into Big values(printf('%.*c', 70000, 'x'));");
    Database db(path());
    try {
        db.query("select t from Big");
        FAIL() << "read";
    } catch (const Error& e) {
        // The read throws only because 70000 bytes exceed kMaxValueBytes, and the code is SQLite's
        // SQLITE_TOOBIG.
        EXPECT_EQ(e.code(), SQLITE_TOOBIG) << e.what();
    }
    // One byte over the limit is refused; 100 under is stored, and its length reads back exactly.
    EXPECT_THROW(db.execute("insert into Big values(?)", {std::string(kMaxValueBytes + 1, 'y')}), Error);
    EXPECT_NO_THROW(db.execute("insert into Big values(?)", {std::string(kMaxValueBytes - 100, 'y')}));
    EXPECT_EQ(db.query("select length(t) from Big where rowid = 2").fieldText(0),
              std::to_string(kMaxValueBytes - 100));
}

} // namespace
