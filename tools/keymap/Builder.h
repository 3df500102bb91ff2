#pragma once
// Draws the label raster of the key map from the boundary shapes: projects them,
// paints the labels, cleans them up and draws the border lines, with the steps of
// the key map library.

#include "KeyUnits.h"
#include "Projection.h"
#include "Sources.h"

namespace tools::keymap {

// The finished label raster (with border marks); `beforeBorders`, when given,
// receives the cleaned labels before any border was drawn.
LabelRaster drawLabels(const Sources& sources, const Projection& projection,
                       LabelRaster* beforeBorders = nullptr);

} // namespace tools::keymap
