#pragma once
// Parties by the sigla typed in the editor: the exact match the save stores, and,
// for a sigla the database does not hold, the one party it was probably meant to be.

#include <optional>
#include <string>

namespace storage {
class Database;
}

namespace editor {

// The code of the party whose sigla (program text) is exactly `sigla`; nothing
// when the database holds none.
std::optional<long long> partyCode(storage::Database& db, const std::string& sigla);

// The sigla (program text) of the one party that `sigla` names when case, accents
// and surrounding blanks are ignored ("uniao" -> "UNIÃO"); nothing when no party
// or more than one matches.
std::optional<std::string> similarParty(storage::Database& db, const std::string& sigla);

} // namespace editor
