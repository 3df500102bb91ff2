#pragma once
// The 4-connected pieces of a label raster: runs of equal cells (label and
// border mark together) joined across rows. Counting runs instead of pixels
// keeps this cheap on the largest maps.

#include <cstdint>
#include <vector>

#include "map/KeyMapRaster.h"

namespace map::unitmap {

struct Run {
    int y, x0, x1; // x1 exclusive
};

struct RasterPiece {
    std::uint8_t cell = 0; // what each of its pixels holds
    long pixels = 0;
    bool touchesEdge = false;
    std::vector<Run> runs;
};

// Every piece of the raster (its cells as they are now).
std::vector<RasterPiece> rasterPieces(const LabelRaster& raster);

// The label most 4-neighbours of the piece carry, `except` skipped, and border
// pixels skipped too unless `underBorders`: then a border pixel counts with the
// label beneath it, and one of the piece's own label is looked past to the next
// pixel. 0 when there is none but the background.
int commonestNeighbour(const LabelRaster& raster, const RasterPiece& piece, int except,
                       bool underBorders = false);

} // namespace map::unitmap
