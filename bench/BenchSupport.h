#pragma once
// What the benchmarks share: a writable copy of the test database.

#include <QTemporaryDir>
#include <string>

namespace benchsupport {

// Copies the test database into `dir` as veluma.db, writable. Returns its path,
// or an empty text when the copy cannot be made.
std::string copyShippedDatabase(const QTemporaryDir& dir);

// One such copy for the whole run, made on first use; throws when it cannot be made.
const std::string& sharedDatabaseCopy();

} // namespace benchsupport
