// The map shown before any pick, made in one pass over the key map, is what
// filling every unit from its reference point with the base colour gives.
#include <QImage>
#include <gtest/gtest.h>

#include "assets/Pictures.h"
#include "map/BaseMap.h"
#include "platform/FloodFill.h"

using namespace map::unitmap;

namespace {

// The base map the slow way: one bounded flood fill per reference point.
QImage filledFromEveryPoint(QImage keymap, const UnitTable& t) {
    keymap = keymap.convertToFormat(QImage::Format_RGB32);
    for (int n = 1; n <= kPoints; ++n)
        if (n != kDistritoFederal)
            platform::floodFill(keymap, t.ref[n], t.border, t.baseColour, platform::BrushStyle::Solid);
    return keymap;
}

} // namespace

TEST(BaseMap, TheCommittedKeyMapGivesWhatTheFillsGive) {
    const QImage keymap = QImage(QStringLiteral(":/keymap.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(keymap.isNull());
    const UnitTable t = UnitTable::build(keymap);
    const QImage want = filledFromEveryPoint(keymap, t);
    // From the full-colour picture and from the one-byte form the program holds.
    for (const QImage& from : {keymap, assets::pictures::keyMap()}) {
        const QImage got = basePicture(from, t, QRect(t.ref[kDistritoFederal], QSize(3, 3)));
        ASSERT_EQ(got.size(), want.size());
        ASSERT_EQ(got.format(), QImage::Format_RGB32);
        int wrong = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                if ((got.pixel(x, y) | 0xFF000000u) != (want.pixel(x, y) | 0xFF000000u) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " from format " << from.format();
        EXPECT_EQ(wrong, 0);
    }
    // The fills did change the picture, and the key map itself is left alone.
    EXPECT_NE(want, keymap);
    EXPECT_EQ(assets::pictures::keyMap().convertToFormat(QImage::Format_RGB32), keymap);
}

// A hand-made key map: two units and the base unit in their key colours, a
// border, a background and a colour that is nobody's key.
TEST(BaseMap, OnlyKeyColoursTakeTheBaseColour) {
    const QRgb background = qRgb(0, 0, 0), other = qRgb(9, 9, 9);
    const QRgb keyA = qRgb(1, 2, 3), keyB = qRgb(4, 5, 6), keyBase = qRgb(7, 8, 9);
    UnitTable t;
    t.key.fill(qRgb(200, 0, 0));
    t.key[1] = keyA;
    t.key[2] = keyB;
    t.key[6] = keyBase;
    t.key[kDistritoFederal] = other; // the square keeps its own colour
    t.baseColour = keyBase;
    t.ref[kDistritoFederal] = {4, 2}; // its square lies below the row tested
    const QRgb row[] = {background, keyA, keyA, kBorder, keyB, other, keyBase, keyB, background};
    const QRgb want[] = {background, keyBase, keyBase, kBorder, keyBase, other, keyBase, keyBase, background};
    QImage full(9, 5, QImage::Format_ARGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            full.setPixel(x, y, row[x]);
    // The same picture at one byte a pixel: colour i of the table is row[i].
    QImage eightBit(9, 5, QImage::Format_Indexed8);
    eightBit.setColorTable(QList<QRgb>(std::begin(row), std::end(row)));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            eightBit.setPixel(x, y, uint(x));
    for (const QImage& img : {full, eightBit}) {
        SCOPED_TRACE(img.format());
        const QImage got = basePicture(img, t, QRect(t.ref[kDistritoFederal], QSize(3, 3)));
        EXPECT_EQ(got.format(), QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 9; ++x)
                EXPECT_EQ(got.pixel(x, y) | 0xFF000000u, want[x]) << x << "," << y;
        // Inside the square (columns 4-6 of rows 2-4) every pixel keeps its colour.
        for (int y = 2; y < 5; ++y)
            for (int x = 0; x < 9; ++x) {
                const bool inSquare = x >= 4 && x <= 6;
                EXPECT_EQ(got.pixel(x, y) | 0xFF000000u, inSquare ? row[x] : want[x]) << x << "," << y;
            }
    }
}
