#pragma once
// Bringing the governors and the capitals' mayors up to date from a candidates
// file: what would change is worked out first, against the database, so the
// user sees it before anything is written; then it is stored all at once.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/TseSource.h"
#include "storage/HolderSource.h"

namespace storage {
class Database;
}

namespace editor::tse {

// One holder whose name or party changes.
struct Change {
    std::string uf; // the unit's sigla
    int unit = 0;   // ESTADO.codigo_estado
    Office office = Office::Governor;
    std::int64_t key = 0;  // POLITICO.codigo; 0: the unit has no such row yet, one is added
    std::int64_t city = 0; // a mayor's city key (POLITICO.codigo_cidade)
    QString oldName, oldSigla;
    QString newName, newSigla;
    int newParty = 0;
};

// A party the database lacks, added with the file's sigla and name.
struct NewParty {
    int number = 0;
    QString sigla, name;
};

struct Plan {
    std::vector<Change> changes; // in the editor's row order, the governor before the mayor
    std::vector<NewParty> parties;
    int sameGovernors = 0, sameMayors = 0;  // named by the file, and as the database has them
    bool governors = false, mayors = false; // the file names holders of that office
    storage::holdersource::Source source;
};

// What the file's holders change in the database `db` (read only). Throws
// FileError (the file's own faults, see pickHolders) and, naming the holder, for
// a name longer than storage::text::kNameChars, for a name or a new party's
// sigla or name with a character the database cannot keep, and for a party
// number outside 1 to 32767.
Plan planUpdate(storage::Database& db, const Candidates& file);

// Stores `plan` on a connection of its own on `dbPath`, in one transaction: the
// new parties, every change, the file as the source of each office it names,
// and the moment (storage/LastUpdate.h). The keys of the rows it adds are
// written into `plan` once stored. On any failure nothing is stored.
void storeUpdate(const std::string& dbPath, Plan& plan);

} // namespace editor::tse
