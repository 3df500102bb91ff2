// The splash over a synthetic desktop whose every pixel is known: the stages the
// window shows, one after the other, and the translucent form without a copy.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <vector>

#include "assets/Pictures.h"
#include "platform/ScreenCopy.h"
#include "platform/widgets/ImageBox.h"
#include "screens/SplashEffect.h"
#include "screens/TfrmAbertura.h"

namespace {

constexpr int kW = 621, kH = 600;

QRgb desktopPixel(int x, int y) {
    return qRgb(x & 255, y & 255, (3 * x + 7 * y) & 255);
}

QImage syntheticDesktop(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, desktopPixel(x, y));
    return img;
}

bool isBlack(QRgb c) {
    return (c & RGB_MASK) == 0;
}

// Every picture Image1 holds when it paints, consecutive repeats left out.
class StageRecorder : public QObject {
public:
    explicit StageRecorder(ImageBox* box) : m_box(box) { box->installEventFilter(this); }
    std::vector<QImage> stages;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && (stages.empty() || stages.back() != m_box->picture()))
            stages.push_back(m_box->picture());
        return false;
    }

private:
    ImageBox* m_box;
};

QSize screenSize() {
    return QGuiApplication::primaryScreen()->geometry().size();
}

TEST(Splash, ThePictureIsTheMapOnBlack) {
    const QImage pic(QStringLiteral(":/abertura.png"));
    ASSERT_EQ(pic.size(), QSize(kW, kH));
    EXPECT_FALSE(pic.hasAlphaChannel());
    EXPECT_TRUE(isBlack(pic.pixel(1, 1)));
    int map = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            map += !isBlack(pic.pixel(x, y));
    // The map covers a good part of the picture, the black ground the rest.
    EXPECT_GT(map, kW * kH / 4);
    EXPECT_LT(map, kW * kH * 3 / 4);
}

TEST(SplashStages, ShowTheCopyThenTheBlackSilhouetteThenTheColouredMap) {
    const QSize screen = screenSize();
    platform::screen::FakeDesktop desktop(syntheticDesktop(screen));
    TfrmAbertura frm;
    frm.firstPauseMs = frm.lastPauseMs = 0;
    EXPECT_TRUE(frm.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(frm.translucent());
    StageRecorder rec(frm.Image1);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    frm.FormActivate();

    // Centred on the screen, fractions dropped; the copy asked for exactly there.
    const QPoint at((screen.width() - kW) / 2, (screen.height() - kH) / 2);
    EXPECT_EQ(frm.pos(), at);
    ASSERT_FALSE(desktop.requests().isEmpty());
    EXPECT_EQ(desktop.requests().back(), QRect(at, QSize(kW, kH)));
    EXPECT_EQ(frm.size(), QSize(kW, kH));

    const QImage pic = QImage(QStringLiteral(":/abertura.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(rec.stages.size(), 3u);
    int mismatches[3] = {0, 0, 0};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int sx = at.x() + x, sy = at.y() + y;
            const bool onScreen = sx >= 0 && sy >= 0 && sx < screen.width() && sy < screen.height();
            const QRgb under = onScreen ? desktopPixel(sx, sy) : qRgb(0, 0, 0);
            const QRgb p = pic.pixel(x, y);
            const QRgb want[3] = {under, isBlack(p) ? under : qRgb(0, 0, 0), isBlack(p) ? under : p};
            for (int s = 0; s < 3; ++s)
                mismatches[s] += (rec.stages[s].pixel(x, y) | 0xFF000000u) != (want[s] | 0xFF000000u);
        }
    EXPECT_EQ(mismatches[0], 0) << "screen copy";
    EXPECT_EQ(mismatches[1], 0) << "black silhouette";
    EXPECT_EQ(mismatches[2], 0) << "coloured map";
    EXPECT_TRUE(frm.Image1->isVisible());

    // The effect plays once.
    frm.FormActivate();
    EXPECT_EQ(rec.stages.size(), 3u);
    EXPECT_EQ(desktop.requests().size(), 1);
}

TEST(Splash, WithoutAScreenCopyTheWindowIsTranslucentOutsideTheMap) {
    platform::screen::FakeDesktop noCopies{QImage()};
    TfrmAbertura frm;
    frm.firstPauseMs = frm.lastPauseMs = 0;
    EXPECT_TRUE(frm.translucent());
    EXPECT_TRUE(frm.testAttribute(Qt::WA_TranslucentBackground));
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    frm.FormActivate();
    const QImage pic = QImage(QStringLiteral(":/abertura.png")).convertToFormat(QImage::Format_RGB32);
    const QImage shown = frm.Image1->picture();
    int wrong = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const QRgb p = pic.pixel(x, y), s = shown.pixel(x, y);
            wrong += isBlack(p) ? qAlpha(s) != 0 : s != (p | 0xFF000000u);
        }
    EXPECT_EQ(wrong, 0);
}

TEST(ScreenCopy, PartsOutsideTheDesktopAreBlack) {
    platform::screen::FakeDesktop desktop(syntheticDesktop({100, 80}));
    const QImage c = platform::screen::copy(QRect(-10, 70, 30, 20));
    ASSERT_EQ(c.size(), QSize(30, 20));
    EXPECT_EQ(c.pixel(0, 0), qRgb(0, 0, 0));        // left of the desktop
    EXPECT_EQ(c.pixel(10, 9), desktopPixel(0, 79)); // its bottom-left corner
    EXPECT_EQ(c.pixel(29, 0), desktopPixel(19, 70));
    EXPECT_EQ(c.pixel(15, 10), qRgb(0, 0, 0)); // below it
}

// Only an X11 desktop of its own hands out the screen's pixels: not Wayland, and
// not the X11 server of a Wayland session, whose screen shows none of its windows.
TEST(ScreenCopy, OnlyAnX11SessionGivesCopies) {
    const struct {
        const char* platform;
        bool waylandSession;
        bool copies;
    } cases[] = {
        {"xcb", false, true},         {"xcb", true, false},      {"wayland", true, false},
        {"wayland-egl", true, false}, {"wayland", false, false}, {"offscreen", false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::screen::copiesOnPlatform(QString::fromLatin1(c.platform), c.waylandSession),
                  c.copies)
            << c.platform << " wayland session " << c.waylandSession;
}

} // namespace
