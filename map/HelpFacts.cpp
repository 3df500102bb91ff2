/*
 * Copies the start-up folders and the given data state into the help page's facts; its only disk
 * check is whether the pristine database path names an existing file, and the figures path is the
 * import folder with kFiguresFile appended.
 */
#include "map/HelpFacts.h"

#include <QFileInfo>

#include "editor/FiguresImport.h"
#include "platform/FirstRun.h"

namespace map::help {

reports::HelpFacts facts(const platform::folders::Folders& folders, const reports::DataState& data) {
    reports::HelpFacts f;
    f.data = data;
    f.dataFolder = folders.data;
    f.database = folders.dbPath;
    f.pristine = platform::firstrun::pristinePath(folders.program);
    f.pristineFound = QFileInfo(QString::fromStdString(f.pristine)).isFile();
    f.programFolder = folders.program;
    f.figuresFile = editor::importFolder(folders.program, folders.data) + editor::kFiguresFile;
    f.tempFolder = folders.temp.path;
    return f;
}

} // namespace map::help
