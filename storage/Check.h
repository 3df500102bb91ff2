#pragma once
// Whether an opened database can serve the program: SQLite finds the file sound,
// the tables the program reads are there with their columns, numbers declared as
// numbers and texts as texts, and nothing in it would run or be worked out on the
// program's reads and writes: no trigger, no view, no generated column, no value
// longer than the connection's limit.

#include <string>

namespace storage {

class Database;

// The tables every screen relies on.
inline constexpr const char* kTables[] = {"ESTADO", "CIDADE", "POLITICO", "PARTIDO", "CARGO", "CONSTANTE"};

// Why the database cannot be used, in Portuguese for the user (UTF-8), or an empty
// text when it can. Reads only.
std::string unusableReason(Database& db);

} // namespace storage
