#pragma once
// The key map while it is being built: one label per pixel (kNone, a slot 1..26,
// kMarajo) plus a border mark, and the scanline fill that paints shapes into it.

#include <cstdint>
#include <vector>

#include "Geometry.h"
#include "KeyUnits.h"

namespace tools::keymap {

class LabelRaster {
public:
    LabelRaster() : m_label(kWidth * kHeight, kNone), m_border(kWidth * kHeight, 0) {}

    static bool inside(int x, int y) { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; }
    int label(int x, int y) const { return m_label[index(x, y)]; }
    void setLabel(int x, int y, int label) { m_label[index(x, y)] = static_cast<std::uint8_t>(label); }
    bool border(int x, int y) const { return m_border[index(x, y)] != 0; }
    void setBorder(int x, int y, bool on) { m_border[index(x, y)] = on ? 1 : 0; }

    // Gives `label` to every pixel whose centre lies inside the shape (even-odd rule),
    // shape in pixel coordinates.
    void fill(const Shape& shape, int label);

private:
    static std::size_t index(int x, int y) {
        return static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
    }
    std::vector<std::uint8_t> m_label;
    std::vector<std::uint8_t> m_border;
};

} // namespace tools::keymap
