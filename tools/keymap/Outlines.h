#pragma once
// Writes the unit outlines the program carries to draw its key map at any size:
// the boundary shapes projected exactly as the key map is drawn (affine map and
// nudges), in key-map pixels of the 633 x 600 frame, simplified and with islets
// too small to matter left out.

#include <QString>

#include "Projection.h"
#include "Sources.h"

namespace tools::keymap {

// Largest distance (key-map pixels) between a simplified outline and its source.
inline constexpr double kOutlineTolerance = 0.03;

// Writes the outlines file; returns an empty string, or what went wrong.
QString writeOutlines(const Sources& sources, const Projection& projection, const QString& path);

} // namespace tools::keymap
