#pragma once
// Lagoa dos Patos and Lagoa Mirim, the two large lagoons of Rio Grande do Sul,
// are lakes on a drawn key map at every size they can be seen at.
//
// The outlines draw the sandbar between Lagoa dos Patos and the sea narrower than
// a pixel along much of its length, with an outlet narrower still, and leave
// Lagoa Mirim open to Uruguay, which the map leaves as background: filled as they
// are, the lagoons would be lakes at some sizes, bays at others and land at the
// rest. Lines of land drawn over the fill close them at every size: along the
// middle of the sandbar and across the outlet, and along the border across
// Lagoa Mirim. Where the sandbar is wider than a pixel the line lies on its land
// and changes nothing.

#include "keymap/LabelRaster.h"

namespace keymap {

// Draws both lines into a raster filled from the outlines scaled by (sx, sy),
// before its clean-up; what is left of each lagoon a lake is larger than a speck.
void closeLagoons(LabelRaster& raster, double sx, double sy);

} // namespace keymap
