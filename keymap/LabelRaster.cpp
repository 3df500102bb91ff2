#include "keymap/LabelRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace keymap {

namespace {

// std::ceil for the picture's coordinates, without a call into the maths library.
int ceilToInt(double v) {
    const int i = int(v);
    return i < v ? i + 1 : i;
}

// An edge as the rows whose centre lines it crosses, from its upper end.
struct Crossing {
    int first, last;
    double x, y, slope;
};

} // namespace

void LabelRaster::fill(const Outline& outline, double sx, double sy) {
    std::vector<Crossing> edges;
    std::vector<std::size_t> rowStart(std::size_t(m_height) + 1, 0);
    int top = m_height, bottom = -1; // the rows the outline crosses
    for (const auto& ring : outline.rings) {
        for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
            QPointF p(ring[i].x() * sx, ring[i].y() * sy);
            const QPointF& r = ring[i + 1 < n ? i + 1 : 0];
            QPointF q(r.x() * sx, r.y() * sy);
            if (p.y() == q.y()) continue;
            // Always from the upper end: both outlines sharing the edge get the same crossings.
            if (p.y() > q.y()) std::swap(p, q);
            // Rows whose centre y + 0.5 lies in [p.y, q.y): a vertex counts once.
            const int first = std::max(0, ceilToInt(p.y() - 0.5));
            const int last = std::min(m_height - 1, ceilToInt(q.y() - 0.5) - 1);
            if (first > last) continue;
            edges.push_back({first, last, p.x(), p.y(), (q.x() - p.x()) / (q.y() - p.y())});
            top = std::min(top, first);
            bottom = std::max(bottom, last);
            for (int y = first; y <= last; ++y)
                ++rowStart[std::size_t(y) + 1];
        }
    }
    for (std::size_t y = 0; y < std::size_t(m_height); ++y)
        rowStart[y + 1] += rowStart[y];
    // The crossings of each row together.
    std::vector<double> xs(rowStart.back());
    std::vector<std::size_t> next(rowStart.begin(), rowStart.end() - 1);
    for (const Crossing& e : edges)
        for (int y = e.first; y <= e.last; ++y)
            xs[next[std::size_t(y)]++] = e.x + (y + 0.5 - e.y) * e.slope;
    // A closed outline crosses every row an even number of times: the pixels
    // between the first and second crossing, the third and fourth... are inside.
    for (int y = top; y <= bottom; ++y) {
        const auto begin = xs.begin() + std::ptrdiff_t(rowStart[std::size_t(y)]);
        const auto end = xs.begin() + std::ptrdiff_t(rowStart[std::size_t(y) + 1]);
        if (end - begin == 2) {
            if (*(begin + 1) < *begin) std::iter_swap(begin, begin + 1);
        } else if (end - begin > 2) {
            std::sort(begin, end);
        }
        std::uint8_t* line = row(y);
        for (auto it = begin; it + 1 < end; it += 2) {
            // Pixels whose centre x + 0.5 lies in [x0, x1).
            const int from = std::max(0, ceilToInt(*it - 0.5));
            const int to = std::min(m_width - 1, ceilToInt(*(it + 1) - 0.5) - 1);
            if (from <= to) std::memset(line + from, outline.label, std::size_t(to - from + 1));
        }
    }
}

} // namespace keymap
