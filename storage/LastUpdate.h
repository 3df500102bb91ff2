#pragma once
// When the data were last saved by the editor or imported: kept in CONSTANTE
// under its own key, beside the screen options, so that the program can tell
// how old its figures are.

#include <QDateTime>

namespace storage {

class Database;

namespace lastupdate {

inline constexpr const char* kKey = "ATUALIZADO";

// Records `when` (kept as ISO 8601 text, to the second) as the last save or
// import; meant to run inside the transaction of that save or import.
void record(Database& db, const QDateTime& when);

// The moment recorded; an invalid one when none is (the data as shipped) or the
// text is not a moment.
QDateTime read(Database& db);

} // namespace lastupdate
} // namespace storage
