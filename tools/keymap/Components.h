#pragma once
// 4-connected pieces of the label raster.

#include <functional>
#include <vector>

#include "LabelRaster.h"

namespace tools::keymap {

struct Pixel {
    int x, y;
};

struct Piece {
    std::vector<Pixel> pixels;
    bool touchesEdge = false;
};

// The 4-connected pieces of the pixels for which `member` is true.
std::vector<Piece> pieces(const std::function<bool(int, int)>& member);

// The label (other than `except`, border pixels skipped) that most 4-neighbours of
// the piece carry; kNone when it only meets the background or nothing.
int commonestNeighbour(const LabelRaster& raster, const Piece& piece, int except);

} // namespace tools::keymap
