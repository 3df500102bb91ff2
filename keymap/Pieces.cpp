#include "keymap/Pieces.h"

#include <algorithm>
#include <array>

namespace keymap {

namespace {

int root(std::vector<int>& parent, int i) {
    while (parent[std::size_t(i)] != i) {
        parent[std::size_t(i)] = parent[std::size_t(parent[std::size_t(i)])];
        i = parent[std::size_t(i)];
    }
    return i;
}

} // namespace

std::vector<Piece> pieces(const LabelRaster& raster) {
    const int w = raster.width(), h = raster.height();
    std::vector<Run> runs;
    std::vector<std::uint8_t> cells;
    std::vector<int> parent;
    std::size_t above = 0, aboveEnd = 0; // the runs of the row above
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* line = raster.row(y);
        const std::size_t rowStart = runs.size();
        for (int x = 0; x < w;) {
            int end = x + 1;
            while (end < w && line[end] == line[x])
                ++end;
            const int id = int(runs.size());
            runs.push_back({y, x, end});
            cells.push_back(line[x]);
            parent.push_back(id);
            // Join the runs above that overlap this one and hold the same cell.
            while (above < aboveEnd && runs[above].x1 <= x)
                ++above;
            for (std::size_t a = above; a < aboveEnd && runs[a].x0 < end; ++a) {
                if (cells[a] != line[x]) continue;
                const int ra = root(parent, int(a)), rb = root(parent, id);
                if (ra != rb) parent[std::size_t(std::max(ra, rb))] = std::min(ra, rb);
            }
            x = end;
        }
        above = rowStart;
        aboveEnd = runs.size();
    }
    std::vector<int> pieceOf(runs.size(), -1);
    std::vector<Piece> out;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const int r = root(parent, int(i));
        int& p = pieceOf[std::size_t(r)];
        if (p < 0) {
            p = int(out.size());
            out.emplace_back();
            out.back().cell = cells[i];
        }
        Piece& piece = out[std::size_t(p)];
        const Run& run = runs[i];
        piece.pixels += run.x1 - run.x0;
        piece.touchesEdge = piece.touchesEdge || run.y == 0 || run.y == h - 1 || run.x0 == 0 || run.x1 == w;
        piece.runs.push_back(run);
    }
    return out;
}

int commonestNeighbour(const LabelRaster& raster, const Piece& piece, int except, BorderNeighbours borders) {
    const bool lookBelowBorders = borders == BorderNeighbours::CountLabelBelow;
    std::array<long, 128> count{};
    // Below borders, a border pixel of the piece's own label is looked past, one pixel further.
    auto look = [&](int x, int y, int dx, int dy) {
        for (int step = 0; step < 2; ++step, x += dx, y += dy) {
            if (!raster.inside(x, y)) return;
            const bool border = raster.border(x, y);
            if (border && !lookBelowBorders) return;
            const int l = raster.label(x, y);
            if (l != except) {
                ++count[std::size_t(l)];
                return;
            }
            if (!border) return;
        }
    };
    for (const Run& r : piece.runs) {
        look(r.x0 - 1, r.y, -1, 0);
        look(r.x1, r.y, 1, 0);
        for (int x = r.x0; x < r.x1; ++x) {
            look(x, r.y - 1, 0, -1);
            look(x, r.y + 1, 0, 1);
        }
    }
    int best = 0;
    for (int l = 1; l < 128; ++l)
        if (count[std::size_t(l)] > count[std::size_t(best)]) best = l;
    return best;
}

} // namespace keymap
