#pragma once
// Puts the reference points of the unit table inside their units: refines the
// affine projection so the points need as little help as possible, then nudges the
// drawing locally under the points that still sit on or too near a boundary.

#include <QStringList>

#include "Projection.h"
#include "Sources.h"

namespace tools::keymap {

// Sum over the reference points of the squared distance (pixels) to the nearest
// place where the point would sit well inside its unit.
double misplacement(const Sources& sources, const Projection& projection);

// Coordinate search around `start` that lowers misplacement().
Affine refineAffine(const Sources& sources, const Affine& start, QStringList& log);

// Adds nudges until every reference point (and the Distrito Federal square) sits in
// its unit; `log` receives one line per nudge. Throws when that does not converge.
void placeReferencePoints(const Sources& sources, Projection& projection, QStringList& log);

} // namespace tools::keymap
