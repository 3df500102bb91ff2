// Pointing and clicking on the map through the real widgets: hit test, flash
// highlight, regions, sum mode and the selection reset.
#include <QApplication>
#include <QFrame>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

#include "assets/Pictures.h"
#include "map/KeyMapView.h"
#include "map/UnitTable.h"
#include "storage/Numbers.h"
#include "tests/map/MapFixture.h"

using maptest::Screen;
using namespace map::unitmap;

namespace {

// Every pixel of the key map that holds the colour of `slot`.
std::vector<QPoint> pixelsOf(const QImage& keymap, QRgb key) {
    std::vector<QPoint> out;
    for (int y = 0; y < keymap.height(); ++y)
        for (int x = 0; x < keymap.width(); ++x)
            if ((keymap.pixel(x, y) | 0xFF000000u) == key) out.emplace_back(x, y);
    return out;
}

QPoint firstPixel(const QImage& img, QRgb colour) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) | 0xFF000000u) == colour) return {x, y};
    return {-1, -1};
}

TEST(MapPick, HoveringEveryUnitPicksItsSlotAndFlashesItInTheRegionColour) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    Screen s;
    const UnitTable& t = s.frm->unitTable();
    for (int slot = 1; slot <= kSlots; ++slot) {
        s.hover(t.ref[slot]);
        EXPECT_EQ(s.frm->highlightedUnit(), slot) << slot;
        EXPECT_TRUE(s.frm->pnlDados2->isVisible()) << slot;
        EXPECT_TRUE(s.frm->lblEstad->text().contains('-')) << slot;
        if (slot != kDistritoFederal) {
            // The capital marker: a white ring around a black centre at the reference point.
            EXPECT_EQ(s.shown(t.ref[slot] + QPoint(1, 0)), qRgb(255, 255, 255)) << slot;
            EXPECT_EQ(s.shown(t.ref[slot] + QPoint(1, 1)), qRgb(0, 0, 0)) << slot;
        }
        EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 1");
    }
}

// The displayed map starts from the key map's own pixels; painting on it must
// never reach the key map the hit test reads, nor the next screen's key map.
TEST(MapPick, PaintingTheDisplayedMapLeavesTheKeyMapAsCommitted) {
    const QImage committed = QImage(QStringLiteral(":/keymap.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(committed.isNull());
    Screen s;
    const UnitTable& t = s.frm->unitTable();
    for (int slot = 1; slot <= kSlots; ++slot)
        s.hover(t.ref[slot]);
    EXPECT_EQ(s.frm->imgMapa2->picture().convertToFormat(QImage::Format_RGB32), committed);
    // One step up: the key map is drawn at 650 x 616 and painting leaves it as drawn.
    s.frm->sizeStep(1);
    const QImage drawn = map::unitmap::drawnView({650, 616}, t).keymap.convertToFormat(QImage::Format_RGB32);
    for (int slot = 1; slot <= kSlots; ++slot) {
        s.frm->selectionReset();
        s.hover(s.ref(slot));
        EXPECT_EQ(s.frm->highlightedUnit(), slot) << slot;
    }
    EXPECT_NE(s.frm->displayedMap().convertToFormat(QImage::Format_RGB32), drawn);
    EXPECT_EQ(s.frm->imgMapa2->picture().convertToFormat(QImage::Format_RGB32), drawn);
    // And back: the built-in key map, untouched.
    s.frm->sizeStep(-1);
    s.hover(t.ref[3]);
    EXPECT_EQ(s.frm->imgMapa2->picture().convertToFormat(QImage::Format_RGB32), committed);
    EXPECT_EQ(assets::pictures::keyMap().convertToFormat(QImage::Format_RGB32), committed);
}

TEST(MapPick, ClickModeIgnoresHoverAndClicksPickEveryUnitAfterASizeChange) {
    Screen s;
    QTest::keyClick(s.frm.get(), Qt::Key_2); // click mode
    ASSERT_TRUE(s.frm->clickMode());
    const UnitTable& t = s.frm->unitTable();
    s.hover(t.ref[21]);
    EXPECT_EQ(s.frm->highlightedUnit(), 0);
    s.frm->sizeStep(2);
    ASSERT_EQ(s.frm->imgMapa1->size(), QSize(667, 632));
    ASSERT_EQ(s.frm->displayedMap().size(), QSize(667, 632));
    for (int slot = 1; slot <= kSlots; ++slot) {
        s.click(s.ref(slot));
        EXPECT_EQ(s.frm->highlightedUnit(), slot) << slot;
    }
    // Every pixel of a unit, not only its reference point, picks it.
    s.frm->sizeStep(-2);
    for (const QPoint p : pixelsOf(s.frm->imgMapa2->picture(), t.key[23])) {
        s.frm->selectionReset();
        s.click(p);
        ASSERT_EQ(s.frm->highlightedUnit(), 23) << p.x() << "," << p.y();
    }
}

TEST(MapPick, BackgroundBorderAndTheDistritoFederalSquare) {
    Screen s("update ESTADO set nome='Distrito Federal' where codigo_estado=53;");
    const UnitTable& t = s.frm->unitTable();
    const QImage& key = s.frm->imgMapa2->picture();
    s.click({1, 1}); // (0, 0) would mean "the centre" to QTest
    EXPECT_EQ(s.frm->highlightedUnit(), 0);
    const QPoint border = firstPixel(key, kBorder);
    ASSERT_NE(border.x(), -1);
    s.click(border);
    EXPECT_EQ(s.frm->highlightedUnit(), 0);

    // Every pixel of the 3 x 3 square but its centre picks slot 27, which paints nothing.
    const QPoint df = t.ref[kDistritoFederal];
    for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx) {
            s.frm->selectionReset();
            const QImage before = s.frm->displayedMap();
            s.click(df + QPoint(dx, dy));
            const int want = (dx == 1 && dy == 1) ? 10 : kDistritoFederal;
            EXPECT_EQ(s.frm->highlightedUnit(), want) << dx << "," << dy;
            if (want == kDistritoFederal) {
                EXPECT_EQ(s.frm->displayedMap(), before);
                EXPECT_EQ(s.frm->lblEstad->text(), QStringLiteral("Distrito Federal-DF"));
            }
        }
}

TEST(MapPick, ParaFillsBothPiecesAndTheNextPickClearsThem) {
    Screen s;
    const UnitTable& t = s.frm->unitTable();
    s.pickSlot(kPara);
    EXPECT_EQ(s.shown(t.ref[kMarajo]), regionColour(1));
    EXPECT_EQ(s.shown(t.ref[kPara] + QPoint(5, 0)), regionColour(1));
    s.pickSlot(21);
    EXPECT_EQ(s.shown(t.ref[kMarajo]), t.baseColour);
    EXPECT_EQ(s.shown(t.ref[kPara] + QPoint(5, 0)), t.baseColour);
    EXPECT_EQ(s.shown(t.ref[21] + QPoint(5, 0)), regionColour(4));
}

TEST(MapPick, RegionPicksOutsideAndInsideSumMode) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    Screen s(maptest::kCensus);
    const UnitTable& t = s.frm->unitTable();
    // Hovering the Norte square picks region 1 once.
    QTest::mouseMove(s.frm->pnlRegiao[1], {5, 5});
    EXPECT_EQ(s.frm->highlightedRegion(), 1);
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 7");
    EXPECT_EQ(s.frm->lblp->text(), "17.354.884");
    EXPECT_TRUE(s.frm->lblEstad->text().isEmpty());
    EXPECT_FALSE(s.frm->pnlDados2->isVisible());
    for (int slot = 1; slot <= 7; ++slot)
        EXPECT_FALSE(s.frm->selected(slot));
    EXPECT_EQ(s.shown(t.ref[kMarajo]), regionColour(1));
    // Outside sum mode the running sums were zeroed: the next unit shows alone.
    s.pickSlot(21);
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 1");
    EXPECT_EQ(s.frm->highlightedRegion(), 0);
    EXPECT_EQ(s.shown(t.ref[1] + QPoint(5, 0)), t.baseColour);

    // Sum mode: São Paulo, then Sudeste adds only its three other units.
    QTest::keyClick(s.frm.get(), Qt::Key_1);
    ASSERT_TRUE(s.frm->sumMode());
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 0");
    s.pickSlot(21);
    QTest::mouseClick(s.frm->pnlRegiao[4], Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 4");
    // SP, MG, ES, RJ: the exact sum of the fixture's figures.
    EXPECT_EQ(s.frm->lblp->text(), "84.840.113");
    for (int slot : {20, 21, 22, 23})
        EXPECT_TRUE(s.frm->selected(slot));
    // A unit already in the sum only shows the panel.
    s.pickSlot(23);
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 4");
}

TEST(MapPick, SelectionResetByDoubleClickKeepsSumMode) {
    Screen s;
    QTest::keyClick(s.frm.get(), Qt::Key_1);
    s.pickSlot(3);
    s.pickSlot(4);
    ASSERT_EQ(s.frm->selectionCount(), 2);
    QTest::mouseDClick(s.frm->imgMapa1, Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(s.frm->sumMode());
    EXPECT_EQ(s.frm->selectionCount(), 0);
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 0");
    EXPECT_FALSE(s.frm->pnlDados2->isVisible());
    EXPECT_FALSE(s.frm->selected(3));
    EXPECT_EQ(s.shown(s.frm->unitTable().ref[3] + QPoint(5, 0)), s.frm->unitTable().baseColour);
    EXPECT_TRUE(s.frm->lblp->text().isEmpty());
}

TEST(MapPick, PartialModeStillHighlightsButReadsNothing) {
    Screen s({}, false);
    ASSERT_FALSE(s.frm->databaseAvailable());
    s.pickSlot(21);
    EXPECT_EQ(s.frm->highlightedUnit(), 21);
    EXPECT_EQ(s.shown(s.frm->unitTable().ref[21] + QPoint(5, 0)), regionColour(4));
    EXPECT_TRUE(s.frm->lblEstad->text().isEmpty());
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 0");
    EXPECT_TRUE(s.frm->lblp->text().isEmpty());
}

} // namespace

namespace {

TEST(MapPick, TitleClickAndDoubleClicksOnTheLegendAndTheWindowReset) {
    Screen s;
    struct Gesture {
        const char* name;
        std::function<void()> run;
    };
    const Gesture gestures[] = {
        {"title click",
         [&] {
             QTest::mouseClick(s.frm->imgTitulo, Qt::LeftButton, {}, {20, 10});
         }},
        {"legend double click",
         [&] {
             QTest::mouseDClick(s.frm->pnlRegioes, Qt::LeftButton, {}, {153, 50});
         }},
        {"window double click",
         [&] {
             QTest::mouseDClick(s.frm.get(), Qt::LeftButton, {}, {1200, 700});
         }},
    };
    for (const Gesture& g : gestures) {
        s.pickSlot(21);
        ASSERT_EQ(s.frm->highlightedUnit(), 21) << g.name;
        g.run();
        EXPECT_EQ(s.frm->highlightedUnit(), 0) << g.name;
        EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 0") << g.name;
    }
    // A double click on a legend label is the label's, not the legend's.
    s.pickSlot(21);
    QTest::mouseDClick(s.frm->lblRegiao[1], Qt::LeftButton, {}, {3, 3});
    EXPECT_EQ(s.frm->highlightedUnit(), 21);
}

} // namespace

namespace {

// Clicks and double clicks are the primary button's: the others pick and clear nothing.
TEST(MapPick, OnlyThePrimaryButtonClicks) {
    Screen s;
    TfrmMapa& f = *s.frm;
    QTest::keyClick(&f, Qt::Key_2); // click mode
    const QPoint sp = s.displayedPoint(f.unitTable().ref[21]);
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(f.imgMapa1, b, {}, sp);
        EXPECT_EQ(f.highlightedUnit(), 0) << b;
        QTest::mouseClick(f.pnlRegiao[2], b, {}, {5, 5});
        EXPECT_EQ(f.highlightedRegion(), 0) << b;
    }
    QTest::mouseClick(f.imgMapa1, Qt::LeftButton, {}, sp);
    ASSERT_EQ(f.highlightedUnit(), 21);
    QTest::mouseDClick(f.imgMapa1, Qt::RightButton, {}, {5, 5});
    QTest::mouseClick(f.imgTitulo, Qt::RightButton, {}, {20, 10});
    QTest::mouseDClick(&f, Qt::RightButton, {}, {1200, 700});
    EXPECT_EQ(f.highlightedUnit(), 21);
    QTest::mouseDClick(f.imgMapa1, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(f.highlightedUnit(), 0);
}

// The flash: the unit hatched in its region's colour, then hatched in white, then solid.
TEST(MapPick, TheFlashShowsHatchedColourThenHatchedWhiteThenSolid) {
    Screen s;
    maptest::expectFlash(s, 21);
}

} // namespace
