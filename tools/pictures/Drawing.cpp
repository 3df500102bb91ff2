/*
 * Builds paths from point lists and strokes or fills them with a round pen; drawFace paints the
 * buttons' rounded gradient face. Pen and brush are left set on the painter, so each drawing call
 * sets its own.
 */
#include "Drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRectF>

namespace tools::pictures {

void addPolyline(QPainterPath& path, std::initializer_list<QPointF> points, bool closed) {
    auto it = points.begin();
    // An empty list adds nothing; a single point only moves the path's current position.
    if (it == points.end()) return;
    path.moveTo(*it);
    for (++it; it != points.end(); ++it)
        path.lineTo(*it);
    if (closed) path.closeSubpath();
}

QPainterPath polyline(std::initializer_list<QPointF> points, bool closed) {
    QPainterPath path;
    addPolyline(path, points, closed);
    return path;
}

void addSegments(QPainterPath& path, std::initializer_list<Segment> lines) {
    // Each segment is its own subpath, so every stroke gets its own round caps and no joins link
    // them.
    for (const auto& [from, to] : lines)
        addPolyline(path, {from, to});
}

QPainterPath segments(std::initializer_list<Segment> lines) {
    QPainterPath path;
    addSegments(path, lines);
    return path;
}

QPen roundPen(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void strokeFilled(QPainter& p, const QPainterPath& path, const QColor& colour, double width,
                  const QBrush& fill) {
    p.setPen(roundPen(colour, width));
    p.setBrush(fill);
    p.drawPath(path);
}

void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width) {
    strokeFilled(p, path, colour, width, Qt::NoBrush);
}

void fill(QPainter& p, const QPainterPath& path, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void drawFace(QPainter& p, const Face& face, const QRectF& box, double radius, QPointF end) {
    // The gradient is given in the painter's current coordinates, so a translated button keeps its
    // shading.
    QLinearGradient gradient(QPointF(0, 0), end);
    gradient.setColorAt(0, face.top);
    gradient.setColorAt(1, face.bottom);
    p.setPen(QPen(face.edge, 1));
    p.setBrush(gradient);
    p.drawRoundedRect(box, radius, radius);
}

} // namespace tools::pictures
