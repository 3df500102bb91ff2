/*
 * Holds the table of the 28 key points, built once, and looks entries up by their 1-based number.
 * The colour of a label is taken from this table.
 */
#include "KeyUnits.h"

namespace tools::keymap {

// The function-local static is built on the first call and shared by every later one.
const std::array<KeyPoint, 28>& keyPoints() {
    // clang-format off
    static const std::array<KeyPoint, 28> points{{
        {1, "am", {0, 1, 1}},
        {2, "rr", {0, 0, 2}},
        {3, "ac", {0, 0, 3}},
        {4, "ro", {0, 0, 5}},
        {5, "pa", {0, 0, 4}},
        {6, "ap", {0, 0, 6}},
        {7, "to", {0, 0, 7}},
        {8, "mt", {0, 0, 26}},
        {9, "ms", {0, 0, 25}},
        {10, "go", {0, 0, 24}},
        {11, "ma", {0, 0, 8}},
        {12, "pi", {0, 0, 9}},
        {13, "ce", {0, 0, 10}},
        {14, "rn", {0, 0, 11}},
        {15, "pb", {0, 0, 12}},
        {16, "pe", {0, 0, 13}},
        {17, "al", {0, 0, 14}},
        {18, "se", {0, 0, 15}},
        {19, "ba", {0, 0, 16}},
        {20, "mg", {0, 0, 17}},
        {21, "sp", {0, 0, 20}},
        {22, "es", {0, 0, 18}},
        {23, "rj", {0, 0, 19}},
        {24, "pr", {0, 0, 21}},
        {25, "sc", {0, 0, 22}},
        {26, "rs", {0, 0, 23}},
        {27, "df", kBorder},
        {28, "pa", {0, 0, 4}}, // Pará's separate piece, Marajó
    }};
    // clang-format on
    return points;
}

const KeyPoint& keyPoint(int number) {
    // Numbers run 1..28 and map to indices 0..27; there is no range check.
    return keyPoints()[static_cast<std::size_t>(number - 1)];
}

Rgb labelColour(int label) {
    // kNone (0) is no slot, so it must be answered before the lookup, which would index -1.
    if (label == kNone) return kBackground;
    return keyPoint(label).colour;
}

} // namespace tools::keymap
