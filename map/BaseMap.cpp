#include "map/BaseMap.h"

#include <algorithm>

namespace map::unitmap {

QImage basePicture(const QImage& keymap, const UnitTable& t) {
    QImage out = keymap.convertToFormat(QImage::Format_RGB32);
    // Sorted key colours: a pixel's colour is then found in a few steps.
    std::array<QRgb, kPoints> keys{};
    int count = 0;
    for (int n = 1; n <= kPoints; ++n)
        if (n != kDistritoFederal) keys[static_cast<std::size_t>(count++)] = t.key[n] | 0xFF000000u;
    std::sort(keys.begin(), keys.begin() + count);
    const QRgb base = t.baseColour | 0xFF000000u;
    const auto* first = keys.data();
    const auto* last = keys.data() + count;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        QRgb seen = 0; // never an opaque colour: the first pixel is looked up
        bool isKey = false;
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x] | 0xFF000000u;
            if (c != seen) {
                seen = c;
                isKey = std::binary_search(first, last, c);
            }
            if (isKey) line[x] = base;
        }
    }
    // The Distrito Federal square is a closed outline that no unit's fill
    // reaches: what lies inside it keeps its colour.
    const QPoint df = t.ref[kDistritoFederal];
    for (int y = df.y(); y <= df.y() + 2; ++y)
        for (int x = df.x(); x <= df.x() + 2; ++x)
            if (out.valid(x, y)) out.setPixel(x, y, keymap.pixel(x, y));
    return out;
}

} // namespace map::unitmap
