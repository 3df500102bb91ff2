#include "keymap/Cleanup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "keymap/Bytes.h"
#include "keymap/Pieces.h"

namespace keymap {

namespace {

// Each round may free another thin part; after this many the borders stand as drawn.
constexpr int kRoundsBeforeBordersStand = 8;

// The largest piece of every cell value among `found`, the first of equals.
std::array<const Piece*, 256> largestOf(const PieceList& found) {
    std::array<const Piece*, 256> largest{};
    for (const Piece& p : found) {
        const Piece*& l = largest[p.cell];
        if (!l || p.pixels > l->pixels) l = &p;
    }
    return largest;
}

// Columns from..to of a row; none while from > to.
struct Span {
    int from = std::numeric_limits<int>::max();
    int to = std::numeric_limits<int>::min();
    bool empty() const { return from > to; }
    void add(int a, int b) {
        from = std::min(from, a);
        to = std::max(to, b);
    }
};

// A span per row: where a step changed the raster, or where to look again.
using RowSpans = std::vector<Span>;

// Gives the piece's pixels label `to`, adding them to `changed`.
void relabel(LabelRaster& raster, const Piece& piece, int to, RowSpans& changed) {
    for (const Run& r : piece.runs) {
        for (int x = r.x0; x < r.x1; ++x)
            raster.setLabel(x, r.y, to);
        changed[std::size_t(r.y)].add(r.x0, r.x1 - 1);
    }
}

// Reads the changed rows again and forgets their changes.
void rereadChanged(RowRuns& rows, const LabelRaster& raster, RowSpans& changed) {
    for (int y = 0; y < raster.height(); ++y) {
        if (changed[std::size_t(y)].empty()) continue;
        rows.reread(raster, y);
        changed[std::size_t(y)] = Span();
    }
}

// The spans grown by `reach` pixels every way, within a picture `width` wide.
RowSpans grown(const RowSpans& spans, int reach, int width) {
    const int h = int(spans.size());
    RowSpans out(spans.size());
    for (int y = 0; y < h; ++y) {
        const Span& s = spans[std::size_t(y)];
        if (s.empty()) continue;
        for (int n = std::max(0, y - reach); n <= std::min(h - 1, y + reach); ++n)
            out[std::size_t(n)].add(std::max(0, s.from - reach), std::min(width - 1, s.to + reach));
    }
    return out;
}

// A piece cut off by the borders: a unit's piece other than its largest, or an
// enclosed speck of background.
bool isFragment(const Piece& p, const std::array<const Piece*, 256>& largest, long speck) {
    if (p.cell & LabelRaster::kBorderBit) return false;
    return p.cell != 0 ? largest[p.cell] != &p : !p.touchesEdge && p.pixels <= speck;
}

// A pixel under a border line that touches none of the pixels of its own label
// (a unit's or the background's) is part of a sliver or a gap the lines have
// swallowed: it goes to the label beside it that shows most, the lowest of equals.
// A unit's pixel with lines on all four sides, where units meet in a knot of lines
// on the smallest maps, goes the same way to the unit beneath those lines, so that
// the lines drawn again open beside it.
bool giveAwayHiddenPixel(LabelRaster& raster, int x, int y) {
    const int own = raster.label(x, y);
    // Labels beside it, those that show and those beneath a line apart.
    std::array<int, 4> label{}, count{}, hiddenLabel{}, hiddenCount{};
    int kinds = 0, hiddenKinds = 0;
    const auto tally = [](std::array<int, 4>& labels, std::array<int, 4>& counts, int& n, int l) {
        int k = 0;
        while (k < n && labels[std::size_t(k)] != l)
            ++k;
        if (k == n) labels[std::size_t(n++)] = l;
        ++counts[std::size_t(k)];
    };
    for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
        if (!raster.inside(nx, ny)) {
            if (own == 0) return false; // the sea goes on beyond the picture
            continue;
        }
        const int l = raster.label(nx, ny);
        if (l == own) {
            if (!raster.border(nx, ny)) return false;
        } else if (!raster.border(nx, ny)) {
            tally(label, count, kinds, l);
        } else if (l != 0) {
            tally(hiddenLabel, hiddenCount, hiddenKinds, l);
        }
    }
    if (kinds == 0 && own != 0) {
        label = hiddenLabel;
        count = hiddenCount;
        kinds = hiddenKinds;
    }
    if (kinds == 0) return false;
    int best = 0;
    for (int k = 1; k < kinds; ++k) {
        const auto i = std::size_t(k), b = std::size_t(best);
        if (count[i] > count[b] || (count[i] == count[b] && label[i] < label[b])) best = k;
    }
    raster.setLabel(x, y, label[std::size_t(best)]);
    return true;
}

// Looks at the border pixels in `lookAt`, in reading order (a change makes the
// pixels after and below it looked at too); adds the ones it changes to `changed`.
void giveAwayHiddenPixels(LabelRaster& raster, RowSpans lookAt, RowSpans& changed) {
    const int h = raster.height();
    for (int y = 0; y < h; ++y) {
        Span& span = lookAt[std::size_t(y)];
        const std::uint8_t* line = raster.row(y);
        for (int x = span.from; x <= span.to;) {
            if (x + 8 <= span.to + 1 && !(bytes::load(line + x) & bytes::kHighBits)) {
                x += 8; // no border among these eight
                continue;
            }
            if ((line[x] & LabelRaster::kBorderBit) && giveAwayHiddenPixel(raster, x, y)) {
                changed[std::size_t(y)].add(x, x);
                if (x + 1 < raster.width()) span.add(x + 1, x + 1);
                if (y + 1 < h) lookAt[std::size_t(y + 1)].add(x, x);
            }
            ++x;
        }
    }
}

// Whether a pixel with label `a` is border, given the labels to its left, right,
// above and below (its own label where the picture ends).
bool bordersAt(int a, int left, int right, int up, int down) {
    if (a == 0) return left != 0 || right != 0 || up != 0 || down != 0;
    return (right != a && right != 0) || (down != a && down != 0);
}

// Pixels from..to of a row, their borders drawn anew. `up` and `down` are the
// rows around it, the row itself at the picture's edges.
void drawBorderRow(const std::uint8_t* up, std::uint8_t* line, const std::uint8_t* down, int w, Span span) {
    using namespace bytes;
    constexpr std::uint8_t kLabel = LabelRaster::kLabelBits;
    int x = span.from;
    const int end = span.to + 1;
    // Eight at a time: only the border bits change, and every label is read through
    // its mask. The row's own neighbours come from the words already read, so no
    // word is read back just after it was written.
    if (end - x >= 8) {
        std::uint64_t a = load(line + x) & kLowBits;
        std::uint64_t leftOfFirst = x > 0 ? line[x - 1] & kLabel : a & 0xFF; // at the edge: itself
        for (; x + 8 <= end; x += 8) {
            std::uint64_t next = 0, rightOfLast = a >> 56;
            if (x + 16 <= w) {
                next = load(line + x + 8) & kLowBits;
                rightOfLast = next & 0xFF;
            } else if (x + 8 < w) {
                rightOfLast = line[x + 8] & kLabel;
            }
            const std::uint64_t left = (a << 8) | leftOfFirst, right = (a >> 8) | (rightOfLast << 56);
            const std::uint64_t above = load(up + x) & kLowBits, below = load(down + x) & kLowBits;
            const std::uint64_t unit = nonZero(a);
            const std::uint64_t bySea = ~unit & nonZero(left | right | above | below);
            const std::uint64_t byUnit =
                unit & ((nonZero(right ^ a) & nonZero(right)) | (nonZero(below ^ a) & nonZero(below)));
            store(line + x, a | bySea | byUnit);
            leftOfFirst = a >> 56;
            a = next;
        }
    }
    for (; x < end; ++x) {
        const int here = line[x] & kLabel;
        const int left = x > 0 ? line[x - 1] & kLabel : here, right = x + 1 < w ? line[x + 1] & kLabel : here;
        const bool border = bordersAt(here, left, right, up[x] & kLabel, down[x] & kLabel);
        line[x] = std::uint8_t(here | (border ? LabelRaster::kBorderBit : 0));
    }
}

// Draws the borders in `spans` anew.
void drawBorders(LabelRaster& raster, const RowSpans& spans) {
    const int w = raster.width(), h = raster.height();
    for (int y = 0; y < h; ++y) {
        if (spans[std::size_t(y)].empty()) continue;
        std::uint8_t* line = raster.row(y);
        drawBorderRow(y > 0 ? raster.row(y - 1) : line, line, y + 1 < h ? raster.row(y + 1) : line, w,
                      spans[std::size_t(y)]);
    }
}

// Every pixel of the raster.
RowSpans everywhere(const LabelRaster& raster) {
    return RowSpans(std::size_t(raster.height()), Span{0, raster.width() - 1});
}

} // namespace

long speckAt(double sx, double sy) {
    return std::max(kSpeckPixels, std::lround(double(kSpeckPixels) * sx * sy));
}

void keepLargestPieces(LabelRaster& raster, long speck) {
    // Unit by unit in the order of their labels, then the background; a label's
    // pieces are taken as they are when its turn comes. One pass is enough: after
    // its turn a label is one piece, and whatever a later turn gives it touches
    // that piece.
    RowRuns rows(raster);
    const PieceList all = rows.pieces();
    std::array<std::vector<const Piece*>, 128> ofLabel;
    for (const Piece& p : all)
        ofLabel[p.cell & LabelRaster::kLabelBits].push_back(&p);
    RowSpans changed(std::size_t(raster.height()));
    std::array<bool, 128> given{}; // labels given pixels since `all` was made
    for (int turn = 1; turn <= 128; ++turn) {
        const int label = turn % 128; // the background last
        std::vector<const Piece*>& mine = ofLabel[std::size_t(label)];
        std::optional<PieceList> fresh;
        if (given[std::size_t(label)]) {
            rereadChanged(rows, raster, changed);
            fresh.emplace(rows.piecesOf(std::uint8_t(label)));
            mine.clear();
            for (const Piece& p : *fresh)
                mine.push_back(&p);
        }
        const Piece* largest = nullptr;
        for (const Piece* p : mine)
            if (!largest || p->pixels > largest->pixels) largest = p;
        for (const Piece* p : mine) {
            const bool stray = label != 0 ? p != largest : !p->touchesEdge && p->pixels <= speck;
            if (!stray) continue;
            const int to = commonestNeighbour(raster, *p, label, BorderNeighbours::Skip);
            if (label == 0 && to == 0) continue;
            relabel(raster, *p, to, changed);
            given[std::size_t(to)] = true;
        }
    }
}

void drawBorders(LabelRaster& raster) {
    drawBorders(raster, everywhere(raster));
}

void settleBorders(LabelRaster& raster, long speck) {
    // After the first round only the pixels near a change are drawn, read and looked
    // at again: elsewhere nothing a round looks at has changed since the last.
    const int w = raster.width();
    const std::size_t h = std::size_t(raster.height());
    RowSpans lookAt = everywhere(raster), changed(h);
    drawBorders(raster, lookAt);
    RowRuns rows(raster);
    for (int round = 0; round < kRoundsBeforeBordersStand; ++round) {
        if (round > 0) {
            const RowSpans redraw = grown(changed, 1, w);
            drawBorders(raster, redraw);
            for (std::size_t y = 0; y < h; ++y)
                if (!redraw[y].empty()) rows.reread(raster, int(y));
            lookAt = grown(changed, 2, w);
        }
        const PieceList found = rows.piecesOffTheLines();
        const auto largest = largestOf(found);
        RowSpans relabelled(h);
        for (const Piece& p : found) {
            if (!isFragment(p, largest, speck)) continue;
            const int to = commonestNeighbour(raster, p, p.cell, BorderNeighbours::CountLabelBelow);
            if (to == p.cell) continue;
            relabel(raster, p, to, relabelled);
        }
        const RowSpans nearRelabelled = grown(relabelled, 1, w);
        for (std::size_t y = 0; y < h; ++y)
            if (!nearRelabelled[y].empty()) lookAt[y].add(nearRelabelled[y].from, nearRelabelled[y].to);
        changed = relabelled;
        giveAwayHiddenPixels(raster, lookAt, changed);
        if (std::all_of(changed.begin(), changed.end(), [](const Span& s) { return s.empty(); })) return;
    }
}

void closeFragments(LabelRaster& raster, long speck) {
    const PieceList found = RowRuns(raster).piecesOffTheLines();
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
        // Open to the sea first: most lines run between two units and are not.
        if (!isBackground(x + 1, y) && !isBackground(x - 1, y) && !isBackground(x, y + 1) &&
            !isBackground(x, y - 1))
            return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (isUnit(x + dx, y + dy)) return false;
        return true;
    };
    // Peeling only ever opens more lines to the sea, so the order they are peeled in does not matter.
    std::vector<std::pair<int, int>> todo;
    const int w = raster.width();
    for (int y = 0; y < raster.height(); ++y) {
        const std::uint8_t* line = raster.row(y);
        for (int x = 0; x < w;) {
            if (x + 8 <= w && !(bytes::load(line + x) & bytes::kHighBits)) {
                x += 8; // no border among these eight
                continue;
            }
            if (loose(x, y)) todo.emplace_back(x, y);
            ++x;
        }
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (!loose(x, y)) continue;
        raster.clearBorder(x, y);
        raster.setLabel(x, y, 0);
        for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
            if (loose(nx, ny)) todo.emplace_back(nx, ny);
    }
}

} // namespace keymap
