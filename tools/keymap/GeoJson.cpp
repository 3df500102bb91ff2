/*
 * Reads GeoJSON FeatureCollections with Qt's JSON classes into Shape rings of longitude / latitude
 * points. readShape merges every feature into one shape, and readNamedShapes keeps one shape per
 * selected feature. Every failure throws std::runtime_error with the file path in front of the
 * reason.
 */
#include "GeoJson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace tools::keymap {
namespace {

[[noreturn]] void fail(const QString& path, const QString& why) {
    throw std::runtime_error((path + ": " + why).toStdString());
}

QJsonArray readFeatures(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(path, file.errorString());
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // A malformed file gives a null document, and error holds the parser's message.
    if (doc.isNull()) fail(path, error.errorString());
    // A top level that is not an object, or has no "features" array, gives an empty array and so
    // the "no features" failure.
    const QJsonArray features = doc.object().value("features").toArray();
    if (features.isEmpty()) fail(path, "no features");
    return features;
}

Ring toRing(const QJsonArray& coordinates) {
    Ring ring;
    ring.reserve(static_cast<std::size_t>(coordinates.size()));
    for (const QJsonValue& v : coordinates) {
        const QJsonArray pair = v.toArray();
        // Only the first two numbers of a position are read, x as longitude and y as latitude; any
        // further value is ignored.
        ring.push_back({pair.at(0).toDouble(), pair.at(1).toDouble()});
    }
    return ring;
}

// Outer rings and holes are appended alike; the even-odd fill later makes the holes empty.
void addPolygon(const QJsonArray& polygon, Shape& shape) {
    for (const QJsonValue& ring : polygon)
        shape.rings.push_back(toRing(ring.toArray()));
}

void addGeometry(const QString& path, const QJsonObject& geometry, Shape& shape) {
    const QString type = geometry.value("type").toString();
    const QJsonArray coordinates = geometry.value("coordinates").toArray();
    if (type == "Polygon") {
        addPolygon(coordinates, shape);
    } else if (type == "MultiPolygon") {
        for (const QJsonValue& polygon : coordinates)
            addPolygon(polygon.toArray(), shape);
    } else {
        // This also catches a feature with no geometry, whose type string is empty.
        fail(path, "unsupported geometry " + type);
    }
}

} // namespace

Shape readShape(const QString& path) {
    Shape shape;
    for (const QJsonValue& feature : readFeatures(path))
        addGeometry(path, feature.toObject().value("geometry").toObject(), shape);
    return shape;
}

std::vector<Shape> readNamedShapes(const QString& path, const QStringList& names) {
    std::vector<Shape> shapes;
    QStringList found;
    for (const QJsonValue& value : readFeatures(path)) {
        const QJsonObject feature = value.toObject();
        const QString name = feature.value("properties").toObject().value("name").toString();
        // A name that occurs in several features gives one shape for each occurrence.
        if (!names.contains(name)) continue;
        Shape shape;
        addGeometry(path, feature.value("geometry").toObject(), shape);
        shapes.push_back(std::move(shape));
        found << name;
    }
    // Checked only after the whole file is scanned, because features may come in any order.
    for (const QString& name : names)
        if (!found.contains(name)) fail(path, "no feature named " + name);
    return shapes;
}

} // namespace tools::keymap
