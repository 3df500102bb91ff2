/*
 * Scans every pixel of the key map view once, asks unitAt which slot picks it and grows that
 * slot's box to take the pixel in; a pixel that picks slot 0 belongs to no box.
 */
#include "map/UnitBounds.h"

#include <algorithm>
#include <limits>

namespace map::unitmap {

std::array<QRect, kSlots + 1> unitBounds(const KeyMapView& v, const UnitTable& t) {
    constexpr int kFar = std::numeric_limits<int>::max();
    struct Box {
        int left = kFar, top = kFar, right = -1, bottom = -1;
    };
    std::array<Box, kSlots + 1> box{};
    for (int y = 0; y < v.size().height(); ++y) {
        for (int x = 0; x < v.size().width(); ++x) {
            const int s = unitAt(v, t, QPoint(x, y));
            if (s == 0) continue;
            Box& b = box[s];
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
        }
    }
    std::array<QRect, kSlots + 1> out{};
    // A box whose right is still -1 took no pixel and keeps the default empty QRect; the corners
    // are inclusive, so a single pixel gives a 1x1 rectangle.
    for (int s = 1; s <= kSlots; ++s)
        if (box[s].right >= 0)
            out[s] = QRect(QPoint(box[s].left, box[s].top), QPoint(box[s].right, box[s].bottom));
    return out;
}

} // namespace map::unitmap
