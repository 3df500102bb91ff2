#pragma once
// The office and party pick lists of the vote-list screen, read from the database.

#include <string>
#include <vector>

namespace storage {
class Database;
}

namespace votes::picklists {

// One item per office, in key order: its name, trimmed, decoded from UTF-8, and
// capped (storage::text::capped) at the width of a list file's office field.
std::vector<std::string> offices(storage::Database& db);
// One item per party, in key order: the sigla decoded from UTF-8, " - ", and the
// name trimmed and decoded, capped at the width of a list file's party field.
std::vector<std::string> parties(storage::Database& db);

} // namespace votes::picklists
