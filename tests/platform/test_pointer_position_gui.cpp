// A pointer position in a window to the centre of the device pixel under it, in
// a widget's logical pixels: worked out by hand for screens at 100 to 300 %.
#include <gtest/gtest.h>

#include "platform/widgets/PointerPosition.h"

namespace {

struct Case {
    const char* what;
    QPointF inWindow;
    QPoint widgetAt;
    double ratio;
    QPointF want; // the device pixel's centre
};

// clang-format off
const Case kCases[] = {
    {"100 %, whole pixels",                   {10, 20},        {0, 0},    1.0,  {10.5, 20.5}},
    {"100 %, a fraction stays in its pixel",  {10.75, 20.25},  {4, 6},    1.0,  {6.5, 14.5}},
    {"200 %, the second of two pixels",       {10.5, 20.25},   {3, 4},    2.0,  {7.75, 16.25}},
    {"200 %, whole: the first of two",        {10, 20},        {0, 0},    2.0,  {10.25, 20.25}},
    {"150 %, pixel 7 given as 7 / 1.5",       {7 / 1.5, 7 / 1.5}, {0, 0}, 1.5,  {7.5 / 1.5, 7.5 / 1.5}},
    {"125 %, a widget on half a pixel",       {664.8, 337.6},  {264, 22}, 1.25, {401.2, 316.0}},
    {"300 %, just below a whole pixel",       {2.0 - 1e-9, 0}, {0, 0},    3.0,  {6.5 / 3, 0.5 / 3}},
    {"200 %, left of and above the widget",   {-0.25, -1},     {0, 0},    2.0,  {-0.25, -0.75}},
};
// clang-format on

TEST(DevicePixelCentre, HandWorkedCases) {
    for (const Case& c : kCases) {
        const QPointF got = platform::devicePixelCentre(c.inWindow, c.widgetAt, c.ratio);
        // Within a hundredth of a logical pixel: the centre itself or just short of it.
        EXPECT_NEAR(got.x(), c.want.x(), 0.01) << c.what;
        EXPECT_NEAR(got.y(), c.want.y(), 0.01) << c.what;
        EXPECT_LE(got.x(), c.want.x()) << c.what;
        EXPECT_LE(got.y(), c.want.y()) << c.what;
    }
}

} // namespace
