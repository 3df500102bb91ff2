#include "Screens.h"

#include "Drawing.h"

#include <QPainter>
#include <algorithm>

namespace tools::pictures {

namespace {

constexpr int kSplashWidth = 621;
constexpr int kSplashHeight = 600;
const QRgb kBorder = qRgb(202, 232, 255);

// A unit's colour: a vertical blend from a deep blue in the north to a teal in
// the south, a little lighter or darker from one unit to the next.
QRgb unitColour(QRgb key, int y) {
    const double t = double(y) / (kSplashHeight - 1);
    const double r = 24 + (18 - 24) * t, g = 92 + (150 - 92) * t, b = 178 + (140 - 178) * t;
    const unsigned k = qRed(key) * 131u + qGreen(key) * 17u + qBlue(key) * 7u;
    const double shade = 0.82 + 0.06 * double(k % 7);
    auto channel = [shade](double v) { return std::clamp(int(v * shade + 0.5), 8, 255); };
    return qRgb(channel(r), channel(g), channel(b));
}

} // namespace

QImage splashPicture(const QImage& keymap) {
    const QImage keys = keymap.convertToFormat(QImage::Format_RGB32);
    // The key map is 633 wide; the map lies well inside, so 6 columns come off each side.
    const int left = std::max(0, (keys.width() - kSplashWidth) / 2);
    QImage img(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
    img.fill(Qt::black);
    for (int y = 0; y < std::min(kSplashHeight, keys.height()); ++y) {
        auto* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(keys.constScanLine(y));
        for (int x = 0; x < kSplashWidth && x + left < keys.width(); ++x) {
            const QRgb key = in[x + left] & RGB_MASK;
            if (key == 0) continue; // the sea and the neighbours stay black
            out[x] = key == (kBorder & RGB_MASK) ? kBorder : unitColour(key, y);
        }
    }
    return img;
}

namespace glyphs {

void cross(QPainter& p, const QColor& c, bool) {
    stroke(p, segments({{{9.5, 9.5}, {20.5, 20.5}}, {{20.5, 9.5}, {9.5, 20.5}}}), c, 2.2);
}

} // namespace glyphs

} // namespace tools::pictures
