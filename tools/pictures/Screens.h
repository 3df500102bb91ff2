#pragma once
// The pictures of the splash and information screens.

#include <QColor>
#include <QImage>

class QPainter;

namespace tools::pictures {

// abertura.png, 621 x 600, opaque: the map of the key map, its units shaded in
// blues and teals inside their light borders, on pure black (pixel (1, 1) too).
// Every pixel of the map itself is kept off pure black.
QImage splashPicture(const QImage& keymap);

namespace glyphs {
// The information screen's close button: a cross.
void cross(QPainter& p, const QColor& c, bool pressed);
} // namespace glyphs

} // namespace tools::pictures
