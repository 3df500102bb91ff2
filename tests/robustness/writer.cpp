// robust_writer <kind> <path> [writes]: performs one of the program's writes in a
// loop, for the kill-during-write tests, alternating between two known states
// (the first write gives state 0), and says "ready" once the first write is
// complete. With `writes`, it stops by itself after that many. Kinds:
//   options  <veluma.db>   the options save (delete and insert in one transaction)
//   editor   <veluma.db>   the editor's save of all 27 rows
//   import   <folder>      the figures import into <folder>/veluma.db
//   list     <file.txt>    a vote-list save
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/FiguresImport.h"
#include "editor/Grid.h"
#include "editor/GridLoad.h"
#include "editor/GridSave.h"
#include "map/OptionsRecord.h"
#include "storage/Database.h"
#include "storage/Transaction.h"
#include "tests/robustness/States.h"
#include "votes/ListFile.h"

namespace {

unsigned g_writes = 0; // 0: until killed

// After write `i` (from 0): "ready" after the first, and the end after the last asked for.
void written(bool& told, unsigned i) {
    if (!told) {
        told = true;
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
    }
    if (g_writes != 0 && i + 1 == g_writes) std::exit(0);
}

[[noreturn]] void options(const std::string& db) {
    storage::Database h(db);
    bool told = false;
    for (unsigned i = 0;; ++i) {
        storage::Transaction t(h);
        h.execute(map::options::kDelete);
        h.execute(map::options::insertStatement(robust::optionsRecord(i % 2)));
        t.commit();
        written(told, i);
    }
}

[[noreturn]] void editorSave(const std::string& db) {
    editor::Grid grid{editor::headerRow()};
    {
        storage::Database h(db);
        editor::loadGrid(h, grid);
    }
    bool told = false;
    for (unsigned i = 0;; ++i) {
        for (std::size_t r = 1; r < grid.size(); ++r) {
            grid[r][editor::kPopulacao] = robust::population(i % 2);
            grid[r][editor::kGovernador] = robust::governor(i % 2);
        }
        editor::saveGrid(db, grid);
        written(told, i);
    }
}

[[noreturn]] void import(const std::string& folder) {
    QDir().mkpath(QString::fromStdString(folder) + "/Outros");
    bool told = false;
    for (unsigned i = 0;; ++i) {
        QFile csv(QString::fromStdString(folder) + "/" + editor::kFiguresFile);
        if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::_Exit(3);
        csv.write(QByteArray::fromStdString(robust::figuresFile(i % 2)));
        csv.close();
        editor::importFigures(folder + "/");
        written(told, i);
    }
}

[[noreturn]] void list(const std::string& file) {
    bool told = false;
    for (unsigned i = 0;; ++i) {
        if (!votes::listfile::write(QString::fromStdString(file), robust::list(i % 2))) std::_Exit(3);
        written(told, i);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4) return 2;
    const std::string kind = argv[1], path = argv[2];
    if (argc == 4) g_writes = unsigned(std::atoi(argv[3]));
    if (kind == "options") options(path);
    if (kind == "editor") editorSave(path);
    if (kind == "import") import(path);
    if (kind == "list") list(path);
    return 2;
}
