#pragma once
// The floor the map's picture work is compared with: every pixel of an RGB32
// picture written once, row by row; and that floor timed on its own, for a
// benchmark to divide its own time by.

#include <QImage>
#include <QRgb>
#include <QSize>

namespace benchsupport {

// The colour the floor writes: the map's base colour.
inline constexpr QRgb kFloorColour = qRgb(0, 0, 6);

// Writes `colour` into every pixel of `img` (32 bits a pixel) once.
inline void writeEveryPixel(QImage& img, QRgb colour) {
    const int width = img.width();
    const int height = img.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = colour;
    }
}

// The floor at `size`, in seconds of the steady clock: the median of 31 timed
// writes of a picture of that size, after one untimed write that touches its memory.
double floorSeconds(QSize size);

} // namespace benchsupport
