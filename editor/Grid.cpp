/*
 * Describes the editor grid's fixed shape. It gives each column's header and pixel width, the
 * header row converted to program text, the unit code for each slot in row order, and the unit
 * name used in messages.
 */
#include "editor/Grid.h"

#include "storage/Text.h"
#include "units/Units.h"

namespace editor {

const std::array<ColumnLayout, kColumns>& columnLayout() {
    // The last three widths are 0, so the key columns stay hidden.
    static const std::array<ColumnLayout, kColumns> layout{{
        {" Estado", 140},
        {" Área", 80},
        {" População", 80},
        {" PIB (mil)", 80},
        {" Governador", 170},
        {" Partido", 50},
        {" Prefeito Capital", 170},
        {" Partido", 50},
        {"UF", 0},
        {"01", 0},
        {"02", 0},
    }};
    return layout;
}

Row headerRow() {
    Row r;
    for (int c = 0; c < kColumns; ++c)
        r[c] = storage::text::utf8Decode(columnLayout()[c].header);
    return r;
}

const std::array<int, kRows>& slotCodes() {
    // Built once on first call. Slot 0 keeps 0 because row 0 is the header.
    static const std::array<int, kRows> codes = [] {
        std::array<int, kRows> c{};
        for (int slot = 1; slot < kRows; ++slot)
            c[std::size_t(slot)] = units::fixed()[std::size_t(slot)].code;
        return c;
    }();
    return codes;
}

std::string unitName(const Grid& grid, std::size_t row) {
    // A row past the grid's end is treated like an empty name.
    std::string name = row < grid.size() ? storage::text::trim(grid[row][kEstado]) : std::string();
    return name.empty() ? "linha " + std::to_string(row) : name;
}

} // namespace editor
