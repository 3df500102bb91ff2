#pragma once
// The outlines of the federative units, built into the program, that the key map
// is drawn from at any size: key-map pixels of the built-in key map's frame
// (projected as the built-in key map is), simplified. Sources and licences:
// outlines/SOURCES.md.

#include <vector>

#include "keymap/Outline.h"

namespace assets::outlines {

// The outlines in the order they are filled (a later one covers an earlier one).
// Read once; empty when the built-in file is missing or malformed.
const std::vector<keymap::Outline>& builtIn();

} // namespace assets::outlines
