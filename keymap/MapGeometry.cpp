#include "keymap/MapGeometry.h"

#include <array>
#include <cmath>

namespace keymap {

namespace {

// The frame the reference points were first given in, and where it lies on the key map.
constexpr QSize kBaseFrame(360, 341);
constexpr QPoint kBaseFrameAt(18, 15);

// clang-format off
// Base-frame points, index = point number (0 unused).
constexpr std::array<QPoint, kPoints + 1> kBasePoints{{
    {0, 0},
    {110, 64},  {104, 16},  {40, 128},  {88, 128},  {218, 58},  // AM RR AC RO PA
    {192, 40},  {224, 128}, {160, 176}, {160, 200}, {210, 180}, // AP TO MT MS GO
    {252, 65},  {269, 90},  {304, 80},  {320, 91},  {328, 104}, // MA PI CE RN PB
    {326, 117}, {321, 128}, {313, 135}, {295, 152}, {256, 200}, // PE AL SE BA MG
    {224, 232}, {280, 208}, {255, 230}, {212, 253}, {207, 271}, // SP ES RJ PR SC
    {191, 295}, {218, 169}, {206, 48},                          // RS DF, Marajó
}};
// clang-format on

// One coordinate: `base` of a frame side `side`, scaled by (side + grow) / side,
// rounded to the nearest pixel (halves to even; no point falls on one).
int scaled(int base, int side, int grow) {
    return int(std::nearbyint(double(base) / side * grow)) + base;
}

} // namespace

QPoint basePoint(int n) {
    return kBasePoints[std::size_t(n)];
}

QPoint fromBaseFrame(QPoint base) {
    const int growX = kKeyMapSize.width() - kBaseFrame.width();
    const int growY = kKeyMapSize.height() - kBaseFrame.height();
    return {scaled(base.x(), kBaseFrame.width(), growX) + kBaseFrameAt.x(),
            scaled(base.y(), kBaseFrame.height(), growY) + kBaseFrameAt.y()};
}

QPoint referencePoint(int n) {
    return fromBaseFrame(basePoint(n));
}

} // namespace keymap
