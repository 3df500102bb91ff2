#pragma once
// The order a search for the nearest place with room goes in.

#include <QPoint>
#include <vector>

namespace keymap {

// The offsets (dx, dy) with |dx| and |dy| at most `reach`, nearest first and, of
// equal distance, in reading order: a search through them can stop at the first
// place that fits.
std::vector<QPoint> offsetsByDistance(int reach);

} // namespace keymap
