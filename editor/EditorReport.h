#pragma once
// The editor's report: the visible columns of the editor's grid as they stand,
// unsaved edits included.

#include "editor/Grid.h"
#include "reports/HtmlReport.h"

namespace editor {

inline constexpr const char* kEditorReportFile = "Dados_Veluma.html";
inline constexpr const char* kEditorReportTitle = "VELUMA -  data:";

// Grid columns 0 to 7 with their header texts from row 0; rows 1 to the last.
reports::ListReport editorReport(const Grid& grid);

} // namespace editor
