#include "Glyphs.h"

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <cmath>

namespace pictures::glyphs {

namespace {

constexpr double kStroke = 1.8;

QPen pen(const QColor& c, double width = kStroke) {
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void stroke(QPainter& p, const QColor& c, const QPainterPath& path) {
    p.setPen(pen(c));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QColor faded(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

} // namespace

void sum(QPainter& p, const QColor& c, bool) {
    QPainterPath s;
    s.moveTo(20.5, 10);
    s.lineTo(20.5, 8);
    s.lineTo(9.5, 8);
    s.lineTo(15.5, 15);
    s.lineTo(9.5, 22);
    s.lineTo(20.5, 22);
    s.lineTo(20.5, 20);
    stroke(p, c, s);
}

void pointer(QPainter& p, const QColor& c, bool) {
    QPainterPath arrow;
    arrow.moveTo(12, 9);
    arrow.lineTo(12, 23);
    arrow.lineTo(15.2, 19.8);
    arrow.lineTo(17.6, 24.6);
    arrow.lineTo(20, 23.4);
    arrow.lineTo(17.6, 18.6);
    arrow.lineTo(22, 18.2);
    arrow.closeSubpath();
    p.setPen(pen(c, 1.5));
    p.setBrush(faded(c, 40));
    p.drawPath(arrow);
    // Three short rays round the tip: the click.
    QPainterPath rays;
    rays.moveTo(9.5, 6.5);
    rays.lineTo(7.5, 4.5);
    rays.moveTo(8, 10);
    rays.lineTo(5.5, 10);
    rays.moveTo(12, 5.5);
    rays.lineTo(12, 3.5);
    p.setPen(pen(c, 1.4));
    p.drawPath(rays);
}

void padlock(QPainter& p, const QColor& c, bool pressed) {
    p.save();
    if (pressed) p.translate(-2, 0); // room for the swung shackle
    QPainterPath shackle;
    if (pressed) {
        // Open: the shackle lifted clear of the body and swung to the right.
        shackle.moveTo(18.5, 14);
        shackle.lineTo(18.5, 8.5);
        shackle.arcTo(QRectF(18.5, 5, 7, 7), 180, -180);
        shackle.lineTo(25.5, 10);
    } else {
        shackle.moveTo(11.5, 14);
        shackle.lineTo(11.5, 10.5);
        shackle.arcTo(QRectF(11.5, 7, 7, 7), 180, -180);
        shackle.lineTo(18.5, 14);
    }
    stroke(p, c, shackle);
    p.setPen(pen(c, 1.5));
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
    QPainterPath head;
    head.moveTo(-3.5, -9);
    head.lineTo(3.5, -9);
    head.moveTo(-2.2, -9);
    head.lineTo(-2.2, -3);
    head.moveTo(2.2, -9);
    head.lineTo(2.2, -3);
    head.moveTo(-5.5, 1);
    head.lineTo(5.5, 1);
    p.setPen(pen(c));
    p.setBrush(faded(c, 40));
    QPolygonF cup;
    cup << QPointF(-2.2, -3) << QPointF(2.2, -3) << QPointF(5.5, 1) << QPointF(-5.5, 1);
    p.drawPolygon(cup);
    stroke(p, c, head);
    QPainterPath needle;
    needle.moveTo(0, 1);
    needle.lineTo(0, 9);
    p.setPen(pen(c, 1.4));
    p.drawPath(needle);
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
    stroke(p, c, loop);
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
        for (double y : {11.5, 15.5}) p.drawRoundedRect(QRectF(x, y, 3, 3), 0.6, 0.6);
}

void ballotBox(QPainter& p, const QColor& c, bool) {
    // A ticked ballot going into the slot on top of a box.
    QPainterPath ballot;
    ballot.moveTo(11, 14);
    ballot.lineTo(11, 5);
    ballot.lineTo(19, 5);
    ballot.lineTo(19, 14);
    p.setPen(pen(c, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ballot);
    QPainterPath tick;
    tick.moveTo(13, 9.5);
    tick.lineTo(14.6, 11.3);
    tick.lineTo(17.2, 7.5);
    p.setPen(pen(c, 1.3));
    p.drawPath(tick);
    QPainterPath box;
    box.moveTo(9.5, 15);
    box.lineTo(6.5, 15);
    box.lineTo(6.5, 24);
    box.lineTo(23.5, 24);
    box.lineTo(23.5, 15);
    box.lineTo(20.5, 15);
    box.moveTo(9.5, 15); // the slot's lips
    box.lineTo(20.5, 15);
    p.setPen(pen(c));
    p.setBrush(faded(c, 30));
    p.drawPath(box);
    QPainterPath label;
    label.moveTo(12, 19.5);
    label.lineTo(18, 19.5);
    p.setPen(pen(faded(c, 150), 1.4));
    p.drawPath(label);
}

void pencil(QPainter& p, const QColor& c, bool) {
    // A small table and a pencil writing into its last cell.
    QPainterPath table;
    table.addRect(QRectF(6, 7, 12, 12));
    table.moveTo(6, 11);
    table.lineTo(18, 11);
    table.moveTo(6, 15);
    table.lineTo(18, 15);
    table.moveTo(11, 7);
    table.lineTo(11, 19);
    p.setPen(pen(faded(c, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(table);
    p.save();
    p.translate(19, 19);
    p.rotate(45);
    // Pencil along the negative y axis from its point at (0, 5).
    QPainterPath body;
    body.moveTo(0, 5);
    body.lineTo(-2.4, 0.6);
    body.lineTo(-2.4, -9);
    body.lineTo(2.4, -9);
    body.lineTo(2.4, 0.6);
    body.closeSubpath();
    body.moveTo(-2.4, 0.6);
    body.lineTo(2.4, 0.6);
    body.moveTo(-2.4, -6.5);
    body.lineTo(2.4, -6.5);
    p.setPen(pen(c, 1.5));
    p.setBrush(QColor(20, 22, 26));
    p.drawPath(body);
    p.restore();
}

void globe(QPainter& p, const QColor& c, bool) {
    const QPointF o(15, 15);
    p.setPen(pen(c));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(o, 8.5, 8.5);
    p.setPen(pen(c, 1.3));
    p.drawEllipse(o, 3.6, 8.5);
    QPainterPath lat;
    lat.moveTo(6.5, 15);
    lat.lineTo(23.5, 15);
    lat.moveTo(8.2, 10.5);
    lat.quadTo(15, 12.5, 21.8, 10.5);
    lat.moveTo(8.2, 19.5);
    lat.quadTo(15, 17.5, 21.8, 19.5);
    p.drawPath(lat);
}

void info(QPainter& p, const QColor& c, bool) {
    p.setPen(pen(c));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(15, 15), 8.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(15, 10.6), 1.4, 1.4);
    QPainterPath stem;
    stem.moveTo(13.6, 13.8);
    stem.lineTo(15, 13.8);
    stem.lineTo(15, 20);
    stem.moveTo(13.4, 20);
    stem.lineTo(16.6, 20);
    p.setPen(pen(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
}

void power(QPainter& p, const QColor& c, bool) {
    // The exit keeps a soft red while enabled.
    const QColor tint = c == kGlyph ? kExit : c;
    const QRectF circle(7, 7.5, 16, 16);
    QPainterPath sign;
    sign.arcMoveTo(circle, 125);
    sign.arcTo(circle, 125, 290);
    sign.moveTo(15, 5.5);
    sign.lineTo(15, 14.5);
    stroke(p, tint, sign);
}

} // namespace pictures::glyphs
