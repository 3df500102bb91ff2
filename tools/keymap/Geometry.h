#pragma once
// Plain polygon geometry: a shape is a set of closed rings filled by the even-odd rule
// (outer rings and their holes together).

#include <vector>

namespace tools::keymap {

struct Pt {
    double x, y;
};

using Ring = std::vector<Pt>;

struct Shape {
    std::vector<Ring> rings;
};

} // namespace tools::keymap
