#include "keymap/Pieces.h"

#include <algorithm>
#include <array>
#include <utility>

#include "keymap/Bytes.h"

namespace keymap {

namespace {

int root(std::vector<int>& parent, int i) {
    while (parent[std::size_t(i)] != i) {
        parent[std::size_t(i)] = parent[std::size_t(parent[std::size_t(i)])];
        i = parent[std::size_t(i)];
    }
    return i;
}

// The end of the run of equal bytes that starts at line[x]: the first index after
// x that holds another byte, or w.
int runEnd(const std::uint8_t* line, int x, int w) {
    const std::uint64_t same = bytes::kOnes * line[x];
    int i = x + 1;
    // 32 bytes at a time through the long runs of a unit's inside or the sea, then 8.
    for (; i + 32 <= w; i += 32) {
        const std::uint64_t a = bytes::load(line + i) ^ same, b = bytes::load(line + i + 8) ^ same;
        const std::uint64_t c = bytes::load(line + i + 16) ^ same, d = bytes::load(line + i + 24) ^ same;
        if ((a | b | c | d) != 0) break;
    }
    for (; i + 8 <= w; i += 8)
        if (const std::uint64_t other = bytes::load(line + i) ^ same) return i + bytes::firstNonZero(other);
    while (i < w && line[i] == line[x])
        ++i;
    return i;
}

} // namespace

RowRuns::RowRuns(const LabelRaster& raster) : m_width(raster.width()), m_rows(std::size_t(raster.height())) {
    for (int y = 0; y < raster.height(); ++y)
        reread(raster, y);
}

void RowRuns::reread(const LabelRaster& raster, int y) {
    std::vector<CellRun>& runs = m_rows[std::size_t(y)];
    runs.clear();
    const std::uint8_t* line = raster.row(y);
    for (int x = 0; x < m_width;) {
        const int end = runEnd(line, x, m_width);
        runs.push_back({x, end, line[x]});
        x = end;
    }
}

PieceList::PieceList(const RowRuns& rows, Holding holding, std::uint8_t cell) {
    const auto wanted = [holding, cell](const RowRuns::CellRun& run) {
        switch (holding) {
        case Holding::OffTheLines:
            return !(run.cell & LabelRaster::kBorderBit);
        case Holding::OfOneCell:
            return run.cell == cell;
        default:
            return true;
        }
    };
    const int w = rows.m_width, h = int(rows.m_rows.size());
    // Runs are numbered row by row; a piece's root is its first run.
    std::vector<std::size_t> rowStart(std::size_t(h) + 1, 0);
    for (std::size_t y = 0; y < std::size_t(h); ++y)
        rowStart[y + 1] = rowStart[y] + rows.m_rows[y].size();
    std::vector<int> parent(rowStart.back());
    for (std::size_t i = 0; i < parent.size(); ++i)
        parent[i] = int(i);
    // Join each run to the runs above that overlap it and hold the same cell.
    for (std::size_t y = 1; y < std::size_t(h); ++y) {
        const auto& up = rows.m_rows[y - 1];
        const auto& here = rows.m_rows[y];
        std::size_t a = 0;
        for (std::size_t k = 0; k < here.size(); ++k) {
            const RowRuns::CellRun& run = here[k];
            while (a < up.size() && up[a].x1 <= run.x0)
                ++a;
            if (!wanted(run)) continue;
            for (std::size_t b = a; b < up.size() && up[b].x0 < run.x1; ++b) {
                if (up[b].cell != run.cell) continue;
                const int ra = root(parent, int(rowStart[y - 1] + b)),
                          rb = root(parent, int(rowStart[y] + k));
                if (ra != rb) parent[std::size_t(std::max(ra, rb))] = std::min(ra, rb);
            }
        }
    }
    // Number the pieces in the order of their first runs. A run's parent always
    // comes before it, so one pass in order finds every run's piece.
    std::vector<int>& pieceOf = parent;
    std::vector<std::size_t> firstRun;
    for (std::size_t y = 0, i = 0; y < std::size_t(h); ++y) {
        for (const RowRuns::CellRun& run : rows.m_rows[y]) {
            if (!wanted(run)) {
                pieceOf[i++] = -1;
                continue;
            }
            if (std::size_t(parent[i]) == i) {
                pieceOf[i] = int(m_pieces.size());
                m_pieces.push_back({run.cell, 0, false, {}});
                firstRun.push_back(0);
            } else {
                pieceOf[i] = pieceOf[std::size_t(parent[i])];
            }
            Piece& piece = m_pieces[std::size_t(pieceOf[i])];
            piece.pixels += run.x1 - run.x0;
            piece.touchesEdge = piece.touchesEdge || y == 0 || int(y) == h - 1 || run.x0 == 0 || run.x1 == w;
            ++firstRun[std::size_t(pieceOf[i])];
            ++i;
        }
    }
    std::size_t at = 0;
    for (std::size_t& f : firstRun)
        at += std::exchange(f, at);
    std::vector<std::size_t> next = firstRun;
    m_runs.resize(at);
    for (std::size_t y = 0, i = 0; y < std::size_t(h); ++y)
        for (const RowRuns::CellRun& run : rows.m_rows[y])
            if (const int p = pieceOf[i++]; p >= 0) m_runs[next[std::size_t(p)]++] = {int(y), run.x0, run.x1};
    for (std::size_t p = 0; p < m_pieces.size(); ++p)
        m_pieces[p].runs = std::span<const Run>(m_runs.data() + firstRun[p], next[p] - firstRun[p]);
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
