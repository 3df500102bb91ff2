#pragma once
// Where the governors and the capitals' mayors were last brought up to date from:
// the electoral court's candidates file, its generation date and the election's
// year, kept in CONSTANTE under a key for each office, so the sources page can
// name them.

#include <optional>
#include <string>

namespace storage {

class Database;

namespace holdersource {

enum class Office { Governors, Mayors };

inline constexpr const char* kGovernorsKey = "FONTE_GOVERNADORES";
inline constexpr const char* kMayorsKey = "FONTE_PREFEITOS";

// Database text (UTF-8).
struct Source {
    std::string year;      // the election's, as the file writes it
    std::string generated; // the file's generation date, as it writes it (DT_GERACAO)
    std::string file;      // the name of the file the user picked, without its folder
    bool operator==(const Source&) const = default;
};

// Replaces the office's record; meant to run inside the transaction of the update.
void record(Database& db, Office office, const Source& source);

// The office's record; nothing when none is kept (the data as shipped).
std::optional<Source> read(Database& db, Office office);

} // namespace holdersource
} // namespace storage
