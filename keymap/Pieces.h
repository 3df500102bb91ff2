#pragma once
// The 4-connected pieces of a label raster: runs of equal cells (label and
// border mark together) joined across rows. Counting runs instead of pixels
// keeps this cheap on the largest maps.

#include <cstdint>
#include <vector>

#include "keymap/LabelRaster.h"

namespace keymap {

// Pixels x0 .. x1 - 1 of row y.
struct Run {
    int y, x0, x1;
};

struct Piece {
    std::uint8_t cell = 0; // what each of its pixels holds
    long pixels = 0;
    bool touchesEdge = false;
    std::vector<Run> runs;
};

// Every piece of the raster (its cells as they are now), in the order of their
// first pixels, row by row.
std::vector<Piece> pieces(const LabelRaster& raster);

// How commonestNeighbour() takes a neighbour on a border line.
enum class BorderNeighbours {
    Skip,           // it does not count
    CountLabelBelow // it counts with the label beneath the line; the piece's own is looked past
};

// The label most 4-neighbours of the piece carry, `except` left out; 0 when there
// is none but the background.
int commonestNeighbour(const LabelRaster& raster, const Piece& piece, int except, BorderNeighbours borders);

} // namespace keymap
