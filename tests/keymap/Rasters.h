#pragma once
// Small hand-drawn label rasters for the key map's steps: '.' the background, a
// digit a unit's label, '#' a border pixel over the background and 'a'..'i' one
// over units 1..9. Read back, '#' stands for every border pixel, whatever lies
// beneath it.

#include <string>
#include <vector>

#include "keymap/LabelRaster.h"

namespace rasters {

inline keymap::LabelRaster rasterOf(const std::vector<std::string>& rows) {
    keymap::LabelRaster r(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < r.height(); ++y) {
        for (int x = 0; x < r.width(); ++x) {
            const char c = rows[std::size_t(y)][std::size_t(x)];
            if (c >= '1' && c <= '9') r.setLabel(x, y, c - '0');
            if (c >= 'a' && c <= 'i') r.setLabel(x, y, c - 'a' + 1);
            if (c == '#' || (c >= 'a' && c <= 'i')) r.setBorder(x, y);
        }
    }
    return r;
}

inline std::vector<std::string> picture(const keymap::LabelRaster& r) {
    std::vector<std::string> rows;
    for (int y = 0; y < r.height(); ++y) {
        std::string row;
        for (int x = 0; x < r.width(); ++x)
            row += r.border(x, y) ? '#' : r.label(x, y) == 0 ? '.' : char('0' + r.label(x, y));
        rows.push_back(row);
    }
    return rows;
}

} // namespace rasters
