/*
 * Cleans up a label raster of the key map and draws its border lines. reassignStrayPieces gives
 * each piece of a label other than its largest, and each enclosed unlabelled gap, the label
 * commonestNeighbour returns for it; removeSpecks repeats that while it changes anything.
 * drawBorders marks pixels where labels meet, removeFragments turns leftover pieces into border
 * marks, and peelLooseBorders strips border marks that bound no unit.
 */
#include "Cleanup.h"

#include <algorithm>
#include <array>

#include "Components.h"

namespace tools::keymap {
namespace {

bool reassignStrayPieces(LabelRaster& raster) {
    bool changed = false;
    for (int label = 1; label <= kMarajo; ++label) {
        auto found = pieces([&](int x, int y) { return raster.label(x, y) == label; });
        // With fewer than two pieces nothing is stray; on a tie in size, max_element keeps the
        // first largest piece.
        if (found.size() < 2) continue;
        const auto largest = std::max_element(found.begin(), found.end(), [](const Piece& a, const Piece& b) {
            return a.pixels.size() < b.pixels.size();
        });
        for (auto it = found.begin(); it != found.end(); ++it) {
            if (it == largest) continue;
            const int to = commonestNeighbour(raster, *it, label);
            for (const Pixel p : it->pixels)
                raster.setLabel(p.x, p.y, to);
            changed = true;
        }
    }
    // Gaps touching the raster's edge are open background and stay unlabelled, as does an enclosed
    // gap for which no neighbouring label is found.
    for (const Piece& gap : pieces([&](int x, int y) { return raster.label(x, y) == kNone; })) {
        if (gap.touchesEdge) continue;
        const int to = commonestNeighbour(raster, gap, kNone);
        if (to == kNone) continue;
        for (const Pixel p : gap.pixels)
            raster.setLabel(p.x, p.y, to);
        changed = true;
    }
    return changed;
}

} // namespace

void removeSpecks(LabelRaster& raster) {
    // Stops after a pass that changes nothing, and after ten rounds at most even if reassignments
    // keep changing pieces.
    for (int round = 0; round < 10 && reassignStrayPieces(raster); ++round) {
    }
}

void drawBorders(LabelRaster& raster) {
    auto mark = [&](int x, int y, int nx, int ny) {
        const int a = raster.label(x, y);
        const int b = raster.label(nx, ny);
        if (a == b) return;
        // The mark goes on the background pixel when one side is background, otherwise on the left
        // or upper pixel of the pair: labels 3 and 5 side by side mark the 3.
        if (b == kNone)
            raster.setBorder(nx, ny, true);
        else
            raster.setBorder(x, y, true);
    };
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (x + 1 < kWidth) mark(x, y, x + 1, y);
            if (y + 1 < kHeight) mark(x, y, x, y + 1);
        }
    }
}

void drawDistritoFederal(LabelRaster& raster, int x, int y) {
    // Of the 3×3 square from (x, y), the eight outer pixels become border and the centre is
    // explicitly unmarked, so it keeps its label.
    for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx)
            raster.setBorder(x + dx, y + dy, !(dx == 1 && dy == 1));
}

void removeFragments(LabelRaster& raster, int exemptX, int exemptY) {
    // A one-pixel piece at the given point, such as that square's centre, is kept although it is
    // not its label's largest piece.
    auto isExempt = [&](const Piece& piece) {
        return piece.pixels.size() == 1 && piece.pixels[0].x == exemptX && piece.pixels[0].y == exemptY;
    };
    for (int label = 1; label <= kMarajo; ++label) {
        auto found =
            pieces([&](int x, int y) { return !raster.border(x, y) && raster.label(x, y) == label; });
        const auto largest = std::max_element(found.begin(), found.end(), [](const Piece& a, const Piece& b) {
            return a.pixels.size() < b.pixels.size();
        });
        for (auto it = found.begin(); it != found.end(); ++it) {
            if (it == largest || isExempt(*it)) continue;
            for (const Pixel p : it->pixels)
                raster.setBorder(p.x, p.y, true);
        }
    }
    for (const Piece& piece :
         pieces([&](int x, int y) { return !raster.border(x, y) && raster.label(x, y) == kNone; })) {
        // Enclosed background pieces of at most 16 pixels become border; larger or edge-touching
        // ones stay open.
        if (piece.touchesEdge || piece.pixels.size() > 16) continue;
        for (const Pixel p : piece.pixels)
            raster.setBorder(p.x, p.y, true);
    }
}

void peelLooseBorders(LabelRaster& raster) {
    auto isUnit = [&](int x, int y) {
        return LabelRaster::inside(x, y) && !raster.border(x, y) && raster.label(x, y) != kNone;
    };
    auto isBackground = [&](int x, int y) {
        return LabelRaster::inside(x, y) && !raster.border(x, y) && raster.label(x, y) == kNone;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (!raster.border(x, y)) continue;
                bool bounds = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        bounds = bounds || isUnit(x + dx, y + dy);
                const bool open = isBackground(x + 1, y) || isBackground(x - 1, y) ||
                                  isBackground(x, y + 1) || isBackground(x, y - 1);
                // A border pixel with no unit pixel among its eight neighbours and open background
                // beside it is cleared; passes repeat, so the peeling spreads along loose lines.
                if (!bounds && open) {
                    raster.setBorder(x, y, false);
                    raster.setLabel(x, y, kNone);
                    changed = true;
                }
            }
        }
    }
}

} // namespace tools::keymap
