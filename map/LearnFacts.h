#pragma once
// What the learning mode asks about, read from the database as it stands: each
// unit's ESTADO name and its capital (the CIDADE marked "C"), as the data panel
// reads them, so an edited or imported capital is asked as edited.

#include "map/LearnQuestion.h"

namespace storage {
class Database;
}

namespace map::learn {

// The 27 units with their regions (the program's own), names and capitals. A unit
// without a name in ESTADO is called by its sigla; one without a capital keeps
// an empty capital, and so is left out of the capital questions. Storage errors
// propagate.
Facts readFacts(storage::Database& db);

} // namespace map::learn
