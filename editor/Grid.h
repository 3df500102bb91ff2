#pragma once
// The editor's grid as program text (Windows-1252): row 0 holds the column
// headers, rows 1 to 27 the units in slot order. The grid is the editor's only
// copy of the data: the save and the report read it, never the database.

#include <array>
#include <string>
#include <vector>

namespace editor {

inline constexpr int kColumns = 11;
inline constexpr int kRows = 28; // the header row and 27 units

// Columns 8 to 10 are zero wide: the keys the save needs, never shown.
enum Column : int {
    kEstado = 0,
    kArea = 1,
    kPopulacao = 2,
    kPib = 3, // in thousands
    kGovernador = 4,
    kPartidoGovernador = 5,
    kPrefeito = 6,
    kPartidoPrefeito = 7,
    kSigla = 8,
    kChavePrefeito = 9,
    kChaveGovernador = 10,
};

using Row = std::array<std::string, kColumns>;
using Grid = std::vector<Row>; // row 0 first

struct ColumnLayout {
    const char* header; // UTF-8 source text
    int width;          // pixels
};
const std::array<ColumnLayout, kColumns>& columnLayout();

// The header row, as program text.
Row headerRow();

// ESTADO.codigo_estado of slots 1 to 27 (index 0 unused): the row order.
const std::array<int, kRows>& slotCodes();

// The unit named in messages: the name of column 0 without its blanks, or the
// row number when the name is empty.
std::string unitName(const Grid& grid, std::size_t row);

} // namespace editor
