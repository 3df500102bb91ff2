#pragma once
// What the benchmarks share: a writable copy of the test database, and the
// settings every connection of the program makes, for the bare-SQLite yardsticks.

#include <QTemporaryDir>
#include <string>

struct sqlite3;

namespace benchsupport {

// Copies the test database into `dir` as veluma.db, writable. Returns its path,
// or an empty text when the copy cannot be made.
std::string copyShippedDatabase(const QTemporaryDir& dir);

// One such copy for the whole run, made on first use; throws when it cannot be made.
const std::string& sharedDatabaseCopy();

// The defensive settings and the length limit the storage layer gives each
// connection, made on a bare one, so a yardstick does the same work.
void defendBare(sqlite3* db);

} // namespace benchsupport
