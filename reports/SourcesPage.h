#pragma once
// The page "Fontes dos dados": where every figure of the database comes from
// (publisher, table, reference date, licence), in Portuguese, and how old the
// data in use are. Written into the temporary folder and opened in the browser
// from the information screen.

#include <QDateTime>
#include <string>

namespace reports {

inline constexpr const char* kSourcesFile = "Fontes_Veluma.html";

// What the page says of the data in use.
struct DataState {
    bool database = true; // a database was found
    QDateTime lastUpdate; // the last save or import; invalid: none recorded
};

// The page as UTF-8 HTML.
std::string sourcesPage(const DataState& state);

} // namespace reports
