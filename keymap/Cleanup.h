#pragma once
// Turns filled outlines into a key map that keeps the fill rules: one piece per
// unit, no enclosed specks, one-pixel border lines between everything that
// differs, no border line that bounds nothing. The steps run in this order.

#include "keymap/LabelRaster.h"

namespace keymap {

// Enclosed background of at most this many pixels of the built-in map is a
// speck and goes; a larger one is a lake and stays.
inline constexpr long kSpeckPixels = 16;

// The speck size on a map scaled by (sx, sy), never below kSpeckPixels.
long speckAt(double sx, double sy);

// Before the borders: each label keeps its largest piece. Smaller pieces, then
// enclosed gaps of background of at most `speck` pixels, go to the label that
// surrounds them most; a larger gap is a lake and stays.
void keepLargestPieces(LabelRaster& raster, long speck);

// Draws the borders anew: one pixel of every 4-adjacent pair of different labels
// is border, the background's where the pair meets it, else the left or upper one.
void drawBorders(LabelRaster& raster);

// Draws the borders so that they cut no unit in pieces. A thin part the lines
// cut off, a sliver they swallow or a speck they enclose goes to the label beside
// it, and the borders are drawn again.
void settleBorders(LabelRaster& raster, long speck);

// After the borders: a unit's pieces apart from its largest, and enclosed specks
// of background, become border.
void closeFragments(LabelRaster& raster, long speck);

// Gives back to the background the border pixels with no unit among their eight
// neighbours, peeling from the background inwards.
void peelLooseBorders(LabelRaster& raster);

} // namespace keymap
