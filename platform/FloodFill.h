#pragma once
// Flood fill bounded by a colour, with a solid or a diagonal cross-hatch brush.
//
// A fill paints every pixel 4-connected to the seed without crossing a pixel of
// the border colour. Whatever else the region holds (earlier fills, hatch lines,
// markers) is no wall. A hatched fill paints only the pixels on the hatch lines,
// which are aligned to the picture origin, so two hatched fills of one region
// cover exactly the same pixels.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

enum class BrushStyle { Solid, DiagCross };

// True when (x, y) lies on a line of the diagonal cross-hatch (8-pixel period).
constexpr bool onHatch(int x, int y) {
    return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
}

// One-off fill straight on `img` (no caching). A seed outside the picture or on the border colour paints
// nothing.
void floodFill(QImage& img, QPoint seed, QRgb border, QRgb colour, BrushStyle style);

// Fills on pictures whose border pixels never change: the region reached from a
// seed is worked out once (from the picture given at construction) and replayed
// as horizontal runs afterwards. Nothing may ever paint the border colour.
class RegionFiller {
public:
    RegionFiller(const QImage& picture, QRgb border);
    ~RegionFiller();
    // `target` must have the size of the construction picture and format RGB32/ARGB32.
    // Returns the bounding box of the pixels it changed (empty when none did).
    QRect fill(QImage& target, QPoint seed, QRgb colour, BrushStyle style);
    // Number of regions worked out so far (each one only once, whatever the seed inside it).
    std::size_t regionCount() const { return m_regions.size(); }

private:
    struct Run {
        int y, x0, x1;
    }; // inclusive
    const std::vector<Run>& regionOf(QPoint seed);
    int m_width;
    int m_height;
    // Per pixel: a wall, not worked out yet, or the index of its region in m_regions.
    std::vector<std::uint16_t> m_label;
    std::vector<std::vector<Run>> m_regions;
};

} // namespace platform
