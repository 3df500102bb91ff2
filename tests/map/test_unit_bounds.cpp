// Where each unit lies on the key map: the rectangle around the pixels that pick it.
#include <gtest/gtest.h>

#include <QImage>

#include "assets/Pictures.h"
#include "map/KeyMapView.h"
#include "map/UnitBounds.h"

using namespace map::unitmap;

namespace {

// A key map drawn by hand, 12 x 8, one character a pixel: '.' background,
// '#' border, 'a' slot 1, 'e' Pará (slot 5, two pieces), 'g' slot 10 with the
// Distrito Federal's square ('#' around one 'g') inside it.
// clang-format off
const char* const kPicture[] = {
    "aaa#........",
    "aa##..eee#..",
    "##....eee#..",
    "......####..",
    "..e#.......g",
    "..##.###gggg",
    ".....#g#gggg",
    ".....###gggg",
};
// clang-format on

const QRgb kColours[] = {qRgb(10, 0, 0), qRgb(50, 0, 0), qRgb(100, 0, 0)};

TEST(UnitBounds, TheRectangleAroundThePixelsThatPickEachUnit) {
    UnitTable t;
    for (int s = 1; s <= kSlots; ++s)
        t.key[s] = qRgb(200, 200, s); // colours on no pixel
    t.key[1] = kColours[0];
    t.key[kPara] = kColours[1];
    t.key[10] = kColours[2];
    KeyMapView v;
    v.keymap = QImage(12, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            const char c = kPicture[y][x];
            v.keymap.setPixel(x, y,
                              c == 'a'   ? kColours[0]
                              : c == 'e' ? kColours[1]
                              : c == 'g' ? kColours[2]
                              : c == '#' ? kBorder
                                         : qRgb(0, 0, 0));
        }
    v.df = QRect(5, 5, 3, 3);

    const auto b = unitBounds(v, t);
    EXPECT_EQ(b[1], QRect(0, 0, 3, 2));
    EXPECT_EQ(b[kPara], QRect(2, 1, 7, 4)) << "both pieces";
    EXPECT_EQ(b[10], QRect(6, 4, 6, 4)) << "its pixels in the square included";
    // The square's border pixels pick the Distrito Federal; its centre is Goiás'.
    EXPECT_EQ(b[kDistritoFederal], QRect(5, 5, 3, 3));
    for (int s : {2, 3, 4, 6, 9, 11, 26}) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(b[s].isEmpty()) << "no pixel";
    }
}

// The built-in key map: every unit's rectangle holds its reference point, Pará's
// also the Marajó point, and the Distrito Federal's is its 3 x 3 square.
TEST(UnitBounds, OnTheBuiltInKeyMap) {
    const QImage keymap = assets::pictures::keyMap();
    const UnitTable t = UnitTable::build(keymap);
    const KeyMapView v = builtInView(keymap, t);
    const auto b = unitBounds(v, t);
    for (int s = 1; s <= kSlots; ++s) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(b[s].contains(t.ref[s]));
        EXPECT_LT(b[s].width(), 300);
    }
    EXPECT_TRUE(b[kPara].contains(t.ref[kMarajo]));
    EXPECT_EQ(b[kDistritoFederal], QRect(t.ref[kDistritoFederal], QSize(3, 3)));
}

} // namespace
