#pragma once
// Turns filled outlines into a key map that keeps the fill rules: one piece per
// unit, no enclosed gaps, one-pixel border lines between everything that
// differs, no border line that bounds nothing.

#include "map/KeyMapRaster.h"

namespace map::unitmap {

// Before the borders: each label keeps its largest 4-connected piece; smaller
// pieces (islets, slivers) and enclosed gaps of the background go to the label
// that surrounds them most.
void keepLargestPieces(LabelRaster& raster);

// Draws the borders (one pixel of every 4-adjacent pair with different labels:
// the background one where the pair meets the background, else the left or
// upper one) so that no unit is cut in pieces by them: where a border
// line cuts off a thin part of a unit, swallows a sliver whole (pixels under a
// line that touch no pixel of their own label), or encloses a speck of
// background of at most `speck` pixels, that part goes to the label beside it
// and the borders are drawn again.
void settleBorders(LabelRaster& raster, long speck);

// After the borders: pieces of a unit cut off from its largest piece, and
// enclosed specks of background of at most `speck` pixels, become border.
void closeFragments(LabelRaster& raster, long speck);

// Gives back to the background the border pixels that bound no unit (none among
// their eight neighbours), peeling from the background inwards.
void peelLooseBorders(LabelRaster& raster);

} // namespace map::unitmap
