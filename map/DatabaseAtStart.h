#pragma once
// The database as the map screen finds it at start: provided on a first run,
// opened and checked. It shows nothing: what it finds is told to the user
// afterwards, in order (messages).

#include <memory>
#include <string>
#include <vector>

#include "platform/Folders_Fun.h"
#include "storage/Database.h"

namespace map::startdb {

struct Found {
    std::string provideError;              // the first run's copy failed: why
    bool present = false;                  // a database file is there
    std::unique_ptr<storage::Database> db; // open and sound; null otherwise
    std::string problem;                   // why a present file cannot be used
    bool readOnly = false;                 // the sound file can only be read
};

// Provides the shipped database where the user has none yet, then opens and
// checks the file. Never throws.
Found open(const platform::folders::Folders& folders);

inline const char* const kMissingDb =
    "O banco de dados \"Veluma.db\" não foi encontrado na pasta do programa.\n"
    "O programa vai funcionar parcialmente.";
inline const char* const kUnusableDb = "O banco de dados \"Veluma.db\" não pode ser usado:\n%1\n"
                                       "O programa vai funcionar parcialmente.";
inline const char* const kReadOnlyDb =
    "O banco de dados \"Veluma.db\" só pode ser lido: as opções da tela não serão "
    "gravadas ao sair, e os dados editados não poderão ser salvos.";

struct Message {
    enum class Kind { Error, Warning, Information };
    Kind kind;
    std::string text;
};

// What the user is told about what was found, in order: a first-run copy that
// failed (its reason, an error), then a file that cannot be used (an error, with
// why), a sound one that can only be read (a warning) or none at all (a notice).
std::vector<Message> messages(const Found& found);

} // namespace map::startdb
