#pragma once
// Turns the painted labels into a key map that obeys the fill rules: one piece per
// unit, no enclosed gaps, one-pixel border lines between everything that differs,
// the Distrito Federal square.

#include "LabelRaster.h"

namespace tools::keymap {

// Leaves each label with its largest 4-connected piece: smaller pieces (islets,
// slivers) and enclosed gaps of the background go to the label that surrounds them
// most. Runs before the borders are drawn.
void removeSpecks(LabelRaster& raster);

// Marks one pixel of every 4-adjacent pair with different labels as border: the
// background one where the pair meets the background, else the left / upper one.
void drawBorders(LabelRaster& raster);

// The Distrito Federal: the outline of a 3 x 3 square in the border colour with its
// top-left pixel at (x, y); its centre keeps the label around it.
void drawDistritoFederal(LabelRaster& raster, int x, int y);

// After the borders: pieces of a label cut off from its largest piece become
// border, as do tiny enclosed specks of background. The single pixel (exemptX,
// exemptY) is left alone (the centre of the Distrito Federal square).
void removeFragments(LabelRaster& raster, int exemptX, int exemptY);

// Gives back to the background the border pixels that no longer bound a unit (no
// unit among their eight neighbours), peeling from the background inwards.
void peelLooseBorders(LabelRaster& raster);

} // namespace tools::keymap
