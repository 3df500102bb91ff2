#include "Editor.h"

#include "Buttons.h"
#include "Drawing.h"
#include "Palette.h"

#include <QPainter>

namespace tools::pictures {

namespace {

QColor faded(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// A printer: paper coming out of the top, the body, a slot with the printed sheet.
void printer(QPainter& p, const QColor& c) {
    stroke(p, polyline({{10, 12}, {10, 6.5}, {20, 6.5}, {20, 12}}), c, 1.4);
    strokeFilled(p, polyline({{6.5, 12}, {23.5, 12}, {23.5, 20}, {6.5, 20}}, true), c, 1.6, faded(c, 50));
    strokeFilled(p, polyline({{10, 17}, {20, 17}, {20, 24}, {10, 24}}, true), c, 1.4, QColor(20, 22, 26));
    stroke(p, segments({{{12, 20}, {18, 20}}, {{12, 22}, {16, 22}}}), c, 1.0);
    fill(p, polyline({{20.5, 14}, {22, 14}, {22, 15.2}, {20.5, 15.2}}, true), kAccent);
}

// A diskette: the body with its cut corner, the shutter and the label.
void diskette(QPainter& p, const QColor& c) {
    strokeFilled(p, polyline({{7, 7}, {20.5, 7}, {23, 9.5}, {23, 23}, {7, 23}}, true), c, 1.6, faded(c, 40));
    strokeFilled(p, polyline({{10.5, 7}, {19, 7}, {19, 12}, {10.5, 12}}, true), c, 1.3, QColor(20, 22, 26));
    fill(p, polyline({{16, 8.3}, {17.6, 8.3}, {17.6, 10.8}, {16, 10.8}}, true), c);
    strokeFilled(p, polyline({{10, 16}, {20, 16}, {20, 23}, {10, 23}}, true), c, 1.3,
                 QColor(236, 240, 244, 60));
}

// Leaving: a door frame and an arrow going out of it.
void leave(QPainter& p, const QColor& c) {
    stroke(p, polyline({{15, 7}, {8, 7}, {8, 23}, {15, 23}}), c, 1.8);
    stroke(p, segments({{{12, 15}, {23, 15}}}), kExit, 1.9);
    stroke(p, polyline({{19.5, 11.5}, {23, 15}, {19.5, 18.5}}), kExit, 1.9);
}

// The holders from the court's file: a ballot box, and an arrow bringing its
// results down into the table of the editor (two ruled lines below it).
void holders(QPainter& p, const QColor& c) {
    QPainterPath box = polyline({{10, 11}, {6.5, 11}, {6.5, 19}, {17.5, 19}, {17.5, 11}, {14, 11}});
    addPolyline(box, {{10, 11}, {14, 11}}); // the slot's lips
    strokeFilled(p, box, c, 1.5, faded(c, 30));
    stroke(p, polyline({{9, 15}, {15, 15}}), faded(c, 150), 1.3); // the label
    stroke(p, polyline({{12, 4.5}, {12, 11}}), c, 1.3);           // a ballot in the slot
    stroke(p, segments({{{22, 5.5}, {22, 17}}}), kAccent, 1.8);
    stroke(p, polyline({{18.8, 13.8}, {22, 17}, {25.2, 13.8}}), kAccent, 1.8);
    stroke(p, segments({{{6.5, 22.5}, {24, 22.5}}, {{6.5, 25.5}, {24, 25.5}}}), faded(c, 170), 1.2);
}

void drawOn(QPainter& p, int x, const Face& face, void (*glyph)(QPainter&, const QColor&)) {
    p.save();
    p.translate(x, 0);
    p.setRenderHint(QPainter::Antialiasing);
    drawFace(p, face, QRectF(0.5, 0.5, kButton - 1, kButton - 1), 5, QPointF(0, kButton));
    glyph(p, face.glyph);
    p.restore();
}

// The normal image at x = 0 and the disabled one at x = 32.
QImage twoImages(void (*glyph)(QPainter&, const QColor&)) {
    QImage img(62, kButton, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    drawOn(p, 0, kReleased, glyph);
    drawOn(p, 32, kDisabled, glyph);
    return img;
}

} // namespace

QImage editorPrint() {
    return twoImages(printer);
}

QImage editorSave() {
    return twoImages(diskette);
}

QImage editorClose() {
    QImage img(kButton, kButton, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    drawOn(p, 0, kReleased, leave);
    return img;
}

QImage editorHolders() {
    QImage img(kButton, kButton, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    drawOn(p, 0, kReleased, holders);
    return img;
}

} // namespace tools::pictures
