// The pointer on the displayed map to a pixel of its picture, which is drawn at
// the map's size in device pixels: no detour through another frame.
#include <gtest/gtest.h>

#include "map/KeyMapView.h"

using map::unitmap::pixelUnder;

namespace {

struct Case {
    QPointF pos;
    QSize shown, picture;
    QPoint want;
};

// clang-format off
const Case kCases[] = {
    // the built-in size at 100 %: the position itself
    {{0, 0},        {633, 600},  {633, 600},   {0, 0}},
    {{632, 599},    {633, 600},  {633, 600},   {632, 599}},
    {{401.9, 312},  {633, 600},  {633, 600},   {401, 312}},
    // at 200 %: the upper-left of the two device pixels, a half goes to the second
    {{10, 20},      {633, 600},  {1266, 1200}, {20, 40}},
    {{10.5, 20.25}, {633, 600},  {1266, 1200}, {21, 40}},
    {{632.75, 0},   {633, 600},  {1266, 1200}, {1265, 0}},
    // at 150 %, a picture rounded from a fractional size
    {{101, 7},      {803, 760},  {1205, 1140}, {151, 10}},
    // an enlarged map at 100 %: picture and map have the same size
    {{1000, 1000},  {1143, 1080}, {1143, 1080}, {1000, 1000}},
    // left of and above the map
    {{-0.5, -3},    {633, 600},  {1266, 1200}, {-1, -6}},
};
// clang-format on

TEST(PixelUnder, PointerToPicturePixel) {
    for (const Case& c : kCases)
        EXPECT_EQ(pixelUnder(c.pos, c.shown, c.picture), c.want)
            << c.pos.x() << "," << c.pos.y() << " on " << c.shown.width() << "x" << c.shown.height();
}

TEST(PixelUnder, NoMapNoPixel) {
    EXPECT_EQ(pixelUnder({3, 3}, {0, 0}, {0, 0}), QPoint(-1, -1));
}

} // namespace
