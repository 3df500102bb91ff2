#include "platform/FloodFill.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

namespace {

// Per pixel of a region filler: a wall, not worked out yet, or its region's index.
constexpr std::uint16_t kWall = 0xFFFF;
constexpr std::uint16_t kUnknown = 0xFFFE;
constexpr std::size_t kMostRegions = kUnknown;

bool paintable(const QImage& img) {
    return img.depth() == 32 && !img.isNull();
}

bool inside(int width, int height, QPoint p) {
    return p.x() >= 0 && p.y() >= 0 && p.x() < width && p.y() < height;
}

// Scanline walk over the 4-connected region of `seed`. `open(x, y)` tells whether a
// pixel may join the region (not a wall and not taken yet); `take(y, x0, x1)` takes
// a maximal horizontal run of such pixels, which must make them no longer open.
template <class Open, class Take> void walkRegion(int width, int height, QPoint seed, Open open, Take take) {
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        const int y = p.y();
        if (!open(p.x(), y)) continue;
        int x0 = p.x();
        int x1 = p.x();
        while (x0 > 0 && open(x0 - 1, y))
            --x0;
        while (x1 < width - 1 && open(x1 + 1, y))
            ++x1;
        take(y, x0, x1);
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= height) continue;
            bool inSpan = false;
            for (int x = x0; x <= x1; ++x) {
                const bool free = open(x, ny);
                if (free && !inSpan) pending.emplace_back(x, ny);
                inSpan = free;
            }
        }
    }
}

// Paints the run [x0, x1] of `line` with the brush.
void paintRun(QRgb* line, int y, int x0, int x1, QRgb colour, BrushStyle style) {
    if (style == BrushStyle::Solid) {
        std::fill(line + x0, line + x1 + 1, colour);
        return;
    }
    // The hatch pixels of row y are two progressions of step 8: x + y = 0 and x - y = 0 (mod 8).
    for (int x = x0 + ((-(x0 + y)) & 7); x <= x1; x += 8)
        line[x] = colour;
    for (int x = x0 + ((y - x0) & 7); x <= x1; x += 8)
        line[x] = colour;
}

QRgb opaque(QRgb c) {
    return c | 0xFF000000u;
}

} // namespace

void floodFill(QImage& img, QPoint seed, QRgb border, QRgb colour, BrushStyle style) {
    const int width = img.width();
    const int height = img.height();
    if (!paintable(img) || !inside(width, height, seed)) return;
    const QRgb wall = border & RGB_MASK;
    uchar* bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    auto line = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    std::vector<std::uint8_t> taken(static_cast<std::size_t>(width) * height, 0);
    auto at = [&](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
    const QRgb paint = opaque(colour);
    walkRegion(
        width, height, seed,
        [&](int x, int y) { return !taken[at(x, y)] && (line(y)[x] & RGB_MASK) != wall; },
        [&](int y, int x0, int x1) {
            std::fill(taken.begin() + at(x0, y), taken.begin() + at(x1, y) + 1, 1);
            paintRun(line(y), y, x0, x1, paint, style);
        });
}

RegionFiller::RegionFiller(const QImage& picture, QRgb border)
    : m_width(picture.width()), m_height(picture.height()),
      m_label(static_cast<std::size_t>(m_width) * m_height, kUnknown) {
    const QRgb wall = border & RGB_MASK;
    if (picture.format() == QImage::Format_Indexed8) {
        // Straight from the colour indexes: a large key map is not copied at four bytes a pixel.
        std::array<bool, 256> isWall{};
        const QList<QRgb> table = picture.colorTable();
        for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
            isWall[std::size_t(i)] = (table[i] & RGB_MASK) == wall;
        for (int y = 0; y < m_height; ++y) {
            const uchar* line = picture.constScanLine(y);
            std::uint16_t* labels = m_label.data() + static_cast<std::size_t>(y) * m_width;
            for (int x = 0; x < m_width; ++x)
                if (isWall[line[x]]) labels[x] = kWall;
        }
        return;
    }
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < m_height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::uint16_t* labels = m_label.data() + static_cast<std::size_t>(y) * m_width;
        for (int x = 0; x < m_width; ++x)
            if ((line[x] & RGB_MASK) == wall) labels[x] = kWall;
    }
}

RegionFiller::~RegionFiller() = default;

const std::vector<RegionFiller::Run>& RegionFiller::regionOf(QPoint seed) {
    if (const std::uint16_t own = m_label[static_cast<std::size_t>(seed.y()) * m_width + seed.x()];
        own < kUnknown)
        return m_regions[own];
    if (m_regions.size() == kMostRegions) {
        // No index left for another region: the ones worked out are forgotten and worked out again.
        m_regions.clear();
        std::replace_if(
            m_label.begin(), m_label.end(), [](std::uint16_t l) { return l != kWall; }, kUnknown);
    }
    const auto id = static_cast<std::uint16_t>(m_regions.size());
    std::vector<Run> runs;
    walkRegion(
        m_width, m_height, seed,
        [&](int x, int y) { return m_label[static_cast<std::size_t>(y) * m_width + x] == kUnknown; },
        [&](int y, int x0, int x1) {
            std::uint16_t* row = m_label.data() + static_cast<std::size_t>(y) * m_width;
            std::fill(row + x0, row + x1 + 1, id);
            runs.push_back({y, x0, x1});
        });
    // Top to bottom, left to right: replaying then walks memory forwards.
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    m_regions.push_back(std::move(runs));
    return m_regions.back();
}

QRect RegionFiller::fill(QImage& target, QPoint seed, QRgb colour, BrushStyle style) {
    if (!paintable(target) || target.width() != m_width || target.height() != m_height) return {};
    if (!inside(m_width, m_height, seed)) return {};
    if (m_label[static_cast<std::size_t>(seed.y()) * m_width + seed.x()] == kWall) return {};
    const std::vector<Run>& runs = regionOf(seed);
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const QRgb paint = opaque(colour);
    QRect changed;
    for (const Run& r : runs) {
        auto* line = reinterpret_cast<QRgb*>(bits + r.y * stride);
        if (style == BrushStyle::Solid) {
            // Runs that already have the colour are only read: a repaint can skip them.
            QRgb* end = line + r.x1 + 1;
            QRgb* first = std::find_if(line + r.x0, end, [paint](QRgb p) { return p != paint; });
            if (first == end) continue;
            std::fill(first, end, paint);
            changed |= QRect(static_cast<int>(first - line), r.y, static_cast<int>(end - first), 1);
        } else {
            paintRun(line, r.y, r.x0, r.x1, paint, style);
            changed |= QRect(r.x0, r.y, r.x1 - r.x0 + 1, 1);
        }
    }
    return changed;
}

} // namespace platform
