// Moving the map screen to a screen of another ratio draws the map anew for it.
// The test command runs this program on two offscreen screens side by side, at
// 100 % ("cem", left) and at 200 % ("duzentos", right): see two_screens.json.
#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "assets/Pictures.h"
#include "map/KeyMapView.h"
#include "tests/map/MapFixture.h"

using maptest::Screen;
using namespace map::unitmap;

namespace {

QScreen* screenNamed(const char* name) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name)) return s;
    return nullptr;
}

void moveTo(TfrmMapa& f, QScreen* screen) {
    f.move(screen->geometry().topLeft());
    QApplication::processEvents();
}

TEST(ScreenChange, TheMapIsDrawnAnewForTheRatioOfItsScreen) {
    QScreen* cem = screenNamed("cem");
    QScreen* duzentos = screenNamed("duzentos");
    ASSERT_TRUE(cem && duzentos) << "two_screens.json not in use";
    Screen s;
    TfrmMapa& f = *s.frm;
    moveTo(f, cem);
    ASSERT_EQ(f.devicePixelRatioF(), 1.0);
    const QImage builtIn = assets::pictures::keyMap().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(f.imgMapa2->picture().convertToFormat(QImage::Format_RGB32), builtIn);
    s.pickSlot(21);
    ASSERT_EQ(f.highlightedUnit(), 21);

    moveTo(f, duzentos);
    ASSERT_EQ(f.devicePixelRatioF(), 2.0);
    EXPECT_EQ(f.displayedMap().size(), QSize(1266, 1200));
    EXPECT_EQ(f.imgMapa2->picture().convertToFormat(QImage::Format_RGB32),
              drawnView({1266, 1200}, f.unitTable()).keymap.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(f.highlightedUnit(), 0) << "the selection starts again on the new map";
    s.pickSlot(21);
    EXPECT_EQ(f.highlightedUnit(), 21);

    moveTo(f, cem);
    EXPECT_EQ(f.displayedMap().size(), QSize(633, 600));
    EXPECT_EQ(f.imgMapa2->picture().convertToFormat(QImage::Format_RGB32), builtIn);
    s.pickSlot(3);
    EXPECT_EQ(f.highlightedUnit(), 3);
}

// A move within the same screen keeps what is picked.
TEST(ScreenChange, AMoveOnTheSameScreenKeepsTheSelection) {
    Screen s;
    TfrmMapa& f = *s.frm;
    moveTo(f, screenNamed("duzentos"));
    s.pickSlot(21);
    ASSERT_EQ(f.highlightedUnit(), 21);
    f.move(f.pos() + QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_EQ(f.highlightedUnit(), 21);
}

} // namespace
