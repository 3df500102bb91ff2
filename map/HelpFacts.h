#pragma once
// What the help page says of this copy of the program: where its data are kept,
// which file the figures import reads and whether the database shipped with the
// program is there to start again from.

#include "platform/Folders_Fun.h"
#include "reports/HelpPage.h"

namespace map::help {

// The facts for the folders set up at start and the data state read just now.
reports::HelpFacts facts(const platform::folders::Folders& folders, const reports::DataState& data);

} // namespace map::help
