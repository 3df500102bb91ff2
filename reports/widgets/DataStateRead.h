#pragma once
// How old the data in use are, as the program's pages tell it.

#include <string>

#include "reports/SourcesPage.h"

class QWidget;

namespace reports {

// Whether the database at `dbPath` is there, and the moment of its last save or
// import read through a handle of its own. A read that fails is shown by `owner`
// in the standard error box and leaves the moment unknown.
DataState readDataState(QWidget* owner, const std::string& dbPath);

} // namespace reports
