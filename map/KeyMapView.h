#pragma once
// The key map the map screen picks and fills on, at the size the map is shown
// at, and where its points lie in that picture's pixels.
//
// At 633 x 600 device pixels it is the built-in key map as it is. At any other
// size it is drawn anew from the units' outlines: every unit in its key colour
// (the colours sampled from the built-in map), one-pixel borders in the border
// colour, a black background, the Distrito Federal as a square outline of at
// least 7 x 7 pixels inside Goiás; every unit one region a fill bounded by the
// border colour reaches from its reference point, its capital marker wholly on
// its own pixels (on the smallest maps the marker is smaller, so that the
// smallest units have room for it, never below 2 x 2).

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <array>

#include "map/UnitTable.h"

namespace map::unitmap {

struct KeyMapView {
    QImage keymap; // one byte a pixel with its colour table; never painted on
    // Reference points 1..28 in the picture's pixels (index 0 unused). The fill
    // seed of each unit and the top-left corner of its capital marker; for the
    // Distrito Federal (27) a point of its square: the centre of a drawn one,
    // the corner of the built-in one (as the unit table lists it).
    std::array<QPoint, kPoints + 1> ref{};
    QRect df;     // the Distrito Federal square, outline included
    QSize marker; // the capital marker's size

    QSize size() const { return keymap.size(); }
};

// The built-in key map as it is (633 x 600): the table's reference points, the
// 3 x 3 square from the Distrito Federal's point, a 4 x 4 marker.
KeyMapView builtInView(const QImage& keymap, const UnitTable& t);

// The key map drawn at `size` pixels (each side at least 64), with the key and
// border colours of `t`. The same size always gives the same picture.
KeyMapView drawnView(QSize size, const UnitTable& t);

// The view for a map shown at `size` device pixels: the built-in one at 633 x 600,
// a drawn one otherwise.
KeyMapView viewFor(QSize size, const QImage& builtIn, const UnitTable& t);

// The picture pixel under a pointer position on a map shown at `shown` logical
// pixels whose picture is `picture` pixels (device pixels: scaled by the ratio).
QPoint pixelUnder(QPointF pos, QSize shown, QSize picture);

// A small picture (the capital marker) at `size`, each pixel taking the colour of
// the picture's pixel under its centre: enlarged or reduced evenly on both sides.
QImage markerAt(const QImage& marker, QSize size);

// The slot (1..27) whose unit holds pixel `p` of the view, 0 when none: the key
// colour under it, or the Distrito Federal square around it.
int unitAt(const KeyMapView& v, const UnitTable& t, QPoint p);

} // namespace map::unitmap
