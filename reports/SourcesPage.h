#pragma once
// The page "Fontes dos dados": where every figure of the database comes from
// (publisher, table, reference date, licence), in Portuguese, and how old the
// data in use are. Written into the temporary folder and opened in the browser
// from the information screen.

#include <QDateTime>
#include <optional>
#include <span>
#include <string>

#include "storage/HolderSource.h"

namespace reports {

inline constexpr const char* kSourcesFile = "Fontes_Veluma.html";

// What the page says of the data in use.
struct DataState {
    bool database = true; // a database was found
    QDateTime lastUpdate; // the last save or import; invalid: none recorded
    // The electoral court's file the governors and the mayors were last brought up
    // to date from; none: they are as shipped (or as typed into the editor).
    std::optional<storage::holdersource::Source> governorsFile, mayorsFile;
};

// One kind of data of the database and where it comes from.
struct Source {
    const char* data;
    const char* publisher;
    const char* table;
    const char* reference; // the reference date
};

// The kinds of data, in the order of data/SOURCES.md, as shipped.
std::span<const Source> sources();

// The table and the reference of the governors' or the mayors' row when they
// were brought up to date from the court's file `f` (UTF-8).
std::string holdersTable(const storage::holdersource::Source& f, bool governors);
std::string holdersReference(const storage::holdersource::Source& f);

// The sentence on the data in use: none found, as shipped, or the moment of the
// last save or import.
std::string dataStateLine(const DataState& state);

// The page as UTF-8 HTML.
std::string sourcesPage(const DataState& state);

} // namespace reports
