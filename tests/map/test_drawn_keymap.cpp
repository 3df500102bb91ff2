// The key map at the size the map is shown at, in device pixels: every size keeps
// the rules picking and filling rely on (KeyMapRules.h checks them with its own
// tables and fills), a large drawn map is the built-in one scaled up, and the
// drawing is deterministic. Planted faults show that the checks can fail.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "assets/Pictures.h"
#include "map/KeyMapView.h"
#include "map/UnitTable.h"
#include "tests/map/KeyMapRules.h"

// Failure messages show points, sizes and rectangles in words.
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << " x " << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

namespace {

using keymaprules::check;
using keymaprules::kBuiltInH;
using keymaprules::kBuiltInW;
using keymaprules::kLine;
using keymaprules::kRefs;
using keymaprules::kRules;
using keymaprules::kSea;
using keymaprules::Picture;
using keymaprules::Report;
using keymaprules::Square;
using keymaprules::where;
using map::unitmap::KeyMapView;
using map::unitmap::UnitTable;

const UnitTable& table() {
    static const UnitTable t = UnitTable::build(assets::pictures::keyMap());
    return t;
}

const KeyMapView& builtIn() {
    static const KeyMapView v = map::unitmap::builtInView(assets::pictures::keyMap(), table());
    return v;
}

const Picture& builtInPicture() {
    static const Picture p(builtIn().keymap);
    return p;
}

// A map shown at size step n on a screen of device pixel ratio r.
QSize sizeAt(int steps, int ratio) {
    return {(633 + 17 * steps) * ratio, (600 + 16 * steps) * ratio};
}

// Each drawn size drawn once for the whole program.
const KeyMapView& drawnAt(QSize size) {
    static std::map<std::pair<int, int>, KeyMapView> views;
    const std::pair<int, int> key(size.width(), size.height());
    auto it = views.find(key);
    if (it == views.end()) it = views.emplace(key, map::unitmap::drawnView(size, table())).first;
    return it->second;
}

std::string stepName(int steps, int ratio) {
    return std::string("Step") + (steps < 0 ? "Minus" : "") + std::to_string(std::abs(steps)) + "Ratio" +
           std::to_string(ratio);
}

// --- every rule at every size

struct SizeCase {
    int steps;
    int ratio;
    bool drawn; // false: the built-in key map
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    const QSize size = sizeAt(c.steps, c.ratio);
    *os << (c.drawn ? "drawn" : "built-in") << " at step " << c.steps << ", ratio " << c.ratio << " ("
        << size.width() << " x " << size.height() << ")";
}

class KeyMapRulesAt : public ::testing::TestWithParam<SizeCase> {};

TEST_P(KeyMapRulesAt, EveryRuleHolds) {
    const SizeCase c = GetParam();
    const QSize size = sizeAt(c.steps, c.ratio);
    const KeyMapView& v = c.drawn ? drawnAt(size) : builtIn();
    ASSERT_EQ(v.size(), size);
    const Report r = check(v, table(), c.drawn ? Square::Drawn : Square::BuiltIn);
    for (int rule = 1; rule <= kRules; ++rule)
        EXPECT_EQ(r.count(rule), 0) << r.describe(rule);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, KeyMapRulesAt, ::testing::Values(
    SizeCase{  0, 1, false},
    SizeCase{-10, 1, true},
    SizeCase{  0, 1, true},  // drawn at the built-in size itself
    SizeCase{ 10, 1, true},
    SizeCase{ 40, 1, true},
    SizeCase{  0, 2, true},
    SizeCase{ 20, 2, true}),
    [](const auto& info) {
        return (info.param.drawn ? "Drawn" : "BuiltIn") + stepName(info.param.steps, info.param.ratio);
    });
// clang-format on

// --- every size the layout allows, on screens at the usual scales

// The map's size in device pixels at size step n on a screen at `percent` %, rounded as the screen rounds it.
QSize sizeAtPercent(int steps, int percent) {
    return {int(std::lround((633 + 17 * steps) * percent / 100.0)),
            int(std::lround((600 + 16 * steps) * percent / 100.0))};
}

struct SweepCase {
    int steps;
    int percent;
};

void PrintTo(const SweepCase& c, std::ostream* os) {
    const QSize size = sizeAtPercent(c.steps, c.percent);
    *os << "step " << c.steps << " at " << c.percent << " % (" << size.width() << " x " << size.height()
        << ")";
}

// Every size step in the sweep; under the sanitizers (the test command's build),
// some ten times slower, every third one and each scale's last: the same drawing
// code at every scale, its memory read through at sizes of every kind. A build of
// your own without them checks every size.
#ifdef VELUMA_SANITIZED
constexpr int kSweepStride = 3;
#else
constexpr int kSweepStride = 1;
#endif

// From the smallest map the layout allows (-31 steps) up to a map of about 1500
// to 2000 device pixels across at each scale.
std::vector<SweepCase> sweepCases() {
    struct Range {
        int percent, toStep;
    };
    std::vector<SweepCase> cases;
    for (const Range r : {Range{100, 70}, Range{125, 30}, Range{150, 20}, Range{200, 10}, Range{300, 5}})
        for (int steps = -31; steps <= r.toStep; ++steps)
            if ((steps + 31) % kSweepStride == 0 || steps == r.toStep) cases.push_back({steps, r.percent});
    return cases;
}

// The narrowest map each lagoon of keymaprules::kLagoons shows on, and the least
// share of its area (scaled to the map) its lake holds there: the border line
// around a lake is drawn on the water, and on a small map it takes most of it.
constexpr std::array<int, 2> kLakeFromWidth{400, 650};
constexpr double kLeastShareOfTheArea = 0.25;

class EverySize : public ::testing::TestWithParam<SweepCase> {};

TEST_P(EverySize, EveryRuleHoldsAndTheLagoonsAreLakes) {
    const QSize size = sizeAtPercent(GetParam().steps, GetParam().percent);
    // As the map screen has it: the built-in key map at its own size, drawn at any other.
    const bool drawn = size != QSize(kBuiltInW, kBuiltInH);
    const KeyMapView v = map::unitmap::viewFor(size, assets::pictures::keyMap(), table());
    ASSERT_EQ(v.size(), size);
    const Picture p(v.keymap);
    const Report r = check(p, v, table(), drawn ? Square::Drawn : Square::BuiltIn);
    for (int rule = 1; rule <= kRules; ++rule)
        EXPECT_EQ(r.count(rule), 0) << r.describe(rule);
    if (!drawn) return; // the built-in map as it is: Lagoa dos Patos a bay
    const std::vector<keymaprules::EnclosedWater> water = keymaprules::enclosedWater(p);
    const double scale = double(size.width()) / kBuiltInW * size.height() / kBuiltInH;
    for (std::size_t l = 0; l < keymaprules::kLagoons.size(); ++l) {
        if (size.width() < kLakeFromWidth[l]) continue;
        const double area = keymaprules::kLagoons[l].area * scale;
        EXPECT_GE(keymaprules::lakePixels(water, int(l)), kLeastShareOfTheArea * area)
            << keymaprules::kLagoons[l].name << ": a lake of " << keymaprules::lakePixels(water, int(l))
            << " pixels where the lagoon covers " << area;
    }
}

INSTANTIATE_TEST_SUITE_P(Sweep, EverySize, ::testing::ValuesIn(sweepCases()), [](const auto& info) {
    return "At" + std::to_string(info.param.percent) + (info.param.steps < 0 ? "StepMinus" : "Step") +
           std::to_string(std::abs(info.param.steps));
});

TEST(BuiltInKeyMapView, HoldsTheHandMadePointsAndColours) {
    const KeyMapView& v = builtIn();
    ASSERT_EQ(v.size().width(), kBuiltInW);
    ASSERT_EQ(v.size().height(), kBuiltInH);
    for (int n = 1; n <= 28; ++n) {
        SCOPED_TRACE(kRefs[std::size_t(n)].code);
        if (n == keymaprules::kDf) continue;
        EXPECT_EQ(v.ref[std::size_t(n)], QPoint(kRefs[std::size_t(n)].x, kRefs[std::size_t(n)].y));
        EXPECT_EQ(table().key[std::size_t(n)] & 0xFFFFFF, kRefs[std::size_t(n)].colour);
    }
    // The Distrito Federal's point is the square's top-left corner in the table.
    EXPECT_EQ(v.df, QRect(401, 312, 3, 3));
    EXPECT_EQ(v.ref[keymaprules::kDf], QPoint(401, 312));
    EXPECT_EQ(v.marker, QSize(4, 4));
}

// --- a large drawn map is the built-in one scaled up

class DrawnFollowsBuiltIn : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(DrawnFollowsBuiltIn, UnitsLieWhereTheyLieOnTheBuiltInMap) {
    const QSize size = sizeAt(GetParam().first, GetParam().second);
    const Picture& b = builtInPicture();
    const Picture d(drawnAt(size).keymap);
    ASSERT_EQ(d.w, size.width());
    ASSERT_EQ(d.h, size.height());

    std::array<int, 27> interior{}, landing{}, builtInCount{}, drawnCount{}, outline{};
    for (int y = 0; y < b.h; ++y) {
        for (int x = 0; x < b.w; ++x) {
            const int c = b.classAt(x, y);
            if (c < 1 || c > 26) continue;
            ++builtInCount[std::size_t(c)];
            bool inner = x > 0 && y > 0 && x < b.w - 1 && y < b.h - 1;
            for (int dy = -1; dy <= 1 && inner; ++dy)
                for (int dx = -1; dx <= 1 && inner; ++dx)
                    inner = b.classAt(x + dx, y + dy) == c;
            if (!inner) continue;
            ++interior[std::size_t(c)];
            // The pixel's centre scaled to the drawn map: floor((x + 0.5) * W / 633).
            const int sx = (2 * x + 1) * d.w / (2 * kBuiltInW);
            const int sy = (2 * y + 1) * d.h / (2 * kBuiltInH);
            if (d.classAt(sx, sy) == c) ++landing[std::size_t(c)];
        }
    }
    for (int y = 0; y < d.h; ++y)
        for (int x = 0; x < d.w; ++x)
            if (const int c = d.classAt(x, y); c >= 1 && c <= 26) ++drawnCount[std::size_t(c)];
    // Each unit's outline on the built-in map: the border pixels it has among their
    // 8 neighbours.
    for (int y = 0; y < b.h; ++y) {
        for (int x = 0; x < b.w; ++x) {
            if (b.classAt(x, y) != kLine) continue;
            std::array<bool, 27> beside{};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (b.inside(x + dx, y + dy))
                        if (const int c = b.classAt(x + dx, y + dy); c >= 1 && c <= 26)
                            beside[std::size_t(c)] = true;
            for (int s = 1; s <= 26; ++s)
                outline[std::size_t(s)] += beside[std::size_t(s)];
        }
    }

    const double area = double(d.w) * d.h / (double(kBuiltInW) * kBuiltInH);
    const double scale = std::sqrt(area);
    for (int s = 1; s <= 26; ++s) {
        const std::size_t i = std::size_t(s);
        const char* unit = kRefs[i].code;
        ASSERT_GT(interior[i], 0) << unit << " has no interior on the built-in map";
        EXPECT_GE(landing[i], 0.97 * interior[i])
            << unit << ": " << landing[i] << " of " << interior[i] << " interior pixels of the built-in map ("
            << 100.0 * landing[i] / interior[i] << "%) land on its colour in the drawn map";
        // Border lines stay one pixel wide at any size, so a unit's count does not
        // grow with the area alone: a unit of true area A and outline length L
        // (border lines run along the outline) counts about A - L/2 pixels, and
        // A k^2 - L k / 2 when its sides are k times as long. Taking L from the
        // built-in map's outline, the drawn count follows from the built-in one.
        // Small units, mostly outline, are not compared.
        if (builtInCount[i] > 2000) {
            const double half = outline[i] / 2.0;
            const double want = (builtInCount[i] + half) * area - half * scale;
            EXPECT_NEAR(drawnCount[i], want, 0.04 * want)
                << unit << ": " << drawnCount[i] << " pixels drawn, want " << want << " (" << builtInCount[i]
                << " built-in with an outline of " << outline[i] << ", area ratio " << area << "; "
                << 100.0 * (drawnCount[i] - want) / want << "%, by the area ratio alone "
                << 100.0 * (drawnCount[i] - builtInCount[i] * area) / (builtInCount[i] * area) << "%)";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DrawnFollowsBuiltIn, ::testing::Values(std::pair(40, 1), std::pair(0, 2)),
                         [](const auto& info) { return stepName(info.param.first, info.param.second); });

// --- deterministic, and exactly the asked size

int differingPixels(const QImage& a, const QImage& b, QPoint& first) {
    const Picture pa(a), pb(b);
    int n = 0;
    for (int y = 0; y < pa.h; ++y)
        for (int x = 0; x < pa.w; ++x)
            if (pa.rgb[pa.at(x, y)] != pb.rgb[pb.at(x, y)] && n++ == 0) first = {x, y};
    return n;
}

TEST(DrawnKeyMap, TheSameSizeGivesTheSamePicture) {
    const QSize size(700, 663);
    const KeyMapView a = map::unitmap::drawnView(size, table());
    const KeyMapView b = map::unitmap::drawnView(size, table());
    ASSERT_EQ(a.size(), b.size());
    QPoint first;
    const int differ = differingPixels(a.keymap, b.keymap, first);
    EXPECT_EQ(differ, 0) << "pixels differ between two drawings, first at " << where(first);
    EXPECT_TRUE(a.ref == b.ref);
    EXPECT_EQ(a.df, b.df);
    EXPECT_EQ(a.marker, b.marker);
}

TEST(DrawnKeyMap, HasExactlyTheAskedSizeOneBytePerPixel) {
    for (const QSize size : {QSize(64, 64), QSize(463, 440), QSize(634, 600), QSize(633, 601),
                             QSize(900, 500), QSize(500, 900)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        const KeyMapView v = map::unitmap::drawnView(size, table());
        EXPECT_EQ(v.keymap.width(), size.width());
        EXPECT_EQ(v.keymap.height(), size.height());
        EXPECT_EQ(v.keymap.format(), QImage::Format_Indexed8);
    }
}

// --- the checks themselves catch planted faults in the built-in map

struct Planted {
    KeyMapView view;
    UnitTable table;
    std::string mention; // what a fault report of the rule must name
    Square square = Square::BuiltIn;
};

// The built-in view with a picture that takes any colour.
Planted editable() {
    Planted p{builtIn(), table(), {}};
    p.view.keymap = p.view.keymap.convertToFormat(QImage::Format_RGB32);
    return p;
}

void paint(Planted& p, int x, int y, QRgb c) {
    p.view.keymap.setPixel(x, y, 0xFF000000u | c);
}

// The first border pixel (in reading order) with `left` on its left and `right` on
// its right, each a slot (any: -1) or kSea.
QPoint borderBetween(int left, int right) {
    const Picture& b = builtInPicture();
    for (int y = 0; y < b.h; ++y) {
        for (int x = 1; x + 1 < b.w; ++x) {
            const int l = b.classAt(x - 1, y), r = b.classAt(x + 1, y);
            const auto fits = [](int c, int want) { return want == -1 ? c >= 1 && c <= 26 : c == want; };
            if (b.classAt(x, y) == kLine && fits(l, left) && fits(r, right) && l != r) return {x, y};
        }
    }
    ADD_FAILURE() << "no such border pixel on the built-in map";
    return {0, 0};
}

// The built-in view with the Distrito Federal drawn as a drawn map draws it: a
// solid square of `side` pixels around the built-in square's centre.
Planted solidSquare(int side = 7) {
    Planted p = editable();
    p.square = Square::Drawn;
    p.view.df = QRect(402 - (side - 1) / 2, 313 - (side - 1) / 2, side, side);
    p.view.ref[keymaprules::kDf] = QPoint(402, 313);
    for (int y = p.view.df.top(); y <= p.view.df.bottom(); ++y)
        for (int x = p.view.df.left(); x <= p.view.df.right(); ++x)
            paint(p, x, y, keymaprules::kBorderColour);
    return p;
}

Planted borderBetweenUnitsPainted() {
    Planted p = editable();
    const QPoint at = borderBetween(-1, -1);
    paint(p, at.x(), at.y(), builtInPicture().rgb[builtInPicture().at(at.x() - 1, at.y())]);
    p.mention = where(at);
    return p;
}

Planted coastOpened() {
    Planted p = editable();
    const QPoint at = borderBetween(-1, kSea);
    paint(p, at.x(), at.y(), 0);
    p.mention = where(at) + " black";
    return p;
}

Planted strayColourInMatoGrosso() {
    Planted p = editable();
    const Picture& b = builtInPicture();
    const QPoint at = QPoint(kRefs[8].x, kRefs[8].y) + QPoint(12, 12);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_EQ(b.classAt(at.x() + dx, at.y() + dy), 8) << "pick another pixel inside MT";
    paint(p, at.x(), at.y(), 0x010203);
    p.mention = where(at) + " has the colour #010203";
    return p;
}

Planted looseBorderDotInTheSea() {
    Planted p = editable();
    for (int y = 0; y <= 6; ++y)
        for (int x = 0; x <= 6; ++x)
            EXPECT_EQ(builtInPicture().classAt(x, y), kSea) << "pick another corner";
    paint(p, 3, 3, keymaprules::kBorderColour);
    p.mention = "loose border pixel at (3, 3)";
    return p;
}

Planted saoPauloMarkerOnItsBorder() {
    Planted p = editable();
    const Picture& b = builtInPicture();
    QPoint at(kRefs[21].x, kRefs[21].y);
    while (b.classAt(at.x() + 1, at.y()) == 21)
        at.rx() += 1;
    p.view.ref[21] = at - QPoint(2, 0); // still in São Paulo, the marker's right half on the border
    p.mention = "point 21 (SP): the marker at " + where(p.view.ref[21]) + " covers";
    return p;
}

Planted markerTooSmall() {
    Planted p = editable();
    p.view.marker = QSize(3, 3);
    p.mention = "marker 3 x 3";
    return p;
}

// The smallest map the layout allows, its marker made a single pixel.
Planted markerOfOnePixelOnTheSmallestMap() {
    Planted p{drawnAt(sizeAt(-31, 1)), table(), "marker 1 x 1", Square::Drawn};
    p.view.marker = QSize(1, 1);
    return p;
}

Planted marajoPointOnTheMainland() {
    Planted p = editable();
    p.view.ref[28] = p.view.ref[5];
    p.mention =
        "point 28 (PA (Marajó)) at " + where(p.view.ref[5]) + " lies in the region filled from point 5";
    return p;
}

Planted minasGeraisCutInTwo() {
    Planted p = editable();
    const Picture& b = builtInPicture();
    const int y = kRefs[20].y + 12;
    for (int x = 0; x < b.w; ++x)
        if (b.classAt(x, y) == 20) paint(p, x, y, keymaprules::kBorderColour);
    p.mention = "MG: ";
    return p;
}

Planted distritoFederalCentreFilled() {
    Planted p = editable();
    paint(p, 402, 313, keymaprules::kBorderColour);
    p.mention = "(402, 313) in the square holds border, want GO";
    return p;
}

Planted solidSquareHollow() {
    Planted p = solidSquare();
    paint(p, 402, 313, kRefs[10].colour);
    p.mention = "(402, 313) in the square holds GO, want border";
    return p;
}

Planted solidSquareOfEvenSide() {
    Planted p = solidSquare(8);
    p.mention = "the side must be odd and at least 7";
    return p;
}

Planted acreKeyColourWrongInTheTable() {
    Planted p = editable();
    p.table.key[3] = qRgb(0, 0, 99);
    p.mention = "on AC, want 3";
    return p;
}

Planted speckRingedByBorderInMatoGrosso() {
    Planted p = editable();
    const Picture& b = builtInPicture();
    const QPoint at = QPoint(kRefs[8].x, kRefs[8].y) + QPoint(12, 12);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            EXPECT_EQ(b.classAt(at.x() + dx, at.y() + dy), 8) << "pick another pixel inside MT";
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            paint(p, at.x() + dx, at.y() + dy, keymaprules::kBorderColour);
    paint(p, at.x(), at.y(), 0);
    p.mention = "enclosed background of 1 pixel(s) at " + where(at) + ", at no lagoon";
    return p;
}

// Lagoa Mirim on the built-in map: black at x 333..336 of row 568, 8 pixels above, 6 below.
Planted lagoaMirimCutInTwo() {
    Planted p = editable();
    for (int x = 333; x <= 336; ++x) {
        EXPECT_EQ(builtInPicture().classAt(x, 568), kSea) << x;
        paint(p, x, 568, keymaprules::kBorderColour);
    }
    p.mention = "Lagoa Mirim in 2 pieces";
    return p;
}

// The whole box of Lagoa Mirim made water, 9 x 12 pixels inside a border line.
Planted lagoaMirimLargerThanItIs() {
    Planted p = editable();
    for (int y = 560; y <= 573; ++y)
        for (int x = 330; x <= 340; ++x)
            paint(p, x, y, y == 560 || y == 573 || x == 330 || x == 340 ? keymaprules::kBorderColour : 0);
    p.mention = "Lagoa Mirim: 108 pixels of water, more than its";
    return p;
}

struct Fault {
    const char* name;
    int rule; // the rule that must report it
    Planted (*plant)();
};

void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.name << " (rule " << keymaprules::ruleName(f.rule) << ")";
}

class PlantedFault : public ::testing::TestWithParam<Fault> {};

TEST(PlantedFaults, TheUntouchedCopiesPass) {
    for (const Planted& p : {editable(), solidSquare()}) {
        const Report r = check(p.view, p.table, p.square);
        EXPECT_EQ(r.total(), 0) << r.describe();
    }
}

TEST_P(PlantedFault, IsReportedByItsRuleAndNamesThePlace) {
    const Fault f = GetParam();
    const Planted p = f.plant();
    const Report r = check(p.view, p.table, p.square);
    EXPECT_GT(r.count(f.rule), 0) << "rule " << keymaprules::ruleName(f.rule) << " misses it; the report:\n"
                                  << r.describe();
    const auto& shown = r.shown(f.rule);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [&](const std::string& s) { return s.find(p.mention) != std::string::npos; }))
        << "no fault names \"" << p.mention << "\"; the report:\n"
        << r.describe();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faults, PlantedFault, ::testing::Values(
    Fault{"StrayColourInAUnit",            1, strayColourInMatoGrosso},
    Fault{"BorderPixelInAUnitsColour",     2, borderBetweenUnitsPainted},
    Fault{"CoastPixelBlack",               2, coastOpened},
    Fault{"BorderDotInTheSea",             3, looseBorderDotInTheSea},
    Fault{"MarkerMovedOntoABorder",        4, saoPauloMarkerOnItsBorder},
    Fault{"MarkerSmallerThan4x4",          4, markerTooSmall},
    Fault{"MarkerBelow2x2OnTheSmallestMap", 4, markerOfOnePixelOnTheSmallestMap},
    Fault{"MarajoPointOnParasMainland",    5, marajoPointOnTheMainland},
    Fault{"UnitCutInTwoByABorderLine",     5, minasGeraisCutInTwo},
    Fault{"DistritoFederalCentreBorder",   6, distritoFederalCentreFilled},
    Fault{"DrawnSquareHollow",             6, solidSquareHollow},
    Fault{"DrawnSquareOfEvenSide",         6, solidSquareOfEvenSide},
    Fault{"KeyColourNotInTheTable",        7, acreKeyColourWrongInTheTable},
    Fault{"SpeckRingedByBorder",           8, speckRingedByBorderInMatoGrosso},
    Fault{"LagoonInTwoPieces",             8, lagoaMirimCutInTwo},
    Fault{"LagoonLargerThanItIs",          8, lagoaMirimLargerThanItIs}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
