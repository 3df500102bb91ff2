#include "Icon.h"

#include "Drawing.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace tools::pictures {

namespace {

// Brazil's outline, traced around the key map (assets/keymap.png) and simplified;
// x and y in units of the outline's longer side (its height).
const QPointF kBrazil[] = {
    {0.352, 0.000}, {0.371, 0.034}, {0.361, 0.071}, {0.388, 0.102}, {0.459, 0.087}, {0.461, 0.070},
    {0.537, 0.078}, {0.575, 0.024}, {0.616, 0.092}, {0.614, 0.126}, {0.748, 0.173}, {0.760, 0.196},
    {0.869, 0.206}, {0.939, 0.257}, {0.981, 0.264}, {1.000, 0.313}, {0.988, 0.362}, {0.893, 0.464},
    {0.888, 0.573}, {0.840, 0.679}, {0.811, 0.704}, {0.752, 0.702}, {0.668, 0.748}, {0.645, 0.777},
    {0.641, 0.838}, {0.580, 0.912}, {0.594, 0.883}, {0.577, 0.888}, {0.526, 0.966}, {0.531, 0.942},
    {0.498, 0.918}, {0.415, 0.879}, {0.509, 0.804}, {0.515, 0.781}, {0.490, 0.764}, {0.498, 0.728},
    {0.469, 0.724}, {0.459, 0.684}, {0.405, 0.677}, {0.417, 0.582}, {0.396, 0.537}, {0.349, 0.531},
    {0.338, 0.471}, {0.228, 0.429}, {0.218, 0.371}, {0.134, 0.406}, {0.090, 0.403}, {0.083, 0.366},
    {0.046, 0.378}, {0.000, 0.316}, {0.031, 0.253}, {0.102, 0.235}, {0.116, 0.155}, {0.100, 0.117},
    {0.122, 0.112}, {0.109, 0.085}, {0.168, 0.073}, {0.179, 0.100}, {0.219, 0.109}, {0.270, 0.077},
    {0.235, 0.024}, {0.282, 0.041},
};

// The bars of the data panel: population, area and PIB, as tall as they stand in
// the icon's lower left corner, in units of the icon's size.
struct IconBar {
    QColor colour;
    double height;
};
const IconBar kBars[] = {{{226, 118, 112}, 0.20}, {{255, 179, 101}, 0.30}, {{179, 121, 255}, 0.14}};

} // namespace

QImage appIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;

    // The tile: the graphite of the menu buttons, one pixel of edge.
    const double radius = s * 0.18;
    const QRectF tile(0.5, 0.5, s - 1, s - 1);
    drawFace(p, Face{{52, 60, 72}, {16, 19, 24}, {86, 96, 110}, kGlyph}, tile, radius, QPointF(0, s));

    // The map, in the teal of the regions legend, a light coast line around it.
    const double mapSide = s * 0.80, left = s * 0.12, top = s * 0.09;
    QPolygonF outline;
    for (const QPointF& pt : kBrazil)
        outline << QPointF(left + pt.x() * mapSide, top + pt.y() * mapSide);
    QLinearGradient teal(QPointF(0, top), QPointF(0, top + mapSide));
    teal.setColorAt(0, kAccent.lighter(118));
    teal.setColorAt(1, kAccent.darker(150));
    QPainterPath map;
    map.addPolygon(outline);
    map.closeSubpath();
    strokeFilled(p, map, kGlyph, std::max(1.0, s / 64), teal);

    // The three bars stand where the map leaves room, from a common base line.
    if (size >= 22) {
        const double base = s * 0.86, width = s * 0.075, gap = s * 0.035;
        double x = s * 0.12;
        for (const IconBar& bar : kBars) {
            QPainterPath shape;
            shape.addRoundedRect(QRectF(x, base - bar.height * s, width, bar.height * s), width / 3,
                                 width / 3);
            fill(p, shape, bar.colour);
            x += width + gap;
        }
    }
    return img;
}

} // namespace tools::pictures
