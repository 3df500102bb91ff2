/*
 * Draws the menu button pictures on an opaque black ground. drawButton paints the gradient face
 * and its top line, then the glyph, inside save and restore, so the translation for each image of
 * a toggle strip does not leak into the next.
 */
#include "Buttons.h"

#include "Drawing.h"

#include <QPainter>

namespace tools::pictures {

namespace {

void drawButtonFace(QPainter& p, const Face& face, bool inset) {
    // The half-pixel inset puts the one-pixel edge on pixel centres, so antialiasing keeps it
    // sharp.
    drawFace(p, face, QRectF(0.5, 0.5, kButton - 1, kButton - 1), 5, QPointF(0, kButton));
    // A faint light line under the top edge on raised faces, a shadow on inset ones.
    const QColor line = inset ? QColor(0, 0, 0, 110) : QColor(255, 255, 255, 26);
    p.setPen(QPen(line, 1));
    p.drawLine(QPointF(5, 1.5), QPointF(kButton - 5, 1.5));
}

void drawButton(QPainter& p, const Face& face, const Glyph& glyph, bool inset, bool pressed) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawButtonFace(p, face, inset);
    // Inset looks move the glyph down one pixel, so the button reads as pushed in.
    if (inset) p.translate(0, 1);
    glyph(p, face.glyph, pressed);
    p.restore();
}

} // namespace

QImage pushButton(const Glyph& glyph) {
    QImage img(kButton, kButton, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    drawButton(p, kReleased, glyph, false, false);
    return img;
}

QImage toggleStrip(const Glyph& glyph) {
    QImage img(127, kButton, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    const struct {
        const Face& face;
        bool inset, pressed;
    } looks[] = {
        {kReleased, false, false}, {kDisabled, false, false}, {kClicking, true, false}, {kHeld, true, true}};
    for (int i = 0; i < 4; ++i) {
        p.save();
        // Images sit 32 pixels apart, leaving two black columns between neighbours.
        p.translate(i * 32, 0);
        drawButton(p, looks[i].face, glyph, looks[i].inset, looks[i].pressed);
        p.restore();
    }
    return img;
}

} // namespace tools::pictures
