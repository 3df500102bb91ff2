/*
 * Builds the editor's HTML list report from the grid as it stands. The first eight columns each
 * get a fixed cell class, and their header texts come from row 0. The data rows run from row 1 on,
 * and the zero-wide key columns 8 to 10 are left out.
 */
#include "editor/EditorReport.h"

namespace editor {

reports::ListReport editorReport(const Grid& grid) {
    using reports::CellClass;
    constexpr CellClass kClasses[] = {CellClass::dados1, CellClass::dados3, CellClass::dados3,
                                      CellClass::dados3, CellClass::dados1, CellClass::dados1,
                                      CellClass::dados1, CellClass::dados1};
    // kShown is 8, the count of classes, so a column without a class is never emitted.
    constexpr std::size_t kShown = std::size(kClasses);
    reports::ListReport r;
    r.fileName = kEditorReportFile;
    r.title = kEditorReportTitle;
    for (std::size_t c = 0; c < kShown; ++c)
        r.columns.push_back({grid.empty() ? std::string() : grid[0][c], kClasses[c]});
    for (std::size_t row = 1; row < grid.size(); ++row)
        r.rows.emplace_back(grid[row].begin(), grid[row].begin() + kShown);
    return r;
}

} // namespace editor
