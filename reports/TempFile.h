#pragma once
// A page of the program's written into the temporary folder for the browser.

#include <string>

#include "platform/TempFolder.h"

namespace reports {

inline const char* const kCannotWrite = "Não foi possível imprimir em arquivo em html.";

// Writes `bytes` to the temporary folder, made ready first, as `fileName`,
// replacing an old file of that name. Empty text when it was written; otherwise
// the message for the user: kCannotWrite, followed on a line of its own by why the
// folder was not used when that was the reason.
std::string writeToTemp(const platform::folders::TempFolder& temp, const std::string& fileName,
                        const std::string& bytes);

} // namespace reports
