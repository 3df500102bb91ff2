// The hit test's rounding: pointer position times the map scale factor, in double,
// rounded half to even, at map widths where single precision lands a column off.
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

#include "map/UnitTable.h"

namespace {

using map::unitmap::hitTest;
using map::unitmap::UnitTable;

// A key map whose columns cycle through 26 unit colours, so a column one pixel off
// gives another slot.
struct Striped {
    Striped() : keymap(633, 600, QImage::Format_RGB32) {
        for (int s = 1; s <= 26; ++s)
            table.key[s] = qRgb(s * 9, 255 - s * 9, 40);
        table.ref[map::unitmap::kDistritoFederal] = {620, 590}; // out of the way
        for (int y = 0; y < keymap.height(); ++y)
            for (int x = 0; x < keymap.width(); ++x)
                keymap.setPixel(x, y, table.key[x % 26 + 1]);
    }
    QImage keymap;
    UnitTable table;
};

TEST(HitTest, ColumnsFollowTheExactProductRoundedHalfToEven) {
    const Striped s;
    for (int width : {616, 480, 514, 548, 684, 752, 633, 667, 106}) {
        const float scale = 633.0f / static_cast<float>(width); // as the size step computes it
        for (int px = 0; px < width; ++px) {
            // The product of a small integer and a float is exact in long double.
            const long double exact = static_cast<long double>(px) * static_cast<long double>(scale);
            const long double below = std::floor(exact);
            long double x = exact - below > 0.5L ? below + 1 : below;
            if (exact - below == 0.5L && std::fmod(below, 2.0L) != 0) x = below + 1;
            const int want = x < 633 ? static_cast<int>(x) % 26 + 1 : 0;
            ASSERT_EQ(hitTest(s.table, s.keymap, {px, 10}, scale), want)
                << "width " << width << ", column " << px;
        }
    }
}

} // namespace
