/*
 * Builds every offset of the square of side 2·reach+1 and orders them by Euclidean length; reach 0
 * gives only (0, 0).
 */
#include "keymap/Nearest.h"

#include <algorithm>
#include <cmath>

namespace keymap {

std::vector<QPoint> offsetsByDistance(int reach) {
    struct Offset {
        double distance;
        QPoint d;
    };
    std::vector<Offset> offsets;
    offsets.reserve(std::size_t(2 * reach + 1) * std::size_t(2 * reach + 1));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            offsets.push_back({std::hypot(dx, dy), QPoint(dx, dy)});
    // The sort is stable, so equal lengths keep the loops' reading order: at distance 1 the order
    // is (0,-1), (-1,0), (1,0), (0,1).
    std::stable_sort(offsets.begin(), offsets.end(),
                     [](const Offset& a, const Offset& b) { return a.distance < b.distance; });
    std::vector<QPoint> out;
    out.reserve(offsets.size());
    for (const Offset& o : offsets)
        out.push_back(o.d);
    return out;
}

} // namespace keymap
