#pragma once
// Loading the editor's grid from the database, one unit after the other.

#include <string>

#include "editor/Grid.h"

namespace storage {
class Database;
}

namespace editor {

// Appends the rows of slots 1 to 27 to `grid`, which holds the header row. Each
// row is appended before it is filled, so when an error propagates (a storage
// error, or storage::numbers::ParseError for a PIB that is not a number) the
// rows read so far stay, the failing one partly filled.
void loadGrid(storage::Database& db, Grid& grid);

// One unit's row, appended to `grid` and filled from the database.
void loadRow(storage::Database& db, int code, Grid& grid);

// A stored PIB (in reais, regional number format) in thousands, in the general
// format with the regional decimal separator: "1234567" gives "1234,567" in Brazil.
std::string pibInThousands(const std::string& stored);

} // namespace editor
