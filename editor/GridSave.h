#pragma once
// Saving the editor's grid: every unit row, edited or not, in one transaction on a
// connection of its own.

#include <stdexcept>
#include <string>

#include "editor/Grid.h"

namespace storage {
class Database;
}

namespace editor {

// A cell the save cannot store; what() is the message for the user (UTF-8).
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens a connection of its own on `dbPath` and, in one transaction, writes rows 1
// to the last of `grid`: the unit's PIB, population and area by its sigla, then the
// governor's and the mayor's name and party by their keys, and the moment of the
// save (storage/LastUpdate.h). Every value is bound.
// On any failure (SaveError, storage::Error) nothing of the save is stored.
void saveGrid(const std::string& dbPath, const Grid& grid);

// The statements of one row, on an open connection inside a transaction.
void saveRow(storage::Database& db, const Grid& grid, std::size_t row);

// The code of the party whose sigla (program text) is `sigla`, looked up as the
// database stores it (UTF-8); 0 when there is none.
long long BuscarCodigoPartido(storage::Database& db, const std::string& sigla);

} // namespace editor
