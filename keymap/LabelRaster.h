#pragma once
// The key map while it is drawn: one byte a pixel, the label of what lies there
// (0 the background, else a point number of MapGeometry.h) and a mark for the
// border lines; and the scanline fill that paints outlines into it.

#include <QPointF>
#include <cstdint>
#include <span>
#include <vector>

#include "keymap/Outline.h"

namespace keymap {

class LabelRaster {
public:
    static constexpr std::uint8_t kBorderBit = 0x80;
    static constexpr std::uint8_t kLabelBits = 0x7F;

    LabelRaster(int width, int height)
        : m_width(width), m_height(height), m_cells(std::size_t(width) * std::size_t(height), 0) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    int label(int x, int y) const { return at(x, y) & kLabelBits; }
    bool border(int x, int y) const { return (at(x, y) & kBorderBit) != 0; }
    void setLabel(int x, int y, int l) { cell(x, y) = std::uint8_t((cell(x, y) & kBorderBit) | l); }
    void setBorder(int x, int y) { cell(x, y) |= kBorderBit; }
    void clearBorder(int x, int y) { cell(x, y) &= kLabelBits; }
    // Label and border mark together: equal cells belong to one kind of piece.
    std::uint8_t at(int x, int y) const { return m_cells[index(x, y)]; }
    const std::uint8_t* row(int y) const { return m_cells.data() + index(0, y); }
    std::uint8_t* row(int y) { return m_cells.data() + index(0, y); }

    // Gives the outline's label to every pixel whose centre lies inside its rings
    // (even-odd rule), each point scaled by (sx, sy) first. An edge shared by two
    // outlines gives every pixel centre to exactly one of them.
    void fill(const Outline& outline, double sx, double sy);

    // Gives `label` to the pixels of the background that the line through `points`
    // passes through, each point scaled by (sx, sy) first; pixels of a unit keep
    // theirs. The pixels it passes through join at their sides, so a line from land
    // to land parts the water on its two sides.
    void drawLine(std::span<const QPointF> points, int label, double sx, double sy);

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(m_width) + std::size_t(x); }
    std::uint8_t& cell(int x, int y) { return m_cells[index(x, y)]; }
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_cells;
};

} // namespace keymap
