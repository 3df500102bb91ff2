// The information screen's canvas without a window: the background gradient, the
// blocks copied to the viewport, the scroll steps and the keys.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "screens/InfoCanvas.h"

namespace {

using namespace screens::info;

TEST(InfoCanvas, GradientIsOneColourARowFromPureBlueToBlack) {
    const QImage g = gradient();
    ASSERT_EQ(g.size(), QSize(514, 312));
    int wrong = 0;
    for (int y = 0; y < 312; ++y) {
        // Each row's blue falls evenly from 255 to 0 and is rounded: row 155 gives round(255 * 156
        // / 311) = 128.
        const QRgb want = qRgb(0, 0, int(std::lround(255.0 * (311 - y) / 311)));
        for (int x = 0; x < 514; ++x)
            wrong += g.pixel(x, y) != want;
    }
    // Mismatches are counted so that a wrong gradient gives one failure instead of one per pixel.
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(g.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(g.pixel(513, 311), qRgb(0, 0, 0));
}

TEST(InfoCanvas, BlocksBelowTheCanvasArriveBlackAndAreCutToTheViewport) {
    QImage canvas(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            canvas.setPixel(x, y, qRgb(10 * x + 1, 10 * y + 1, 7));
    QImage view(5, 4, QImage::Format_RGB32);
    view.fill(qRgb(200, 200, 200));
    // From row 1 into column 2: rows 1 and 2 of the canvas, then black; columns past the view are cut.
    copyBlock(canvas, 1, QSize(4, 4), view, QPoint(2, 0));
    const QRgb keep = qRgb(200, 200, 200), k = qRgb(0, 0, 0);
    // View row 0 holds canvas row 1 (green 11) and view row 1 holds canvas row 2 (green 21).
    // Starting at view column 2 of 5, only canvas columns 0 to 2 fit.
    const QRgb want[4][5] = {
        {keep, keep, qRgb(1, 11, 7), qRgb(11, 11, 7), qRgb(21, 11, 7)},
        {keep, keep, qRgb(1, 21, 7), qRgb(11, 21, 7), qRgb(21, 21, 7)},
        {keep, keep, k, k, k},
        {keep, keep, k, k, k},
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(view.pixel(x, y), want[y][x]) << x << "," << y;
}

TEST(InfoCanvas, StepsOfThreeBetweenZeroAnd1200) {
    const struct {
        int from;
        Direction d;
        bool moves;
        int to;
    } cases[] = {
        {0, Direction::ToEnd, true, 3},        {1197, Direction::ToEnd, true, 1200},
        {1200, Direction::ToEnd, false, 1200}, {3, Direction::ToStart, true, 0},
        {0, Direction::ToStart, false, 0},     {1200, Direction::ToStart, true, 1197},
    };
    // A step that cannot move returns false and leaves the offset at its bound, as 1200 with ToEnd
    // and 0 with ToStart show.
    for (const auto& c : cases) {
        int offset = c.from;
        EXPECT_EQ(step(offset, c.d), c.moves) << c.from;
        EXPECT_EQ(offset, c.to) << c.from;
    }
    // Offsets move in threes from 0, so 1137 is the last offset before the link shows at 1140.
    EXPECT_FALSE(linkVisible(1137));
    EXPECT_TRUE(linkVisible(1140));
}

} // namespace
