#pragma once
// The database as the map screen finds it at start: provided on a first run,
// opened and checked. It shows nothing: what it finds is told to the user
// afterwards, in order.

#include <memory>
#include <string>

#include "platform/Folders_Fun.h"
#include "storage/Database.h"

namespace map::startdb {

struct Found {
    std::string provideError;              // the first run's copy failed: why
    bool present = false;                  // a database file is there
    std::unique_ptr<storage::Database> db; // open and sound; null otherwise
    std::string problem;                   // why a present file cannot be used
};

// Provides the shipped database where the user has none yet, then opens and
// checks the file. Never throws.
Found open(const platform::folders::Folders& folders);

} // namespace map::startdb
