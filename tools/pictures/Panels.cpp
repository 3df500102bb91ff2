#include "Panels.h"

#include "Drawing.h"
#include "Palette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace tools::pictures {

namespace {

QImage opaque(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

// An opaque background shading from `top` down to `bottom`.
QImage shaded(int w, int h, const QColor& top, const QColor& bottom) {
    QImage img = opaque(w, h);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPainter(&img).fillRect(img.rect(), g);
    return img;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor scaled(const QColor& c, double f) {
    return QColor::fromRgbF(static_cast<float>(c.redF() * f), static_cast<float>(c.greenF() * f),
                            static_cast<float>(c.blueF() * f));
}

} // namespace

QImage regionsLegend() {
    // Dark teal around the panel's own colour (0, 64, 64); rows of 20 pixels from top 4.
    QImage img = shaded(153, 105, QColor(0, 74, 74), QColor(0, 38, 42));
    QPainter p(&img);
    // A soft light from the top left.
    QRadialGradient glow(QPointF(20, -10), 140);
    glow.setColorAt(0, QColor(255, 255, 255, 22));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), glow);
    for (int row = 1; row < 5; ++row) {
        const int y = 4 + row * 20 - 2; // between the rows
        p.fillRect(QRect(6, y, 141, 1), QColor(0, 0, 0, 60));
        p.fillRect(QRect(6, y + 1, 141, 1), QColor(255, 255, 255, 14));
    }
    // A dark well behind each colour square (25 x 17 at left 104).
    for (int row = 0; row < 5; ++row) {
        const QRect well(103, 3 + row * 20, 27, 19);
        p.fillRect(well, QColor(0, 0, 0, 120));
    }
    p.setPen(QColor(255, 255, 255, 30));
    p.drawLine(0, 0, 152, 0);
    p.drawLine(0, 0, 0, 104);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawLine(0, 104, 152, 104);
    p.drawLine(152, 0, 152, 104);
    return img;
}

QImage dataPanel() {
    QImage img = shaded(316, 92, QColor(24, 27, 32), QColor(8, 9, 11));
    QPainter p(&img);
    // The unit's block (rows 8 and 24) and the capital's block (rows 48 and 64).
    p.fillRect(QRect(8, 42, 300, 1), QColor(255, 255, 255, 22));
    p.fillRect(QRect(8, 43, 300, 1), QColor(0, 0, 0, 80));
    // The party column.
    p.fillRect(QRect(252, 6, 1, 30), QColor(255, 255, 255, 14));
    p.fillRect(QRect(252, 48, 1, 30), QColor(255, 255, 255, 14));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 78, 88), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, 315, 91), 4, 4);
    return img;
}

QImage barTrack(QColor bar) {
    // A dim track: the bar's colour, darkened, lightening towards the bottom.
    QImage img = shaded(17, 200, scaled(bar, 0.30), scaled(mix(bar, Qt::white, 0.45), 0.48));
    QPainter p(&img);
    // Sunk edges: darker sides, a faint inner highlight on the right.
    p.fillRect(QRect(0, 0, 1, 200), QColor(0, 0, 0, 120));
    p.fillRect(QRect(1, 0, 1, 200), QColor(0, 0, 0, 50));
    p.fillRect(QRect(16, 0, 1, 200), QColor(255, 255, 255, 28));
    p.fillRect(QRect(0, 0, 17, 1), QColor(0, 0, 0, 120));
    return img;
}

QImage menuMarker() {
    QImage img = opaque(18, 71);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawFace(p, kReleased, QRectF(1.5, 0.5, 15, 70), 7, QPointF(18, 0));
    // Three dots above and below a chevron pointing into the screen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kAccent));
    for (int y : {14, 20, 26, 45, 51, 57})
        p.drawEllipse(QPointF(9, y), 1.3, 1.3);
    stroke(p, polyline({{6.5, 30.5}, {11.5, 35.5}, {6.5, 40.5}}), kGlyph, 2);
    return img;
}

QImage capitalMarker() {
    // Ring and centre pixel by pixel: G W W G / W B B W / W B B W / G W W G.
    const QRgb g = qRgb(192, 192, 192), w = qRgb(255, 255, 255), b = qRgb(0, 0, 0);
    const QRgb rows[4][4] = {{g, w, w, g}, {w, b, b, w}, {w, b, b, w}, {g, w, w, g}};
    QImage img(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            img.setPixel(x, y, rows[y][x]);
    return img;
}

QImage moveHandle() {
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(QColor(16, 18, 22, 200));
    p.drawEllipse(QPointF(10, 10), 9.4, 9.4);
    // A cross with an arrowhead at each end.
    const QPainterPath cross = segments({{{10, 3.5}, {10, 16.5}}, {{3.5, 10}, {16.5, 10}}});
    QPainterPath heads;
    const QPointF tips[] = {{10, 3}, {17, 10}, {10, 17}, {3, 10}};
    for (int i = 0; i < 4; ++i) {
        QPolygonF head;
        const QPointF t = tips[i];
        const QPointF in = (QPointF(10, 10) - t) / 7.0; // one pixel towards the centre
        const QPointF side(in.y(), -in.x());
        head << t << t + in * 3 + side * 2.6 << t + in * 3 - side * 2.6;
        heads.addPolygon(head);
        heads.closeSubpath();
    }
    p.setPen(QPen(QColor(255, 255, 255), 2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cross);
    fill(p, heads, QColor(255, 255, 255));
    return img;
}

QImage sizeArrow(bool enlarge) {
    QImage img = opaque(17, 15);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawFace(p, kReleased, QRectF(0.5, 0.5, 16, 14), 3, QPointF(0, 15));
    QPolygonF triangle;
    if (enlarge)
        triangle << QPointF(8.5, 4) << QPointF(13, 10.5) << QPointF(4, 10.5);
    else
        triangle << QPointF(8.5, 11) << QPointF(13, 4.5) << QPointF(4, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(enlarge ? kAccent : kGlyph);
    p.drawPolygon(triangle);
    return img;
}

QImage titleStrip() {
    // The program's name in a light-blue gradient, spaced out, over a thin line.
    QImage img = opaque(215, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(210, 236, 255));
    g.setColorAt(1, QColor(90, 150, 210));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(22);
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(f);
    p.setPen(QPen(QBrush(g), 1));
    p.drawText(QRect(0, 0, 215, 32), Qt::AlignCenter, QStringLiteral("VELUMA"));
    // The line under it, one crisp pixel, fading out towards both ends.
    QLinearGradient line(20, 0, 195, 0);
    line.setColorAt(0, Qt::black);
    line.setColorAt(0.2, QColor(60, 90, 120));
    line.setColorAt(0.8, QColor(60, 90, 120));
    line.setColorAt(1, Qt::black);
    p.fillRect(QRect(20, 30, 175, 1), line);
    return img;
}

} // namespace tools::pictures
