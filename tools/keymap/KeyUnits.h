#pragma once
// The 27 units of the key map and the extra point of Pará's separate piece, as the
// program's unit table knows them: base coordinates, reference point, key colour,
// and the boundary file each is drawn from.

#include <QString>
#include <array>

namespace tools::keymap {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBorder{202, 232, 255};
inline constexpr Rgb kBackground{0, 0, 0};

inline constexpr int kWidth = 633;
inline constexpr int kHeight = 600;

// Label values of the label raster: 0 background, 1..26 the filled slots, 28 the
// separate piece of Pará. Slot 27 (Distrito Federal) has no fill of its own.
inline constexpr int kNone = 0;
inline constexpr int kDistritoFederal = 27;
inline constexpr int kMarajo = 28;
inline constexpr int kPara = 5;
inline constexpr int kGoias = 10;

struct KeyPoint {
    int number;        // 1..27 slot, 28 Pará's separate piece
    const char* sigla; // lower case, names states/br_<sigla>.json
    int baseX, baseY;
    int x, y;   // the reference point as the unit table lists it
    Rgb colour; // key colour at the reference point (border colour for 27)
};

// Rounds numerator / denominator (both positive) to the nearest integer, halves to even.
int roundHalfEven(int numerator, int denominator);

// Reference point in key-map pixels of a base coordinate pair.
int referenceX(int baseX);
int referenceY(int baseY);

const std::array<KeyPoint, 28>& keyPoints();
const KeyPoint& keyPoint(int number);

// The key colour painted for a label (kNone gives the background).
Rgb labelColour(int label);

} // namespace tools::keymap
