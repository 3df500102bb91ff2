#pragma once
// The folder set-up of the program's start, with its message: an application-data
// folder that cannot be made is told in a message box (no window stands yet).

#include <string>

#include "platform/Folders_Fun.h"

namespace platform::folders {

// setUp for the product "Veluma" and the executable's folder `programFolder`.
Folders setUpAtStart(const std::string& programFolder);

} // namespace platform::folders
