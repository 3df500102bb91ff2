#pragma once
// Small drawing helpers shared by the pictures: paths given as lists of points,
// round-capped strokes of them, and the rounded graphite face of the buttons.

#include "Palette.h"

#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <initializer_list>
#include <utility>

class QPainter;
class QRectF;

namespace tools::pictures {

// A path through `points`; closed back to the first one when asked.
QPainterPath polyline(std::initializer_list<QPointF> points, bool closed = false);

// Continues `path` with a new subpath through `points`.
void addPolyline(QPainterPath& path, std::initializer_list<QPointF> points, bool closed = false);

// Separate straight strokes, each from its first point to its second: a new
// path of them, or added to `path` as subpaths of their own.
using Segment = std::pair<QPointF, QPointF>;
QPainterPath segments(std::initializer_list<Segment> lines);
void addSegments(QPainterPath& path, std::initializer_list<Segment> lines);

// A pen with round caps and joins.
QPen roundPen(const QColor& colour, double width);

// Strokes `path` with a round pen and fills nothing.
void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width);

// Strokes `path` with a round pen and fills it with `fill`.
void strokeFilled(QPainter& p, const QPainterPath& path, const QColor& colour, double width,
                  const QBrush& fill);

// Fills `path` with `colour` and draws no outline.
void fill(QPainter& p, const QPainterPath& path, const QColor& colour);

// A rounded face in the look `face` inside `box`, under a one-pixel edge; its
// gradient runs from (0, 0), in the face's top colour, to `end`, in its bottom one.
void drawFace(QPainter& p, const Face& face, const QRectF& box, double radius, QPointF end);

} // namespace tools::pictures
