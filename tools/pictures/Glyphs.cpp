#include "Glyphs.h"

#include "Drawing.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <cmath>

namespace tools::pictures::glyphs {

namespace {

constexpr double kStroke = 1.8;

QColor faded(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

} // namespace

void sum(QPainter& p, const QColor& c, bool) {
    stroke(p, polyline({{20.5, 10}, {20.5, 8}, {9.5, 8}, {15.5, 15}, {9.5, 22}, {20.5, 22}, {20.5, 20}}), c,
           kStroke);
}

void pointer(QPainter& p, const QColor& c, bool) {
    const QPainterPath arrow =
        polyline({{12, 9}, {12, 23}, {15.2, 19.8}, {17.6, 24.6}, {20, 23.4}, {17.6, 18.6}, {22, 18.2}}, true);
    strokeFilled(p, arrow, c, 1.5, faded(c, 40));
    // Three short rays round the tip: the click.
    stroke(p, segments({{{9.5, 6.5}, {7.5, 4.5}}, {{8, 10}, {5.5, 10}}, {{12, 5.5}, {12, 3.5}}}), c, 1.4);
}

void padlock(QPainter& p, const QColor& c, bool pressed) {
    p.save();
    if (pressed) p.translate(-2, 0); // room for the swung shackle
    // Shut, both legs of the shackle reach the body; open, it is lifted clear of
    // the body and swung to the right.
    const double left = pressed ? 18.5 : 11.5, top = pressed ? 5 : 7;
    QPainterPath shackle = polyline({{left, 14}, {left, top + 3.5}});
    shackle.arcTo(QRectF(left, top, 7, 7), 180, -180);
    shackle.lineTo(left + 7, pressed ? 10 : 14);
    stroke(p, shackle, c, kStroke);
    p.setPen(roundPen(c, 1.5));
    p.setBrush(faded(c, 40));
    p.drawRoundedRect(QRectF(9, 14, 12, 9.5), 1.8, 1.8);
    // The keyhole.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(15, 17.8), 1.3, 1.3);
    p.drawRect(QRectF(14.4, 18, 1.2, 2.6));
    p.restore();
}

void pushpin(QPainter& p, const QColor& c, bool pressed) {
    p.save();
    p.translate(15, 15);
    if (!pressed) p.rotate(35);
    // Head, collar and needle of a pin standing on its point at (0, 9).
    p.setPen(roundPen(c, kStroke));
    p.setBrush(faded(c, 40));
    p.drawPolygon(QPolygonF({{-2.2, -3}, {2.2, -3}, {5.5, 1}, {-5.5, 1}}));
    const QPainterPath head = segments(
        {{{-3.5, -9}, {3.5, -9}}, {{-2.2, -9}, {-2.2, -3}}, {{2.2, -9}, {2.2, -3}}, {{-5.5, 1}, {5.5, 1}}});
    stroke(p, head, c, kStroke);
    stroke(p, polyline({{0, 1}, {0, 9}}), c, 1.4);
    p.restore();
}

void home(QPainter& p, const QColor& c, bool) {
    // A loop arrow round four small panels: everything back in its place.
    const QPointF o(15, 15);
    const double r = 8.5;
    const QRectF circle(o.x() - r, o.y() - r, 2 * r, 2 * r);
    QPainterPath loop;
    loop.arcMoveTo(circle, 100);
    loop.arcTo(circle, 100, 285);
    stroke(p, loop, c, kStroke);
    // The arrowhead at the end of the loop, along its anticlockwise tangent.
    const double a = qDegreesToRadians(385.0);
    const QPointF end = o + QPointF(r * std::cos(a), -r * std::sin(a));
    const QPointF along(-std::sin(a), -std::cos(a));
    const QPointF out(std::cos(a), -std::sin(a));
    QPolygonF head;
    head << end + along * 3.6 << end - along * 1.4 + out * 3.6 << end - along * 1.4 - out * 3.6;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
    for (double x : {11.5, 15.5})
        for (double y : {11.5, 15.5})
            p.drawRoundedRect(QRectF(x, y, 3, 3), 0.6, 0.6);
}

void ballotBox(QPainter& p, const QColor& c, bool) {
    // A ticked ballot going into the slot on top of a box.
    stroke(p, polyline({{11, 14}, {11, 5}, {19, 5}, {19, 14}}), c, 1.4);
    stroke(p, polyline({{13, 9.5}, {14.6, 11.3}, {17.2, 7.5}}), c, 1.3);
    QPainterPath box = polyline({{9.5, 15}, {6.5, 15}, {6.5, 24}, {23.5, 24}, {23.5, 15}, {20.5, 15}});
    addPolyline(box, {{9.5, 15}, {20.5, 15}}); // the slot's lips
    strokeFilled(p, box, c, kStroke, faded(c, 30));
    stroke(p, polyline({{12, 19.5}, {18, 19.5}}), faded(c, 150), 1.4); // the label
}

void pencil(QPainter& p, const QColor& c, bool) {
    // A small table and a pencil writing into its last cell.
    QPainterPath table;
    table.addRect(QRectF(6, 7, 12, 12));
    addSegments(table, {{{6, 11}, {18, 11}}, {{6, 15}, {18, 15}}, {{11, 7}, {11, 19}}});
    stroke(p, table, faded(c, 150), 1.2);
    p.save();
    p.translate(19, 19);
    p.rotate(45);
    // Pencil along the negative y axis from its point at (0, 5).
    QPainterPath body = polyline({{0, 5}, {-2.4, 0.6}, {-2.4, -9}, {2.4, -9}, {2.4, 0.6}}, true);
    addSegments(body, {{{-2.4, 0.6}, {2.4, 0.6}}, {{-2.4, -6.5}, {2.4, -6.5}}});
    strokeFilled(p, body, c, 1.5, QColor(20, 22, 26));
    p.restore();
}

void globe(QPainter& p, const QColor& c, bool) {
    const QPointF o(15, 15);
    p.setPen(roundPen(c, kStroke));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(o, 8.5, 8.5);
    p.setPen(roundPen(c, 1.3));
    p.drawEllipse(o, 3.6, 8.5);
    QPainterPath lat = polyline({{6.5, 15}, {23.5, 15}});
    lat.moveTo(8.2, 10.5);
    lat.quadTo(15, 12.5, 21.8, 10.5);
    lat.moveTo(8.2, 19.5);
    lat.quadTo(15, 17.5, 21.8, 19.5);
    stroke(p, lat, c, 1.3);
}

void info(QPainter& p, const QColor& c, bool) {
    p.setPen(roundPen(c, kStroke));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(15, 15), 8.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(15, 10.6), 1.4, 1.4);
    QPainterPath stem = polyline({{13.6, 13.8}, {15, 13.8}, {15, 20}});
    addPolyline(stem, {{13.4, 20}, {16.6, 20}});
    stroke(p, stem, c, kStroke);
}

void power(QPainter& p, const QColor& c, bool) {
    // The exit keeps a soft red while enabled.
    const QColor tint = c == kGlyph ? kExit : c;
    const QRectF circle(7, 7.5, 16, 16);
    QPainterPath sign;
    sign.arcMoveTo(circle, 125);
    sign.arcTo(circle, 125, 290);
    addPolyline(sign, {{15, 5.5}, {15, 14.5}});
    stroke(p, sign, tint, kStroke);
}

void question(QPainter& p, const QColor& c, bool) {
    p.setPen(roundPen(c, kStroke));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(15, 15), 8.5, 8.5);
    // The hook: an arc over the top that comes down to the middle, then the dot.
    const QRectF hook(11.8, 8.6, 6.4, 6);
    QPainterPath mark;
    mark.arcMoveTo(hook, 170);
    mark.arcTo(hook, 170, -250);
    mark.lineTo(15, 17.2);
    stroke(p, mark, c, kStroke);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(15, 20.6), 1.3, 1.3);
}

} // namespace tools::pictures::glyphs
