#include "KeyUnits.h"

namespace tools::keymap {

int roundHalfEven(int numerator, int denominator) {
    const int q = numerator / denominator;
    const int r = numerator % denominator;
    if (2 * r > denominator || (2 * r == denominator && q % 2 != 0)) return q + 1;
    return q;
}

int referenceX(int baseX) {
    return roundHalfEven(baseX * 273, 360) + baseX + 18;
}
int referenceY(int baseY) {
    return roundHalfEven(baseY * 259, 341) + baseY + 15;
}

const std::array<KeyPoint, 28>& keyPoints() {
    static const std::array<KeyPoint, 28> points{{
        {1, "am", 110, 64, 211, 128, {0, 1, 1}},
        {2, "rr", 104, 16, 201, 43, {0, 0, 2}},
        {3, "ac", 40, 128, 88, 240, {0, 0, 3}},
        {4, "ro", 88, 128, 173, 240, {0, 0, 5}},
        {5, "pa", 218, 58, 401, 117, {0, 0, 4}},
        {6, "ap", 192, 40, 356, 85, {0, 0, 6}},
        {7, "to", 224, 128, 412, 240, {0, 0, 7}},
        {8, "mt", 160, 176, 299, 325, {0, 0, 26}},
        {9, "ms", 160, 200, 299, 367, {0, 0, 25}},
        {10, "go", 210, 180, 387, 332, {0, 0, 24}},
        {11, "ma", 252, 65, 461, 129, {0, 0, 8}},
        {12, "pi", 269, 90, 491, 173, {0, 0, 9}},
        {13, "ce", 304, 80, 553, 156, {0, 0, 10}},
        {14, "rn", 320, 91, 581, 175, {0, 0, 11}},
        {15, "pb", 328, 104, 595, 198, {0, 0, 12}},
        {16, "pe", 326, 117, 591, 221, {0, 0, 13}},
        {17, "al", 321, 128, 582, 240, {0, 0, 14}},
        {18, "se", 313, 135, 568, 253, {0, 0, 15}},
        {19, "ba", 295, 152, 537, 282, {0, 0, 16}},
        {20, "mg", 256, 200, 468, 367, {0, 0, 17}},
        {21, "sp", 224, 232, 412, 423, {0, 0, 20}},
        {22, "es", 280, 208, 510, 381, {0, 0, 18}},
        {23, "rj", 255, 230, 466, 420, {0, 0, 19}},
        {24, "pr", 212, 253, 391, 460, {0, 0, 21}},
        {25, "sc", 207, 271, 382, 492, {0, 0, 22}},
        {26, "rs", 191, 295, 354, 534, {0, 0, 23}},
        {27, "df", 218, 169, 401, 312, kBorder},
        {28, "pa", 206, 48, 380, 99, {0, 0, 4}}, // Pará's separate piece, Marajó
    }};
    return points;
}

const KeyPoint& keyPoint(int number) {
    return keyPoints()[static_cast<std::size_t>(number - 1)];
}

Rgb labelColour(int label) {
    if (label == kNone) return kBackground;
    return keyPoint(label).colour;
}

} // namespace tools::keymap
