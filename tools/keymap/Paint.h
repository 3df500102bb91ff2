#pragma once
// Pictures of a label raster.

#include <QImage>

#include "KeyUnits.h"

namespace tools::keymap {

// The key map: key colours, border colour, black background; 24-bit RGB.
QImage paint(const LabelRaster& raster);

// A bright picture with one colour per unit and the capital markers, to look at.
QImage preview(const LabelRaster& raster);

} // namespace tools::keymap
