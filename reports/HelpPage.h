#pragma once
// The help page "Veluma <version> — ajuda": the version, how old the data are,
// every key and mode of the screens in Portuguese, how to update the figures,
// where the data are kept and how to start again from the data shipped with the
// program. Written into the temporary folder and opened in the browser by key 5
// and the menu's version button.

#include <string>

#include "reports/SourcesPage.h"

namespace reports {

inline constexpr const char* kHelpFile = "Ajuda_Veluma.html";

// What the page says of this copy of the program and its data.
struct HelpFacts {
    DataState data;
    std::string dataFolder;     // where the database is kept
    std::string database;       // the database in use
    std::string pristine;       // where the database shipped with the program lies, or would lie
    bool pristineFound = false; // a shipped database is there: deleting the database brings it back
    std::string programFolder;  // the executable's folder
    std::string figuresFile;    // the file the figures import reads
    std::string tempFolder;     // where the program's pages and printouts go
};

// The page as UTF-8 HTML.
std::string helpPage(const HelpFacts& facts);

} // namespace reports
