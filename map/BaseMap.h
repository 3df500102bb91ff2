#pragma once
// The displayed map before any pick: the key map with every unit in the base
// colour, as filling each unit from its reference point would leave it.

#include <QImage>
#include <QRect>

#include "map/UnitTable.h"

namespace map::unitmap {

// One pass over the pixels: each pixel holding a unit's key colour takes the
// base colour; borders, the background and the Distrito Federal square `df`
// (its outline and what it encloses) stay. RGB32 whatever `keymap` is.
QImage basePicture(const QImage& keymap, const UnitTable& t, QRect df);

} // namespace map::unitmap
