#pragma once
// Reads the boundary files: GeoJSON FeatureCollections of Polygon / MultiPolygon
// features in longitude / latitude.

#include <QString>
#include <QStringList>
#include <vector>

#include "Geometry.h"

namespace tools::keymap {

// Every ring of every feature of the file as one shape. Throws std::runtime_error.
Shape readShape(const QString& path);

// One shape per feature whose property "name" is in names (in the file's order).
// Throws std::runtime_error, also when a name is missing from the file.
std::vector<Shape> readNamedShapes(const QString& path, const QStringList& names);

} // namespace tools::keymap
