// The splash's pictures without a window: where it stands, the mask, the AND and
// OR combinations, and the translucent form used where no screen copy exists.
#include <gtest/gtest.h>

#include <QImage>

#include "screens/SplashEffect.h"

namespace {

using screens::splash::andInto;
using screens::splash::centred;
using screens::splash::makeMask;
using screens::splash::orInto;

// A picture from rows of hand-written colours.
QImage picture(std::initializer_list<std::initializer_list<QRgb>> rows) {
    const int h = int(rows.size()), w = int(rows.begin()->size());
    QImage img(w, h, QImage::Format_RGB32);
    int y = 0;
    for (const auto& row : rows) {
        int x = 0;
        for (QRgb c : row)
            img.setPixel(x++, y, c);
        ++y;
    }
    return img;
}

constexpr QRgb W = 0xFFFFFFFF, K = 0xFF000000;

TEST(SplashPlace, CentredWithFractionsDroppedAndNegativeOnSmallScreens) {
    const struct {
        QSize screen, window;
        QPoint want;
    } cases[] = {
        {{1920, 1080}, {621, 600}, {649, 240}},
        {{1025, 799}, {621, 600}, {202, 99}}, // 404/2, 199/2 = 99.5 dropped
        {{621, 600}, {621, 600}, {0, 0}},
        {{600, 500}, {621, 600}, {-10, -50}},  // a screen smaller than the window
        {{620, 599}, {621, 600}, {0, 0}},      // -0.5 dropped towards zero
        {{1366, 768}, {515, 404}, {425, 182}}, // the information screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(centred(c.screen, c.window), c.want) << c.screen.width();
}

TEST(SplashMask, WhiteWhereThePixelHasTheColourOfPixelOneOne) {
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), nearRed = qRgb(254, 0, 0);
    // Pixel (1, 1) is red here, so red is the transparent colour, not black.
    const QImage pic = picture({{red, blue, K}, {nearRed, red, red}, {K, blue, red}});
    const QImage want = picture({{W, K, K}, {K, W, W}, {K, K, W}});
    const QImage mask = makeMask(pic);
    EXPECT_EQ(mask.format(), QImage::Format_Mono); // a two-colour picture
    EXPECT_EQ(mask.convertToFormat(QImage::Format_RGB32), want);
}

TEST(SplashCombine, AndThenOrLeaveTheCopyUnderBlackAndThePictureElsewhere) {
    const QRgb a = qRgb(0x12, 0x34, 0x56), b = qRgb(0xF0, 0x0F, 0xAA), map1 = qRgb(0x20, 0x80, 0xC0);
    const QImage copy = picture({{a, b}, {b, a}});
    const QImage pic = picture({{K, map1}, {map1, K}});
    const QImage mask = makeMask(pic); // black (transparent colour) at (1, 1)
    QImage composed = copy;
    andInto(composed, mask);
    EXPECT_EQ(composed, picture({{a, K}, {K, a}}));
    orInto(composed, pic);
    EXPECT_EQ(composed, picture({{a, map1}, {map1, a}}));
}

TEST(SplashCombine, TheMaskCombinesLikeItsFullColourForm) {
    const QRgb a = qRgb(0x12, 0x34, 0x56);
    // Wider than one byte of mask bits, so the bit order within and across bytes counts.
    QImage pic(19, 2, QImage::Format_RGB32);
    pic.fill(Qt::black);
    for (int x : {0, 7, 8, 9, 15, 16, 18})
        pic.setPixel(x, 0, qRgb(9, 9, 9));
    pic.setPixel(3, 1, qRgb(1, 0, 0));
    QImage copy(19, 2, QImage::Format_RGB32);
    copy.fill(a);
    andInto(copy, makeMask(pic));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 19; ++x) {
            const bool map =
                (y == 0 && (x == 0 || x == 7 || x == 8 || x == 9 || x == 15 || x == 16 || x == 18)) ||
                (y == 1 && x == 3);
            EXPECT_EQ(copy.pixel(x, y), map ? qRgb(0, 0, 0) : a) << x << "," << y;
        }
}

// The splash picture is kept at one byte a pixel: mask and OR read it through
// its colours, with the same results as from its full-colour form.
TEST(SplashCombine, AnEightBitPictureGivesWhatItsColoursGive) {
    const QRgb a = qRgb(0x12, 0x34, 0x56), b = qRgb(0xF0, 0x0F, 0xAA);
    const QRgb map1 = qRgb(0x20, 0x80, 0xC0), map2 = qRgb(0x05, 0x06, 0x07);
    // Indexes 0 map1, 1 black, 2 map2; pixel (1, 1) is index 1: black is transparent.
    QImage pic(5, 2, QImage::Format_Indexed8);
    pic.setColorTable({map1, K, map2});
    const int rows[2][5] = {{0, 1, 2, 1, 0}, {1, 1, 0, 2, 1}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            pic.setPixel(x, y, uint(rows[y][x]));
    const QImage mask = makeMask(pic);
    EXPECT_EQ(mask.convertToFormat(QImage::Format_RGB32), picture({{K, W, K, W, K}, {W, W, K, K, W}}));
    QImage composed = picture({{a, b, a, b, a}, {b, a, b, a, b}});
    andInto(composed, mask);
    EXPECT_EQ(composed, picture({{K, b, K, b, K}, {b, a, K, K, b}}));
    orInto(composed, pic);
    EXPECT_EQ(composed, picture({{map1, b, map2, b, map1}, {b, a, map1, map2, b}}));
}

TEST(SplashCombine, BitwiseOnEveryChannelOverTheCommonPart) {
    QImage target = picture({{qRgb(0xF0, 0xCC, 0x0F), qRgb(1, 2, 3)}});
    andInto(target, picture({{qRgb(0x3C, 0xAA, 0xFF)}}));
    EXPECT_EQ(target.pixel(0, 0), qRgb(0x30, 0x88, 0x0F));
    EXPECT_EQ(target.pixel(1, 0), qRgb(1, 2, 3)); // outside the source: untouched
    orInto(target, picture({{qRgb(0x03, 0x11, 0xF0)}}));
    EXPECT_EQ(target.pixel(0, 0), qRgb(0x33, 0x99, 0xFF));
}

TEST(SplashTranslucent, WhiteMaskPixelsBecomeTransparentOthersStayOpaque) {
    const QRgb map1 = qRgb(0x20, 0x80, 0xC0);
    const QImage out =
        screens::splash::transparentWhere(picture({{K, map1}}), makeMask(picture({{K, map1}, {map1, K}})));
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 0);
    EXPECT_EQ(out.pixel(1, 0), map1);
}

} // namespace
