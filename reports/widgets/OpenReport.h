#pragma once
// Writes an HTML list report to the temporary folder and has the desktop open it.

#include <string>

#include "platform/TempFolder.h"
#include "reports/HtmlReport.h"
#include "reports/TempFile.h"

class QWidget;

namespace reports {

// Shows the busy pointer, writes the document dated today to the temporary folder
// as the report's file name (replacing an old one) and opens it with the desktop's
// handler. When the file cannot be written, `owner` shows kCannotWrite (and why,
// when the folder could not be used) and any old file stays as it was. The normal
// pointer comes back in every case.
void writeAndOpen(QWidget* owner, const ListReport& report, const platform::folders::TempFolder& temp);

// The same for a page of the program's own: `bytes` written to the temporary
// folder as `fileName` and opened.
void writeAndOpenPage(QWidget* owner, const std::string& fileName, const std::string& bytes,
                      const platform::folders::TempFolder& temp);

} // namespace reports
