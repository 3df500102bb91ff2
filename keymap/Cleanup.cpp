#include "keymap/Cleanup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>

#include "keymap/Pieces.h"

namespace keymap {

namespace {

// Stray pieces handed on may strand others; after this many rounds what is left stays as it is.
constexpr int kRoundsBeforeStraysStay = 10;
// Each round may free another thin part; after this many the borders stand as drawn.
constexpr int kRoundsBeforeBordersStand = 8;

// The largest piece of every cell value among `found`.
std::array<const Piece*, 256> largestOf(const std::vector<Piece>& found) {
    std::array<const Piece*, 256> largest{};
    for (const Piece& p : found) {
        const Piece*& l = largest[p.cell];
        if (!l || p.pixels > l->pixels) l = &p;
    }
    return largest;
}

void relabel(LabelRaster& raster, const Piece& piece, int to) {
    for (const Run& r : piece.runs)
        for (int x = r.x0; x < r.x1; ++x)
            raster.setLabel(x, r.y, to);
}

// Hands each stray piece to the label around it: each unit's pieces other than its
// largest, unit by unit in the order of their labels, then the enclosed gaps of
// the background. A label's pieces are taken as they are when its turn comes.
bool reassignStrayPieces(LabelRaster& raster) {
    std::vector<Piece> found;
    std::array<std::vector<const Piece*>, 128> ofLabel;
    std::array<bool, 128> given{}; // labels that have been given pixels since `found` was worked out
    const auto workOut = [&] {
        found = pieces(raster);
        for (auto& list : ofLabel)
            list.clear();
        for (const Piece& p : found)
            ofLabel[p.cell & LabelRaster::kLabelBits].push_back(&p);
        given.fill(false);
    };
    workOut();
    bool changed = false;
    for (int turn = 1; turn <= 128; ++turn) {
        const int label = turn % 128; // the background last
        if (given[std::size_t(label)]) workOut();
        const std::vector<const Piece*>& mine = ofLabel[std::size_t(label)];
        const Piece* largest = nullptr;
        for (const Piece* p : mine)
            if (!largest || p->pixels > largest->pixels) largest = p;
        for (const Piece* p : mine) {
            const bool stray = label != 0 ? p != largest : !p->touchesEdge;
            if (!stray) continue;
            const int to = commonestNeighbour(raster, *p, label, BorderNeighbours::Skip);
            if (label == 0 && to == 0) continue;
            relabel(raster, *p, to);
            given[std::size_t(to)] = true;
            changed = true;
        }
    }
    return changed;
}

// A piece cut off by the borders: a unit's piece other than its largest, or an
// enclosed speck of background.
bool isFragment(const Piece& p, const std::array<const Piece*, 256>& largest, long speck) {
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
                    touchesOwn = touchesOwn || !raster.border(nx, ny);
                } else if (!raster.border(nx, ny)) {
                    ++count[std::size_t(l)];
                }
            }
            if (touchesOwn) continue;
            const int to = int(std::max_element(count.begin(), count.end()) - count.begin());
            if (count[std::size_t(to)] == 0) continue;
            raster.setLabel(x, y, to);
            changed = true;
        }
    }
    return changed;
}

void clearBorders(LabelRaster& raster) {
    for (int y = 0; y < raster.height(); ++y) {
        std::uint8_t* line = raster.row(y);
        for (int x = 0; x < raster.width(); ++x)
            line[x] &= LabelRaster::kLabelBits;
    }
}

} // namespace

long speckAt(double sx, double sy) {
    return std::max(kSpeckPixels, std::lround(double(kSpeckPixels) * sx * sy));
}

void keepLargestPieces(LabelRaster& raster) {
    for (int round = 0; round < kRoundsBeforeStraysStay && reassignStrayPieces(raster); ++round) {
    }
}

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
                if (a != b) line[b == 0 ? x + 1 : x] |= kBorder;
            }
            if (below) {
                const int b = below[x] & kLabel;
                if (a != b) (b == 0 ? below[x] : line[x]) |= kBorder;
            }
        }
    }
}

void settleBorders(LabelRaster& raster, long speck) {
    for (int round = 0; round < kRoundsBeforeBordersStand; ++round) {
        clearBorders(raster);
        drawBorders(raster);
        const std::vector<Piece> found = pieces(raster);
        const auto largest = largestOf(found);
        bool changed = false;
        for (const Piece& p : found) {
            if (!isFragment(p, largest, speck)) continue;
            const int to = commonestNeighbour(raster, p, p.cell, BorderNeighbours::CountLabelBelow);
            if (to == p.cell) continue;
            relabel(raster, p, to);
            changed = true;
        }
        changed = giveAwayHiddenPixels(raster) || changed;
        if (!changed) return;
    }
}

void closeFragments(LabelRaster& raster, long speck) {
    const std::vector<Piece> found = pieces(raster);
    const auto largest = largestOf(found);
    for (const Piece& p : found) {
        if (!isFragment(p, largest, speck)) continue;
        for (const Run& r : p.runs)
            for (int x = r.x0; x < r.x1; ++x)
                raster.setBorder(x, r.y);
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
    std::deque<std::pair<int, int>> todo;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (loose(x, y)) todo.emplace_back(x, y);
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop_front();
        if (!loose(x, y)) continue;
        raster.clearBorder(x, y);
        raster.setLabel(x, y, 0);
        for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
            if (loose(nx, ny)) todo.emplace_back(nx, ny);
    }
}

} // namespace keymap
