#pragma once
// Saving the editor's grid: every unit row, edited or not, in one transaction on a
// connection of its own.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/Grid.h"
#include "storage/Database.h"

namespace editor {

// A cell the save cannot store; what() is the message for the user (UTF-8).
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An office holder as the save writes it.
struct HolderCells {
    std::int64_t key = 0; // POLITICO.codigo
    std::string name;     // database text (UTF-8), double quotes dropped
    std::string sigla;    // program text, double quotes dropped; empty: no party
    const char* office;   // "governador" or "prefeito", for messages
};

// One unit row of the grid, every cell read and checked.
struct ParsedRow {
    std::size_t row; // in the grid
    storage::Param pib, population, area;
    std::string sigla;
    HolderCells governor, mayor;
};

// Reads every cell of rows 1 to the last; the first cell the save cannot store
// throws SaveError, before any database is opened.
std::vector<ParsedRow> parseGrid(const Grid& grid);

// Reads the whole grid (parseGrid), then opens a connection of its own on `dbPath`
// and, in one transaction, looks up every party (an unknown one refuses the save)
// and only then writes each row: the unit's PIB, population and area by its sigla,
// the governor's and the mayor's name and party by their keys, and the moment of
// the save (storage/LastUpdate.h). Every value is bound.
// On any failure (SaveError, storage::Error) nothing of the save is stored.
void saveGrid(const std::string& dbPath, const Grid& grid);

// The code of the party whose sigla (program text) is `sigla`, looked up as the
// database stores it (UTF-8); 0 when there is none.
long long BuscarCodigoPartido(storage::Database& db, const std::string& sigla);

} // namespace editor
