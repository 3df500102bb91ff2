// The pointer on the displayed map to a pixel of its picture, which is drawn at
// the map's size in device pixels: no detour through another frame.
#include <gtest/gtest.h>

#include <QImage>

#include "assets/Pictures.h"
#include "map/KeyMapView.h"

using map::unitmap::markerAt;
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

// The capital marker as built in: a black centre, a white ring, grey corners, 4 x 4.
QImage builtInMarker() {
    return assets::pictures::load("capi.png", QSize(4, 4)).convertToFormat(QImage::Format_RGB32);
}

// Enlarged evenly: the ring as wide on every side, the centre in the middle.
TEST(MarkerAt, EnlargesEvenlyOnBothSides) {
    // side → ring width and centre width, worked out by hand from the pixel centres
    const struct {
        int side, ring, centre;
    } cases[] = {{4, 1, 2}, {5, 1, 3}, {7, 2, 3}, {8, 2, 4}, {12, 3, 6}};
    ASSERT_EQ(builtInMarker().size(), QSize(4, 4));
    for (const auto& c : cases) {
        const QImage m = markerAt(builtInMarker(), {c.side, c.side});
        ASSERT_EQ(m.size(), QSize(c.side, c.side));
        const int mid = c.side / 2;
        int ringLeft = 0, centre = 0, ringRight = 0;
        for (int x = 0; x < c.side; ++x) {
            const bool black = (m.pixel(x, mid) & 0xFFFFFF) == 0;
            (black ? centre : centre == 0 ? ringLeft : ringRight)++;
        }
        EXPECT_EQ(ringLeft, c.ring) << c.side;
        EXPECT_EQ(ringRight, c.ring) << c.side;
        EXPECT_EQ(centre, c.centre) << c.side;
        EXPECT_EQ(m.pixel(0, 0) | 0xFF000000u, qRgb(192, 192, 192)) << c.side;
        EXPECT_EQ(m.pixel(c.side - 1, c.side - 1) | 0xFF000000u, qRgb(192, 192, 192)) << c.side;
        EXPECT_EQ(m.mirrored(true, true), m) << c.side;
    }
    EXPECT_EQ(markerAt(builtInMarker(), {4, 4}), builtInMarker());
}

} // namespace
