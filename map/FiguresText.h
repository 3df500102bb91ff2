#pragma once
// A unit's three figures in words, each with its unit, as the numbers show them
// in the user's regional format: what a screen reader says of a unit.

#include <QString>

#include "map/UnitData.h"

namespace map::unitdata {

// "44.411.238 habitantes, 248.219,48 km², PIB de R$ 2.719.751.231 mil": the
// population whole, the area with two decimals, the PIB (in R$ mil) whole.
QString figuresText(const Figures& f);

} // namespace map::unitdata
