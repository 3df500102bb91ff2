#include "map/BaseMap.h"

#include <algorithm>

namespace map::unitmap {

QImage basePicture(const QImage& keymap, const UnitTable& t, QRect df) {
    // Sorted key colours: a pixel's colour is then found in a few steps.
    std::array<QRgb, kPoints> keys{};
    int count = 0;
    for (int n = 1; n <= kPoints; ++n)
        if (n != kDistritoFederal) keys[static_cast<std::size_t>(count++)] = t.key[n] | 0xFF000000u;
    std::sort(keys.begin(), keys.begin() + count);
    const QRgb base = t.baseColour | 0xFF000000u;
    const auto* first = keys.data();
    const auto* last = keys.data() + count;
    auto isKey = [&](QRgb c) { return std::binary_search(first, last, c | 0xFF000000u); };

    QImage out;
    const int w = keymap.width(), h = keymap.height();
    if (keymap.format() == QImage::Format_Indexed8) {
        // Straight from the colour indexes: each colour of the table is decided once.
        std::array<QRgb, 256> becomes{};
        const QList<QRgb> table = keymap.colorTable();
        for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
            becomes[std::size_t(i)] = isKey(table[i]) ? base : (table[i] | 0xFF000000u);
        out = QImage(keymap.size(), QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            const uchar* in = keymap.constScanLine(y);
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < w; ++x)
                line[x] = becomes[in[x]];
        }
    } else {
        out = keymap.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            QRgb seen = 0; // never an opaque colour: the first pixel is looked up
            bool key = false;
            for (int x = 0; x < w; ++x) {
                if ((line[x] | 0xFF000000u) != seen) {
                    seen = line[x] | 0xFF000000u;
                    key = isKey(seen);
                }
                if (key) line[x] = base;
            }
        }
    }
    // The Distrito Federal square is a closed outline that no unit's fill
    // reaches: what lies inside it keeps its colour.
    for (int y = df.top(); y <= df.bottom(); ++y)
        for (int x = df.left(); x <= df.right(); ++x)
            if (out.valid(x, y)) out.setPixel(x, y, keymap.pixel(x, y));
    return out;
}

} // namespace map::unitmap
