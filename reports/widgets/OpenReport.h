#pragma once
// Writes an HTML list report to the temporary folder and has the desktop open it.

#include <string>

#include "reports/HtmlReport.h"

class QWidget;

namespace reports {

inline const char* const kCannotWrite = "Não foi possível imprimir em arquivo em html.";

// Shows the busy pointer, writes the document dated today to `tempFolder` +
// the report's file name (replacing an old one) and opens it with the desktop's
// handler. When the file cannot be written, `owner` shows kCannotWrite and any
// old file stays as it was. The normal pointer comes back in every case.
void writeAndOpen(QWidget* owner, const ListReport& report, const std::string& tempFolder);

// The same for a page of the program's own: `bytes` written to `tempFolder` +
// `fileName` and opened.
void writeAndOpenPage(QWidget* owner, const std::string& fileName, const std::string& bytes,
                      const std::string& tempFolder);

} // namespace reports
