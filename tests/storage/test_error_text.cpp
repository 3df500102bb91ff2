// What the user reads of an error: a Portuguese sentence first for the storage
// layer's English texts, naming the file where it is known.
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>

#include "storage/Database.h"
#include "storage/ErrorText.h"
#include "tests/support/RawSql.h"
#include "tests/support/TestSupport.h"

namespace {

// Each case builds an Error from its English text, the file and SQLite's code; forUser puts a
// Portuguese sentence picked by the code, naming the file in quotes when one is known, then the
// English text in parentheses.
TEST(ErrorText, StorageErrorsGetAPortugueseSentenceFirst) {
    const struct {
        storage::Error error;
        std::string shown;
    } cases[] = {
        {storage::Error("Failed to open database \"/usr/bin/veluma.db\" : unable to open database file",
                        "/usr/bin/veluma.db", SQLITE_CANTOPEN),
         "Não foi possível abrir o banco de dados \"/usr/bin/veluma.db\".\n"
         "(Failed to open database \"/usr/bin/veluma.db\" : unable to open database file)"},
        {storage::Error(
             "Error executing SQL statement \"update ESTADO set area=?\" : attempt to write a readonly "
             "database",
             "/home/ana/veluma.db", SQLITE_READONLY),
         "Não foi possível gravar no banco de dados \"/home/ana/veluma.db\": ele só pode ser lido.\n"
         "(Error executing SQL statement \"update ESTADO set area=?\" : attempt to write a readonly "
         "database)"},
        {storage::Error("Error executing SQL statement \"COMMIT;\" : database or disk is full",
                        "/home/ana/veluma.db", SQLITE_FULL),
         "Não foi possível gravar no banco de dados \"/home/ana/veluma.db\": o disco está cheio.\n"
         "(Error executing SQL statement \"COMMIT;\" : database or disk is full)"},
        {storage::Error("Error executing SQL statement \"x\" : disk I/O error", "/tmp/v.db",
                        SQLITE_IOERR_WRITE),
         "Não foi possível ler ou gravar o banco de dados \"/tmp/v.db\".\n"
         "(Error executing SQL statement \"x\" : disk I/O error)"},
        {storage::Error("Table is at End of File"),
         "Não foi possível ler ou gravar o banco de dados.\n(Table is at End of File)"},
        // A database held by another program says so, busy or locked, by its code.
        {storage::Error("Could not prepare SQL statement", "/tmp/veluma.db", SQLITE_BUSY),
         "O banco de dados está em uso por outro programa neste momento. Tente de novo em instantes.\n"
         "(Could not prepare SQL statement)"},
        {storage::Error("Error executing SQL \"y\" : database table is locked", "/tmp/veluma.db",
                        SQLITE_LOCKED_SHAREDCACHE),
         "O banco de dados está em uso por outro programa neste momento. Tente de novo em instantes.\n"
         "(Error executing SQL \"y\" : database table is locked)"},
        // The words alone decide nothing.
        {storage::Error("Could not prepare SQL statement", "/tmp/veluma.db"),
         "Não foi possível ler ou gravar o banco de dados \"/tmp/veluma.db\".\n(Could not prepare SQL "
         "statement)"},
    };
    // Extended codes such as SQLITE_IOERR_WRITE and SQLITE_LOCKED_SHAREDCACHE get the sentence of
    // their primary kind.
    for (const auto& c : cases)
        EXPECT_EQ(storage::forUser(c.error), c.shown);
}

// The codes come from SQLite as it fails: a database that may only be read, and
// one that another connection holds.
storage::Error failure(const std::function<void()>& action) {
    // The caught Error is returned by value so its code and file can be checked after the database
    // is gone.
    try {
        action();
    } catch (const storage::Error& e) {
        return e;
    }
    // ADD_FAILURE marks the test failed but lets the caller's checks run on Error("none").
    ADD_FAILURE() << "no storage error";
    return storage::Error("none");
}

TEST(ErrorText, TheCodesOfRealFailures) {
    testsupport::DbCopy copy;
    {
        storage::Database db(copy.path());
        // query_only lets reads through but makes any write fail with SQLITE_READONLY.
        db.execute("PRAGMA query_only=1");
        const storage::Error e = failure([&] { db.execute("update ESTADO set area=1"); });
        EXPECT_EQ(e.code(), SQLITE_READONLY);
        EXPECT_EQ(e.file(), copy.path());
        EXPECT_FALSE(storage::isBusy(e));
    }
    {
        storage::Database db(copy.path());
        const testsupport::RawSql other(copy.path());
        // The exclusive lock of the second connection makes even a read on db fail with
        // SQLITE_BUSY.
        other.exec("BEGIN EXCLUSIVE");
        const storage::Error e = failure([&] { (void)db.query("select count(*) from ESTADO"); });
        EXPECT_EQ(e.code(), SQLITE_BUSY);
        EXPECT_TRUE(storage::isBusy(e));
        other.exec("ROLLBACK");
    }
    {
        // The missing file gives SQLITE_CANTOPEN from the constructor itself.
        const storage::Error e = failure([&] { storage::Database db(copy.folder() + "missing.db"); });
        EXPECT_EQ(e.code(), SQLITE_CANTOPEN);
    }
}

TEST(ErrorText, TheProgramsOwnErrorsStandAsTheyAre) {
    // An exception that is not a storage::Error comes back as its own text, with no sentence
    // added.
    const std::runtime_error own("O valor \"abc\" da coluna Área de Acre não é um número.");
    EXPECT_EQ(storage::forUser(own), own.what());
}

} // namespace
