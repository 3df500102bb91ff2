#include "map/KeyMapView.h"

#include <cmath>

namespace map::unitmap {

namespace {
constexpr QSize kBuiltInSize(633, 600);
} // namespace

KeyMapView builtInView(const QImage& keymap, const UnitTable& t) {
    KeyMapView v;
    v.keymap = keymap;
    v.ref = t.ref;
    v.df = QRect(t.ref[kDistritoFederal], QSize(3, 3));
    v.marker = QSize(4, 4);
    return v;
}

KeyMapView viewFor(QSize size, const QImage& builtIn, const UnitTable& t) {
    if (size == kBuiltInSize && builtIn.size() == kBuiltInSize) return builtInView(builtIn, t);
    return drawnView(size, t);
}

QPoint pixelUnder(QPointF pos, QSize shown, QSize picture) {
    if (shown.isEmpty()) return {-1, -1};
    return {int(std::floor(pos.x() * picture.width() / shown.width())),
            int(std::floor(pos.y() * picture.height() / shown.height()))};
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
