#pragma once
// Whether an opened database can serve the program: SQLite finds the file sound,
// and the tables the program reads are there.

#include <string>

namespace storage {

class Database;

// The tables every screen relies on.
inline constexpr const char* kTables[] = {"ESTADO", "CIDADE", "POLITICO", "PARTIDO", "CARGO", "CONSTANTE"};

// Why the database cannot be used, in Portuguese for the user (UTF-8), or an empty
// text when it can. Reads only.
std::string unusableReason(Database& db);

} // namespace storage
