/*
 * Turns a label raster into two pictures. paint() gives the key map itself, where a border mark
 * overrides the pixel's label. preview() is for looking at: one colour per label, dark borders,
 * white background, and black capital markers on top.
 */
#include "Paint.h"

#include <QColor>

namespace tools::keymap {

QImage paint(const LabelRaster& raster) {
    QImage image(raster.width(), raster.height(), QImage::Format_RGB888);
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const Rgb c = raster.border(x, y) ? kBorder : labelColour(raster.label(x, y));
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    }
    return image;
}

QImage preview(const LabelRaster& raster) {
    QImage image(raster.width(), raster.height(), QImage::Format_RGB888);
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const int l = raster.label(x, y);
            // The hue steps by 137 degrees per label, so consecutive labels differ a lot; label 2
            // gets 274. The saturation cycles through 110, 170 and 230.
            QColor c = QColor::fromHsv((l * 137) % 360, 110 + (l % 3) * 60, 235);
            if (raster.border(x, y))
                c = QColor(40, 40, 40);
            else if (l == kNone)
                c = QColor(255, 255, 255);
            image.setPixel(x, y, c.rgb());
        }
    }
    // Each key point except the Distrito Federal gets a marker, entry 28 included; k.at() is the
    // marker's top-left pixel.
    for (const KeyPoint& k : keyPoints())
        for (int dy = 0; dy < ::keymap::kMarkerSize.height(); ++dy)
            for (int dx = 0; dx < ::keymap::kMarkerSize.width(); ++dx)
                if (k.number != kDistritoFederal) image.setPixel(k.at() + QPoint(dx, dy), qRgb(0, 0, 0));
    return image;
}

} // namespace tools::keymap
