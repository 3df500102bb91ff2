/*
 * Cleans a label raster of filled outlines in stages. keepLargestPieces works on labels alone, and
 * settleBorders wipes every border bit before each redraw, so any border set before it is lost;
 * closeFragments and peelLooseBorders then adjust the borders it leaves. Every stage finds pieces
 * with rasterPieces, and the looping stages find them again each round because relabelling joins
 * and splits them.
 */
#include "map/KeyMapCleanup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>

#include "map/KeyMapPieces.h"

namespace map::unitmap {

namespace {

// The largest piece of every cell value among `pieces`.
std::array<const RasterPiece*, 256> largestOf(const std::vector<RasterPiece>& pieces) {
    std::array<const RasterPiece*, 256> largest{};
    for (const RasterPiece& p : pieces) {
        const RasterPiece*& l = largest[p.cell];
        // Only a strictly larger piece replaces, so among equal pieces the first in rasterPieces'
        // order stays: two pieces of cell 5 with 40 pixels each keep the first.
        if (!l || p.pixels > l->pixels) l = &p;
    }
    return largest;
}

void relabel(LabelRaster& raster, const RasterPiece& piece, int to) {
    for (const Run& r : piece.runs)
        for (int x = r.x0; x < r.x1; ++x)
            raster.setLabel(x, r.y, to);
}

bool reassignStrayPieces(LabelRaster& raster) {
    const std::vector<RasterPiece> pieces = rasterPieces(raster);
    const auto largest = largestOf(pieces);
    bool changed = false;
    for (const RasterPiece& p : pieces) {
        const int label = p.cell & LabelRaster::kLabelBits;
        // A unit's piece is stray unless it is its cell's largest; a background piece is stray
        // when it misses the picture's edge, whatever its size, so every enclosed gap is filled.
        const bool stray = label != 0 ? largest[p.cell] != &p : !p.touchesEdge;
        if (!stray) continue;
        const int to = commonestNeighbour(raster, p, label);
        // A gap with only background around it gets 0 back and stays; a unit's islet with only
        // background around it also gets 0, so it is given to the background.
        if (to == label || (label == 0 && to == 0)) continue;
        relabel(raster, p, to);
        changed = true;
    }
    return changed;
}

} // namespace

void keepLargestPieces(LabelRaster& raster) {
    // At most 10 rounds, ending at the first that changes nothing; the pieces are found anew each
    // round because a relabelled piece can join others.
    for (int round = 0; round < 10 && reassignStrayPieces(raster); ++round) {
    }
}

namespace {

// Marks one pixel of every 4-adjacent pair with different labels as border.
void drawBorders(LabelRaster& raster) {
    constexpr std::uint8_t kLabel = LabelRaster::kLabelBits, kBorder = LabelRaster::kBorderBit;
    const int w = raster.width(), h = raster.height();
    for (int y = 0; y < h; ++y) {
        std::uint8_t* line = raster.row(y);
        std::uint8_t* below = y + 1 < h ? raster.row(y + 1) : nullptr;
        for (int x = 0; x < w; ++x) {
            const int a = line[x] & kLabel;
            if (x + 1 < w) {
                const int b = line[x + 1] & kLabel;
                // A background pixel at x beside unit 3 at x + 1 marks x; unit 3 beside unit 5
                // marks x, the left one. Only the bit is set, and the label stays beneath it.
                if (a != b) line[b == 0 ? x + 1 : x] |= kBorder;
            }
            if (below) {
                const int b = below[x] & kLabel;
                if (a != b) (b == 0 ? below[x] : line[x]) |= kBorder;
            }
        }
    }
}

// A piece cut off by the borders: a unit's piece other than its largest, or an
// enclosed speck of background.
bool isFragment(const RasterPiece& p, const std::array<const RasterPiece*, 256>& largest, long speck) {
    if (p.cell & LabelRaster::kBorderBit) return false;
    return p.cell != 0 ? largest[p.cell] != &p : !p.touchesEdge && p.pixels <= speck;
}

// A pixel under a border line that touches none of the pixels of its own label
// (a unit's or the background's) is part of a sliver or a gap the lines have
// swallowed: it goes to the label beside it that shows.
bool giveAwayHiddenPixels(LabelRaster& raster) {
    bool changed = false;
    const int w = raster.width(), h = raster.height();
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* line = raster.row(y);
        for (int x = 0; x < w; ++x) {
            if (!(line[x] & LabelRaster::kBorderBit)) continue;
            const int own = line[x] & LabelRaster::kLabelBits;
            std::array<int, 128> count{};
            bool touchesOwn = false;
            for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
                if (!raster.inside(nx, ny)) {
                    touchesOwn = touchesOwn || own == 0; // the sea goes on beyond the picture
                    continue;
                }
                const int l = raster.label(nx, ny);
                if (l == own) {
                    // An own-label neighbour counts only if it is not itself under a border, so a
                    // line of bordered pixels of one label touches nothing of its own.
                    touchesOwn = touchesOwn || !raster.border(nx, ny);
                } else if (!raster.border(nx, ny)) {
                    ++count[std::size_t(l)];
                }
            }
            if (touchesOwn) continue;
            // On a tie max_element gives the lowest label; a zero count means no visible pixel of
            // another label lies beside it, and the pixel is left as it is.
            const int to = int(std::max_element(count.begin(), count.end()) - count.begin());
            if (count[std::size_t(to)] == 0) continue;
            raster.setLabel(x, y, to);
            changed = true;
        }
    }
    return changed;
}

} // namespace

void settleBorders(LabelRaster& raster, long speck) {
    for (int round = 0; round < 8; ++round) {
        // Each round redraws from the labels alone, so borders from the last round, or set before
        // this call, do not survive.
        for (int y = 0; y < raster.height(); ++y) {
            std::uint8_t* line = raster.row(y);
            for (int x = 0; x < raster.width(); ++x)
                line[x] &= LabelRaster::kLabelBits;
        }
        drawBorders(raster);
        const std::vector<RasterPiece> pieces = rasterPieces(raster);
        const auto largest = largestOf(pieces);
        bool changed = false;
        for (const RasterPiece& p : pieces) {
            if (!isFragment(p, largest, speck)) continue;
            // Borders surround a cut-off piece, so the labels beneath them are counted to find
            // what it was cut from.
            const int to = commonestNeighbour(raster, p, p.cell, true);
            if (to == p.cell) continue;
            relabel(raster, p, to);
            changed = true;
        }
        // The call comes before `|| changed` so that it runs every round, even when fragments
        // already changed something.
        changed = giveAwayHiddenPixels(raster) || changed;
        if (!changed) return;
    }
}

void closeFragments(LabelRaster& raster, long speck) {
    const std::vector<RasterPiece> pieces = rasterPieces(raster);
    const auto largest = largestOf(pieces);
    for (const RasterPiece& p : pieces) {
        if (!isFragment(p, largest, speck)) continue;
        for (const Run& r : p.runs)
            for (int x = r.x0; x < r.x1; ++x)
                raster.setBorder(x, r.y, true);
    }
}

void peelLooseBorders(LabelRaster& raster) {
    const auto isUnit = [&](int x, int y) {
        return raster.inside(x, y) && !raster.border(x, y) && raster.label(x, y) != 0;
    };
    const auto isBackground = [&](int x, int y) {
        return raster.inside(x, y) && !raster.border(x, y) && raster.label(x, y) == 0;
    };
    const auto loose = [&](int x, int y) {
        if (!raster.inside(x, y) || !raster.border(x, y)) return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (isUnit(x + dx, y + dy)) return false;
        return isBackground(x + 1, y) || isBackground(x - 1, y) || isBackground(x, y + 1) ||
               isBackground(x, y - 1);
    };
    // Peeling a pixel puts background beside its four neighbours, which may then be loose, so the
    // peel spreads inwards from the background.
    std::deque<std::pair<int, int>> todo;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (loose(x, y)) todo.emplace_back(x, y);
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop_front();
        if (!loose(x, y)) continue;
        raster.setBorder(x, y, false);
        raster.setLabel(x, y, 0);
        for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
            if (loose(nx, ny)) todo.emplace_back(nx, ny);
    }
}

} // namespace map::unitmap
