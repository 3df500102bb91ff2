#pragma once
// Where each unit lies on the key map: the smallest rectangle around its pixels.

#include <QRect>
#include <array>

#include "map/KeyMapView.h"
#include "map/UnitTable.h"

namespace map::unitmap {

// For slots 1..27 (index 0 unused), in the view's picture pixels: the rectangle
// around every pixel that picks the slot (unitAt): both pieces of Pará; for the
// Distrito Federal the part of its square that no unit's colour covers. The
// border lines belong to no unit. An empty rectangle for a unit without a pixel.
std::array<QRect, kSlots + 1> unitBounds(const KeyMapView& v, const UnitTable& t);

} // namespace map::unitmap
