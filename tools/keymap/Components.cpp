/*
 * Finds the 4-connected pieces of the pixels that pass a predicate, and picks the label a piece's
 * neighbours carry most often. pieces() floods each piece from its first pixel in row-major order,
 * so the pieces come out in the order of those first pixels. commonestNeighbour() reads both the
 * labels and the border marks of the raster.
 */
#include "Components.h"

#include <array>

namespace tools::keymap {

std::vector<Piece> pieces(const std::function<bool(int, int)>& member) {
    // One mark per pixel, so each pixel joins at most one piece.
    std::vector<char> seen(kWidth * kHeight, 0);
    auto at = [&](int x, int y) -> char& {
        return seen[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
    };
    std::vector<Piece> result;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (at(x, y) || !member(x, y)) continue;
            Piece piece;
            std::vector<Pixel> stack{{x, y}};
            // Marking when a pixel is pushed, not when it is popped, keeps any pixel from going
            // onto the stack twice.
            at(x, y) = 1;
            while (!stack.empty()) {
                const Pixel p = stack.back();
                stack.pop_back();
                piece.pixels.push_back(p);
                // A piece touches the edge if any of its pixels lies on the outer row or column of
                // the frame.
                if (p.x == 0 || p.y == 0 || p.x == kWidth - 1 || p.y == kHeight - 1) piece.touchesEdge = true;
                const std::array<Pixel, 4> next{
                    {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}}};
                for (const Pixel n : next) {
                    if (LabelRaster::inside(n.x, n.y) && !at(n.x, n.y) && member(n.x, n.y)) {
                        at(n.x, n.y) = 1;
                        stack.push_back(n);
                    }
                }
            }
            result.push_back(std::move(piece));
        }
    }
    return result;
}

int commonestNeighbour(const LabelRaster& raster, const Piece& piece, int except) {
    std::array<int, 256> count{};
    for (const Pixel p : piece.pixels) {
        const std::array<Pixel, 4> next{{{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}}};
        for (const Pixel n : next) {
            if (!LabelRaster::inside(n.x, n.y) || raster.border(n.x, n.y)) continue;
            const int l = raster.label(n.x, n.y);
            if (l != except) ++count[static_cast<std::size_t>(l)];
        }
    }
    // Background neighbours are counted too when except is not kNone, so a label wins only if it
    // outnumbers them. With 5 background and 4 label-3 neighbours the result is kNone. The strict
    // > gives ties to the lower label.
    int best = kNone;
    for (int l = 1; l < 256; ++l)
        if (count[static_cast<std::size_t>(l)] > count[static_cast<std::size_t>(best)]) best = l;
    return best;
}

} // namespace tools::keymap
