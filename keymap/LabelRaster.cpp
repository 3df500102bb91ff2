#include "keymap/LabelRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

void LabelRaster::drawLine(std::span<const QPointF> points, int label, double sx, double sy) {
    const auto give = [&](int x, int y) {
        if (inside(x, y) && this->label(x, y) == 0) setLabel(x, y, label);
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // From pixel to pixel across the nearer side the segment leaves by: one step
        // across x or y at a time, as many as the end pixel lies away.
        const double ax = points[i].x() * sx, ay = points[i].y() * sy;
        const double dx = points[i + 1].x() * sx - ax, dy = points[i + 1].y() * sy - ay;
        int x = int(std::floor(ax)), y = int(std::floor(ay));
        int stepsX = std::abs(int(std::floor(ax + dx)) - x), stepsY = std::abs(int(std::floor(ay + dy)) - y);
        const int signX = dx < 0 ? -1 : 1, signY = dy < 0 ? -1 : 1;
        // The fraction of the segment at which it crosses the next side in x and in y.
        double nextX = dx != 0 ? ((signX > 0 ? x + 1 : x) - ax) / dx : 2;
        double nextY = dy != 0 ? ((signY > 0 ? y + 1 : y) - ay) / dy : 2;
        const double perX = dx != 0 ? signX / dx : 0, perY = dy != 0 ? signY / dy : 0;
        give(x, y);
        while (stepsX + stepsY > 0) {
            if (stepsY == 0 || (stepsX > 0 && nextX < nextY)) {
                x += signX;
                nextX += perX;
                --stepsX;
            } else {
                y += signY;
                nextY += perY;
                --stepsY;
            }
            give(x, y);
        }
    }
}

} // namespace keymap
