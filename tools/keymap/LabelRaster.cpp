#include "LabelRaster.h"

#include <algorithm>
#include <cmath>

namespace tools::keymap {

void LabelRaster::fill(const Shape& shape, int label) {
    // Crossings of every edge with the horizontal lines through the pixel centres.
    std::vector<std::vector<double>> crossings(kHeight);
    for (const Ring& ring : shape.rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Pt p = ring[i];
            const Pt q = ring[(i + 1) % ring.size()];
            if (p.y == q.y) continue;
            const double lo = std::min(p.y, q.y);
            const double hi = std::max(p.y, q.y);
            // Rows whose centre y + 0.5 lies in [lo, hi): half-open so a vertex counts once.
            const int first = std::max(0, static_cast<int>(std::ceil(lo - 0.5)));
            const int last = std::min(kHeight - 1, static_cast<int>(std::ceil(hi - 0.5)) - 1);
            for (int row = first; row <= last; ++row) {
                const double yc = row + 0.5;
                crossings[static_cast<std::size_t>(row)].push_back(p.x +
                                                                   (yc - p.y) * (q.x - p.x) / (q.y - p.y));
            }
        }
    }
    for (int row = 0; row < kHeight; ++row) {
        auto& xs = crossings[static_cast<std::size_t>(row)];
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Pixels whose centre x + 0.5 lies in [xs[i], xs[i+1]).
            const int from = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5)));
            const int to = std::min(kWidth - 1, static_cast<int>(std::ceil(xs[i + 1] - 0.5)) - 1);
            for (int x = from; x <= to; ++x)
                setLabel(x, row, label);
        }
    }
}

} // namespace tools::keymap
