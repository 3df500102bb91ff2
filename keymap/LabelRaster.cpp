#include "keymap/LabelRaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace keymap {

void LabelRaster::fill(const Outline& outline, double sx, double sy) {
    // Crossings of the edges with the rows' centre lines, as (row, x).
    std::vector<std::pair<int, double>> crossings;
    for (const auto& ring : outline.rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            QPointF p(ring[i].x() * sx, ring[i].y() * sy);
            const QPointF& r = ring[(i + 1) % ring.size()];
            QPointF q(r.x() * sx, r.y() * sy);
            if (p.y() == q.y()) continue;
            // Always from the upper end: both outlines sharing the edge get the same crossings.
            if (p.y() > q.y()) std::swap(p, q);
            // Rows whose centre y + 0.5 lies in [p.y, q.y): a vertex counts once.
            const int first = std::max(0, int(std::ceil(p.y() - 0.5)));
            const int last = std::min(m_height - 1, int(std::ceil(q.y() - 0.5)) - 1);
            const double slope = (q.x() - p.x()) / (q.y() - p.y());
            for (int y = first; y <= last; ++y)
                crossings.emplace_back(y, p.x() + (y + 0.5 - p.y()) * slope);
        }
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const int y = crossings[i].first;
        // Pixels whose centre x + 0.5 lies in [x0, x1).
        const int from = std::max(0, int(std::ceil(crossings[i].second - 0.5)));
        const int to = std::min(m_width - 1, int(std::ceil(crossings[i + 1].second - 0.5)) - 1);
        std::uint8_t* line = row(y);
        for (int x = from; x <= to; ++x)
            line[x] = std::uint8_t(outline.label);
    }
}

} // namespace keymap
