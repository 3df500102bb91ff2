#pragma once
// What a unit of the map is called and how it is described where it is not seen
// (a screen reader): its name from the database, its figures with their units.

#include <QString>

namespace storage {
class Database;
}

namespace map::unitdata {

// "São Paulo (SP)": the unit's ESTADO name and sigla. Without a database (null),
// without the unit's row or without a name there, or when the database cannot be
// read, the sigla the program knows ("SP"). Never throws.
QString unitName(storage::Database* db, int slot);

// The unit's stored figures in words (figuresText); empty without a database or
// when the figures cannot be read. Never throws.
QString unitDescription(storage::Database* db, int slot);

} // namespace map::unitdata
