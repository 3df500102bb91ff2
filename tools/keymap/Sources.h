#pragma once
// The boundary shapes the key map is drawn from, in longitude / latitude.

#include <QString>
#include <vector>

#include "Geometry.h"

namespace tools::keymap {

struct Sources {
    std::vector<Shape> states; // index = slot 1..27 (index 0 unused)
    std::vector<Shape> marajo; // the municipalities of Pará's separate piece
};

// Reads states/br_<sigla>.json and the Marajó municipalities from pa_municipios.json.
// Throws std::runtime_error.
Sources readSources(const QString& geoFolder);

} // namespace tools::keymap
