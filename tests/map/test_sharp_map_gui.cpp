// The map drawn at the resolution it is shown at: its pictures have the map's
// size in device pixels, and picks, the Distrito Federal, the flash, regions and
// clearing work on them. The test command runs this program twice: on a screen
// at 100 % and with QT_SCALE_FACTOR=2.
#include <QApplication>
#include <gtest/gtest.h>

#include "assets/Pictures.h"
#include "map/KeyMapView.h"
#include "tests/map/MapFixture.h"

using maptest::Screen;
using namespace map::unitmap;

namespace {

// The ratio the run asks for: 1, or what QT_SCALE_FACTOR says.
double askedRatio() {
    const QByteArray f = qgetenv("QT_SCALE_FACTOR");
    return f.isEmpty() ? 1.0 : f.toDouble();
}

int countOf(const QImage& img, QRgb colour) {
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            n += (rgb.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u);
    return n;
}

class SharpMap : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_DOUBLE_EQ(s.frm->devicePixelRatioF(), askedRatio());
        s.frm->setGeometry(0, 0, 1400, 1100); // room for the enlarged map's every unit
        s.frm->sizeStep(GetParam());
        ASSERT_EQ(s.frm->sizeSteps(), GetParam());
    }
    int ratio() const { return int(askedRatio()); }
    // At step 0 on a screen at 100 % the built-in key map is used as it is.
    bool builtIn() const { return GetParam() == 0 && ratio() == 1; }
    testsupport::LocaleGuard locale{testsupport::ptBR()};
    // Every unit 1 000 people, 10 km², R$ 1 000 000, so sums are easy to work out.
    Screen s{"update ESTADO set populacao=1000, area=10, pib=1000000;"};
};

TEST_P(SharpMap, ThePicturesHaveTheMapsSizeInDevicePixels) {
    const int n = GetParam();
    const QSize logical(633 + 17 * n, 600 + 16 * n), device = logical * ratio();
    EXPECT_EQ(s.frm->imgMapa1->size(), logical);
    EXPECT_EQ(s.frm->displayedMap().size(), device);
    EXPECT_EQ(s.frm->displayedMap().devicePixelRatio(), ratio());
    const QImage key = s.frm->imgMapa2->picture().convertToFormat(QImage::Format_RGB32);
    if (builtIn()) {
        EXPECT_EQ(key, assets::pictures::keyMap().convertToFormat(QImage::Format_RGB32));
        return;
    }
    EXPECT_EQ(key, drawnView(device, s.frm->unitTable()).keymap.convertToFormat(QImage::Format_RGB32));
    // Border lines one device pixel wide: a 2 x 2 block of the border colour only
    // where lines meet, outside the Distrito Federal's square; in a stretched
    // picture at 200 % every border pixel lies in one.
    const QImage& shown = s.frm->displayedMap();
    const QRect df = s.frm->keyMapView().df;
    const auto isBorder = [&](int x, int y) { return (shown.pixel(x, y) | 0xFF000000u) == kBorder; };
    int borders = 0, blocks = 0;
    for (int y = 0; y + 1 < shown.height(); ++y)
        for (int x = 0; x + 1 < shown.width(); ++x) {
            if (!isBorder(x, y) || df.adjusted(-1, -1, 0, 0).contains(x, y)) continue;
            ++borders;
            blocks += isBorder(x + 1, y) && isBorder(x, y + 1) && isBorder(x + 1, y + 1);
        }
    EXPECT_GT(borders, 2 * (shown.width() + shown.height()));
    EXPECT_LT(blocks * 200, borders) << blocks << " blocks among " << borders << " border pixels";
}

TEST_P(SharpMap, EveryUnitIsPickedAtItsPointAndTheDistritoFederalOnItsSquare) {
    for (int slot = 1; slot < kDistritoFederal; ++slot) {
        s.frm->selectionReset();
        s.hover(s.ref(slot));
        EXPECT_EQ(s.frm->highlightedUnit(), slot) << slot;
    }
    if (builtIn()) return; // its 3 x 3 square: the table test of the map covers it
    // Every whole position over the square picks the Distrito Federal.
    const QRect df = s.frm->keyMapView().df;
    EXPECT_GE(df.width(), 7);
    int positions = 0;
    for (int y = 0; y * ratio() <= df.bottom(); ++y)
        for (int x = 0; x * ratio() <= df.right(); ++x) {
            if (!df.contains(x * ratio(), y * ratio())) continue;
            ++positions;
            s.frm->selectionReset();
            QTest::mouseMove(s.frm->imgMapa1, {x, y});
            EXPECT_EQ(s.frm->highlightedUnit(), kDistritoFederal) << x << "," << y;
        }
    EXPECT_GE(positions, 9);
    // Two device pixels left of the square: Goiás.
    s.frm->selectionReset();
    s.hover(df.topLeft() + QPoint(-2 * ratio(), df.height() / 2));
    EXPECT_EQ(s.frm->highlightedUnit(), 10);
}

TEST_P(SharpMap, TheFlashShowsHatchedColourThenHatchedWhiteThenSolid) {
    maptest::expectFlash(s, 21);
}

TEST_P(SharpMap, ARegionFillsItsUnitsAndADoubleClickClearsThem) {
    const QImage base = s.frm->displayedMap().copy();
    const KeyMapView& v = s.frm->keyMapView();
    const UnitTable& t = s.frm->unitTable();
    QTest::mouseMove(s.frm->pnlRegiao[4], {5, 5}); // Sudeste: MG, SP, ES, RJ
    ASSERT_EQ(s.frm->highlightedRegion(), 4);
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 4");
    // Every pixel of the four units in the region's colour but those under the capital markers.
    int unitPixels = 0;
    for (const int slot : {20, 21, 22, 23})
        unitPixels += countOf(v.keymap, t.key[slot]);
    const int markers = 4 * v.marker.width() * v.marker.height();
    EXPECT_EQ(countOf(s.frm->displayedMap(), regionColour(4)), unitPixels - markers);
    QTest::mouseDClick(s.frm->imgMapa1, Qt::LeftButton, {}, s.displayedPoint(s.ref(1)));
    EXPECT_EQ(s.frm->highlightedRegion(), 0);
    EXPECT_EQ(s.frm->displayedMap(), base);
}

// Sum mode: São Paulo, Minas Gerais and the Distrito Federal picked on the
// drawn map add up to 3 000 people, 30 km², R$ 3.000 mil.
TEST_P(SharpMap, InSumModeThePickedUnitsAddUp) {
    QTest::keyClick(s.frm.get(), Qt::Key_1);
    ASSERT_TRUE(s.frm->sumMode());
    for (const int slot : {21, 20, kDistritoFederal})
        s.pickSlot(slot);
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 3");
    EXPECT_EQ(s.frm->lblp->text(), "3.000");
    EXPECT_EQ(s.frm->lbla->text(), "30");
    EXPECT_EQ(s.frm->lblPi->text(), "3.000,00");
}

INSTANTIATE_TEST_SUITE_P(Steps, SharpMap, ::testing::Values(0, 20),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "Step" + std::to_string(i.param);
                         });

// The smallest maps the layout allows: every unit picked in turn fills its own
// pixels beyond its capital marker, and L gives back the fresh map pixel for pixel
// (a marker painted over a border or the sea would stay behind).
class SmallestMap : public SharpMap {};

int differing(const QImage& a, const QImage& b, QPoint& first) {
    const QImage ra = a.convertToFormat(QImage::Format_RGB32), rb = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < ra.height(); ++y)
        for (int x = 0; x < ra.width(); ++x)
            if (ra.pixel(x, y) != rb.pixel(x, y) && n++ == 0) first = {x, y};
    return n;
}

TEST_P(SmallestMap, PickingEveryUnitThenLGivesBackTheFreshMap) {
    const QImage fresh = s.frm->displayedMap().copy();
    const QSize marker = s.frm->keyMapView().marker;
    for (int slot = 1; slot <= kDistritoFederal; ++slot) {
        s.hover(s.ref(slot));
        ASSERT_EQ(s.frm->highlightedUnit(), slot) << "at " << s.ref(slot).x() << ", " << s.ref(slot).y();
        if (slot == kDistritoFederal) continue; // its square is not filled
        QPoint first;
        EXPECT_GT(differing(fresh, s.frm->displayedMap(), first), marker.width() * marker.height())
            << "the pick of " << slot << " changed no more than its marker";
    }
    QTest::keyClick(s.frm.get(), Qt::Key_L);
    ASSERT_EQ(s.frm->highlightedUnit(), 0);
    QPoint first;
    EXPECT_EQ(differing(fresh, s.frm->displayedMap(), first), 0)
        << "pixels differ from the fresh map, first at " << first.x() << ", " << first.y();
}

INSTANTIATE_TEST_SUITE_P(Steps, SmallestMap, ::testing::Values(-31, -30, -29, -28, -27, -26),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "StepMinus" + std::to_string(-i.param);
                         });

} // namespace
