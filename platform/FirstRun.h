#pragma once
// First run of an installed copy.
//
// An installed program keeps a pristine database beside its executable's tree
// (<prefix>/share/veluma/veluma.db for <prefix>/bin/veluma). Its program folder
// is not writable, so the data folder is the user's application-data folder,
// which holds nothing on the first start. The pristine copy is then copied there
// before the database is opened. A veluma.db already in the data folder is the
// user's own and is never replaced.

#include <string>

#include "platform/Folders_Fun.h"

namespace platform::firstrun {

// Where an installed copy keeps its pristine database, for the executable's
// folder `programFolder` (ending with '/'): <programFolder>../share/veluma/veluma.db,
// without the "..".
std::string pristinePath(const std::string& programFolder);

enum class Outcome {
    AlreadyThere, // the data folder holds a veluma.db: left as it is
    NoPristine,   // nothing to copy from: the program starts without data
    Copied,       // the pristine database is now in the data folder
    Failed,       // the copy could not be made; nothing was left in the data folder
};

struct Result {
    Outcome outcome;
    std::string message; // with Failed: what went wrong, for the user
};

// Copies `pristine` to `target` unless `target` exists. The bytes go to a
// temporary file in the target's folder first, are flushed to the disk, and the
// file takes the target's name only when complete, and only if no file has taken
// that name meanwhile: an interrupted copy never leaves a half database under
// the target's name, and a user's file is never overwritten.
Result copyWhenMissing(const std::string& pristine, const std::string& target);

// The copy for the program's folders: the pristine database of the program
// folder into the database path. Returns the text to show the user when the copy
// failed, and empty text otherwise.
std::string provideDatabase(const platform::folders::Folders& folders);

} // namespace platform::firstrun
