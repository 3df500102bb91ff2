#pragma once
// The page "Fontes dos dados": where every figure of the database comes from
// (publisher, table, reference date, licence), in Portuguese, and how old the
// data in use are. Written into the temporary folder and opened in the browser
// from the information screen.

#include <QDateTime>
#include <span>
#include <string>

namespace reports {

inline constexpr const char* kSourcesFile = "Fontes_Veluma.html";

// What the page says of the data in use.
struct DataState {
    bool database = true; // a database was found
    QDateTime lastUpdate; // the last save or import; invalid: none recorded
};

// One kind of data of the database and where it comes from.
struct Source {
    const char* data;
    const char* publisher;
    const char* table;
    const char* reference; // the reference date
};

// The kinds of data, in the order of data/SOURCES.md.
std::span<const Source> sources();

// The sentence on the data in use: none found, as shipped, or the moment of the
// last save or import.
std::string dataStateLine(const DataState& state);

// The page as UTF-8 HTML.
std::string sourcesPage(const DataState& state);

} // namespace reports
