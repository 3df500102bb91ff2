/*
 * Chooses between the built-in key map and one drawn for the shown size, and maps pointer
 * positions to picture pixels and pixels to units; unitAt finds a unit by exact key colour and
 * falls back to the Distrito Federal square.
 */
#include "map/KeyMapView.h"

#include <cmath>

namespace map::unitmap {

KeyMapView builtInView(const QImage& keymap, const UnitTable& t) {
    KeyMapView v;
    v.keymap = keymap;
    v.ref = t.ref;
    v.df = QRect(t.ref[kDistritoFederal], keymap::kDistritoFederalSquare);
    v.marker = keymap::kMarkerSize;
    return v;
}

KeyMapView viewFor(QSize size, const QImage& builtIn, const UnitTable& t) {
    // Both the requested size and the built-in picture must equal kKeyMapSize; otherwise a view is
    // drawn.
    if (size == keymap::kKeyMapSize && builtIn.size() == keymap::kKeyMapSize) return builtInView(builtIn, t);
    return drawnView(size, t);
}

QPoint pixelUnder(QPointF pos, QSize shown, QSize picture) {
    if (shown.isEmpty()) return {-1, -1};
    // Example: x 100 on a map shown 316 wide whose picture is 633 wide gives floor(63300 / 316) =
    // 200.
    return {int(std::floor(pos.x() * picture.width() / shown.width())),
            int(std::floor(pos.y() * picture.height() / shown.height()))};
}

QImage markerAt(const QImage& marker, QSize size) {
    if (marker.isNull() || size.isEmpty()) return {};
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            out.setPixel(x, y,
                         marker.pixel(int((x + 0.5) * marker.width() / size.width()),
                                      int((y + 0.5) * marker.height() / size.height())));
    return out;
}

int unitAt(const KeyMapView& v, const UnitTable& t, QPoint p) {
    if (v.keymap.valid(p)) {
        const QRgb c = v.keymap.pixel(p) | 0xFF000000u;
        for (int s = 1; s <= kSlots - 1; ++s)
            if (t.key[s] == c) return s;
    }
    return v.df.contains(p) ? kDistritoFederal : 0;
}

} // namespace map::unitmap
