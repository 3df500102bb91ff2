#pragma once
// The 27 units of the key map and the extra point of Pará's separate piece, as the
// generator paints them: the key colour of each and the boundary file each is
// drawn from. Where they lie, and the picture's size, are the key map library's
// (keymap/MapGeometry.h).

#include <QPoint>
#include <array>

#include "keymap/LabelRaster.h"
#include "keymap/MapGeometry.h"

namespace tools::keymap {

using ::keymap::kDistritoFederal;
using ::keymap::kGoias;
using ::keymap::kKeyMapSize;
using ::keymap::kMarajo;
using ::keymap::kPara;
using ::keymap::LabelRaster;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBorder{202, 232, 255};
inline constexpr Rgb kBackground{0, 0, 0};

// The label of the background in the label raster.
inline constexpr int kNone = 0;

struct KeyPoint {
    int number;        // 1..27 slot, 28 Pará's separate piece
    const char* sigla; // lower case, names states/br_<sigla>.json
    Rgb colour;        // key colour at the reference point (border colour for 27)
    QPoint at() const { return ::keymap::referencePoint(number); }
};

const std::array<KeyPoint, 28>& keyPoints();
const KeyPoint& keyPoint(int number);

// The key colour painted for a label (kNone gives the background).
Rgb labelColour(int label);

} // namespace tools::keymap
