// The key map picture assets/keymap.png: the map screen samples its key colours at
// the reference points and floods units bounded by the border colour, so the
// picture must keep every rule those operations rely on.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace {

// The picture's expected size in pixels; SetUp stops any test whose image differs, so fill and the
// scans can index kW by kH.
constexpr int kW = 633;
constexpr int kH = 600;
// The single colour that bounds every fill; the DF entry uses it as its colour.
constexpr std::uint32_t kBorder = 0xCAE8FF; // (202, 232, 255)
// Background: the test on pixel colours needs both corners to be this colour.
constexpr std::uint32_t kBlack = 0x000000;

// Packs channels as 0xRRGGBB, the layout of a QImage pixel once its alpha byte is masked off.
constexpr std::uint32_t rgb(int r, int g, int b) {
    return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

// n is the 1-based slot number, equal to the entry's position plus one; x and y are the reference
// point that refX and refY derive from baseX and baseY.
struct RefPoint {
    int n;
    const char* unit;
    int baseX, baseY;
    int x, y;
    std::uint32_t colour;
    double areaKm2; // official area, for the proportions of the drawing (0: none)
};

// The unit table: base coordinates, reference points and key colours.
const std::array<RefPoint, 28> kPoints{{
    {1, "AM", 110, 64, 211, 128, rgb(0, 1, 1), 1559168},
    {2, "RR", 104, 16, 201, 43, rgb(0, 0, 2), 223645},
    {3, "AC", 40, 128, 88, 240, rgb(0, 0, 3), 164174},
    {4, "RO", 88, 128, 173, 240, rgb(0, 0, 5), 237765},
    {5, "PA", 218, 58, 401, 117, rgb(0, 0, 4), 1245871},
    {6, "AP", 192, 40, 356, 85, rgb(0, 0, 6), 142471},
    {7, "TO", 224, 128, 412, 240, rgb(0, 0, 7), 277424},
    {8, "MT", 160, 176, 299, 325, rgb(0, 0, 26), 903207},
    {9, "MS", 160, 200, 299, 367, rgb(0, 0, 25), 357142},
    {10, "GO", 210, 180, 387, 332, rgb(0, 0, 24),
     340204 + 5760}, // the Distrito Federal's ground is drawn in Goiás
    {11, "MA", 252, 65, 461, 129, rgb(0, 0, 8), 329642},
    {12, "PI", 269, 90, 491, 173, rgb(0, 0, 9), 251756},
    {13, "CE", 304, 80, 553, 156, rgb(0, 0, 10), 148894},
    {14, "RN", 320, 91, 581, 175, rgb(0, 0, 11), 52810},
    {15, "PB", 328, 104, 595, 198, rgb(0, 0, 12), 56467},
    {16, "PE", 326, 117, 591, 221, rgb(0, 0, 13), 98068},
    {17, "AL", 321, 128, 582, 240, rgb(0, 0, 14), 27830},
    {18, "SE", 313, 135, 568, 253, rgb(0, 0, 15), 21939},
    {19, "BA", 295, 152, 537, 282, rgb(0, 0, 16), 564760},
    {20, "MG", 256, 200, 468, 367, rgb(0, 0, 17), 586514},
    {21, "SP", 224, 232, 412, 423, rgb(0, 0, 20), 248219},
    {22, "ES", 280, 208, 510, 381, rgb(0, 0, 18), 46074},
    {23, "RJ", 255, 230, 466, 420, rgb(0, 0, 19), 43750},
    {24, "PR", 212, 253, 391, 460, rgb(0, 0, 21), 199298},
    {25, "SC", 207, 271, 382, 492, rgb(0, 0, 22), 95731},
    {26, "RS", 191, 295, 354, 534, rgb(0, 0, 23), 281707},
    {27, "DF", 218, 169, 401, 312, kBorder, 0},
    {28, "PA (Marajó)", 206, 48, 380, 99, rgb(0, 0, 4), 0},
}};

// n runs from 1 to 28; slots 27 and 28 are the Distrito Federal and Pará's second piece.
const RefPoint& point(int n) {
    return kPoints[static_cast<std::size_t>(n - 1)];
}

// Nearest integer, halves to the even neighbour (the default rounding mode).
int scaled(int base, double num, double den) {
    // Example: refX(110) takes 110 / 360 * 273 = 83.42, rounded to 83, then adds 110 and 18 for
    // 211; refY(64) takes 48.61, rounded to 49, plus 64 and 15 for 128.
    return static_cast<int>(std::nearbyint(base / den * num));
}
int refX(int baseX) {
    return scaled(baseX, 273, 360) + baseX + 18;
}
int refY(int baseY) {
    return scaled(baseY, 259, 341) + baseY + 15;
}

using Region = std::vector<bool>;

class KeyMap : public ::testing::Test {
protected:
    // Runs before the suite's first test and reads the picture once into s_pixels; a failed load
    // leaves width and height 0 for SetUp to report.
    static void SetUpTestSuite() {
        const QImage image(QString::fromStdString(testsupport::sourcePath("assets/keymap.png")));
        s_loaded = !image.isNull();
        s_width = image.width();
        s_height = image.height();
        s_pixels.assign(static_cast<std::size_t>(s_width * s_height), 0);
        for (int y = 0; y < s_height; ++y)
            for (int x = 0; x < s_width; ++x)
                s_pixels[idx(x, y)] = image.pixel(x, y) & 0xFFFFFF;
    }

    // An ASSERT here ends the test before its body, so no test scans an image of the wrong size.
    void SetUp() override {
        ASSERT_TRUE(s_loaded) << "cannot load assets/keymap.png";
        ASSERT_EQ(s_width, kW);
        ASSERT_EQ(s_height, kH);
    }

    // Row-major: pixel (x, y) sits at y * width + x.
    static std::size_t idx(int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(s_width) + static_cast<std::size_t>(x);
    }
    static std::uint32_t at(int x, int y) { return s_pixels[idx(x, y)]; }

    // What a fill at (x, y) bounded by the border colour reaches (4-connected).
    static Region fill(int x, int y) {
        // A start on the border colour returns this empty region at once.
        Region reached(static_cast<std::size_t>(kW * kH), false);
        if (at(x, y) == kBorder) return reached;
        std::deque<std::pair<int, int>> queue{{x, y}};
        // Pixels are marked when queued, not when taken, so none is queued twice.
        reached[idx(x, y)] = true;
        while (!queue.empty()) {
            const auto [cx, cy] = queue.front();
            queue.pop_front();
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = cx + dx, ny = cy + dy;
                // Only the border colour stops the fill; black and other key colours are crossed,
                // which is how a leaking border would show up in the tests below.
                if (nx < 0 || ny < 0 || nx >= kW || ny >= kH || reached[idx(nx, ny)] || at(nx, ny) == kBorder)
                    continue;
                reached[idx(nx, ny)] = true;
                queue.emplace_back(nx, ny);
            }
        }
        return reached;
    }

    static int count(const Region& r) { return static_cast<int>(std::count(r.begin(), r.end(), true)); }

    // Only slots 1 to 26: slot 27 is the border colour and slot 28 repeats Pará's.
    static bool isKeyColour(std::uint32_t c) {
        for (int n = 1; n <= 26; ++n)
            if (point(n).colour == c) return true;
        return false;
    }

    static inline bool s_loaded = false;
    static inline int s_width = 0;
    static inline int s_height = 0;
    static inline std::vector<std::uint32_t> s_pixels;
};

TEST(KeyMapReferencePoints, BaseCoordinatesScaleToTheTablesPoints) {
    // Two worked cases first, then every table entry, so a change to the scaling or to a
    // coordinate fails here before any pixel test.
    EXPECT_EQ(refX(206), 380);
    EXPECT_EQ(refY(48), 99);
    EXPECT_EQ(refX(110), 211);
    EXPECT_EQ(refY(64), 128);
    for (const RefPoint& p : kPoints) {
        SCOPED_TRACE(p.unit);
        EXPECT_EQ(refX(p.baseX), p.x);
        EXPECT_EQ(refY(p.baseY), p.y);
    }
}

TEST(KeyMapFile, IsA633By600TwentyFourBitRgbPng) {
    QFile file(QString::fromStdString(testsupport::sourcePath("assets/keymap.png")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // 26 bytes cover the PNG signature, the IHDR chunk's length and type, width, height, bit depth
    // and colour type.
    const QByteArray head = file.read(26);
    ASSERT_EQ(head.size(), 26);
    EXPECT_TRUE(head.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(head.mid(12, 4), QByteArray("IHDR"));
    auto be32 = [&](int at) {
        return (quint32(quint8(head[at])) << 24) | (quint32(quint8(head[at + 1])) << 16) |
               (quint32(quint8(head[at + 2])) << 8) | quint32(quint8(head[at + 3]));
    };
    EXPECT_EQ(be32(16), 633u);
    EXPECT_EQ(be32(20), 600u);
    EXPECT_EQ(quint8(head[24]), 8) << "bit depth";
    EXPECT_EQ(quint8(head[25]), 2) << "colour type: truecolour without alpha";
}

TEST_F(KeyMap, EveryReferencePointHoldsItsKeyColour) {
    for (const RefPoint& p : kPoints) {
        SCOPED_TRACE(p.unit);
        EXPECT_EQ(at(p.x, p.y), p.colour);
    }
}

TEST_F(KeyMap, KeyColoursOfSlotsAreDistinctAndNearBlack) {
    std::set<std::uint32_t> colours;
    for (int n = 1; n <= 26; ++n) {
        const std::uint32_t c = at(point(n).x, point(n).y);
        colours.insert(c);
        // Each channel below 32 keeps key colours near black.
        EXPECT_TRUE((c >> 16) < 32 && ((c >> 8) & 0xFF) < 32 && (c & 0xFF) < 32) << point(n).unit;
    }
    EXPECT_EQ(colours.size(), 26u);
    // Marajó shares Pará's colour, and the DF point lies on the border colour.
    EXPECT_EQ(at(point(28).x, point(28).y), at(point(5).x, point(5).y));
    EXPECT_EQ(at(point(27).x, point(27).y), kBorder);
    // No key colour may equal the background.
    EXPECT_EQ(colours.count(kBlack), 0u);
}

TEST_F(KeyMap, PixelsAreBackgroundBorderOrAKeyColour) {
    std::set<std::uint32_t> stray;
    for (const std::uint32_t c : s_pixels)
        if (c != kBlack && c != kBorder && !isKeyColour(c)) stray.insert(c);
    // The message is built only when the expectation fails, so begin() of an empty set is never
    // dereferenced.
    EXPECT_TRUE(stray.empty()) << stray.size() << " other colours, e.g. " << std::hex << *stray.begin();
    EXPECT_EQ(at(0, 0), kBlack);
    EXPECT_EQ(at(kW - 1, kH - 1), kBlack);
}

// Fills bounded by the border colour: a unit's fill is exactly the pixels of its
// key colour (one piece, nothing else reached, nothing of that colour elsewhere).
class KeyMapUnit : public KeyMap, public ::testing::WithParamInterface<int> {};

TEST_P(KeyMapUnit, FillFromReferencePointCoversExactlyTheUnit) {
    const RefPoint& p = point(GetParam());
    Region unit = fill(p.x, p.y);
    // Pará's colour also covers Marajó, which its mainland fill cannot reach, so both fills
    // together must match the colour.
    if (p.n == 5) {
        // Pará's separate piece is a second fill of the same colour.
        const Region marajo = fill(point(28).x, point(28).y);
        for (std::size_t i = 0; i < unit.size(); ++i)
            unit[i] = unit[i] || marajo[i];
    }
    if (p.n == 10)
        unit[idx(point(27).x + 1, point(27).y + 1)] = true; // the centre of the Distrito Federal square

    int reachedOther = 0, colourOutside = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const bool same = at(x, y) == p.colour;
            if (unit[idx(x, y)] && !same) ++reachedOther;
            if (!unit[idx(x, y)] && same) ++colourOutside;
        }
    }
    EXPECT_EQ(reachedOther, 0) << "the fill leaves the unit";
    EXPECT_EQ(colourOutside, 0) << "pixels of the key colour the fill does not reach";
}

// Range(1, 27) yields slots 1 to 26; each instance is named after its unit.
INSTANTIATE_TEST_SUITE_P(Slots, KeyMapUnit, ::testing::Range(1, 27),
                         [](const auto& info) { return std::string(point(info.param).unit); });

TEST_F(KeyMap, ParaHasASeparateEnclosedPieceAtPoint28) {
    const Region mainland = fill(point(5).x, point(5).y);
    const Region marajo = fill(point(28).x, point(28).y);
    // Neither fill reaches the other's reference point.
    EXPECT_FALSE(mainland[idx(point(28).x, point(28).y)]);
    EXPECT_FALSE(marajo[idx(point(5).x, point(5).y)]);
    // A real archipelago, not a speck: Marajó is about 4.8 square degrees.
    EXPECT_GT(count(marajo), 400);
    // Marajó must hold more than 400 pixels and less than a fifth of the mainland.
    EXPECT_LT(count(marajo), count(mainland) / 5);
    for (std::size_t i = 0; i < marajo.size(); ++i)
        ASSERT_FALSE(marajo[i] && mainland[i]);
}

TEST_F(KeyMap, DistritoFederalIsABorderSquareAroundAPixelOfGoias) {
    const RefPoint& df = point(27);
    for (int dy = 0; dy < 3; ++dy) {
        for (int dx = 0; dx < 3; ++dx) {
            SCOPED_TRACE(testing::Message() << "(" << df.x + dx << ", " << df.y + dy << ")");
            // A 3 by 3 block from the DF point: border colour everywhere except its Goiás-coloured
            // centre.
            EXPECT_EQ(at(df.x + dx, df.y + dy), (dx == 1 && dy == 1) ? point(10).colour : kBorder);
        }
    }
    // The square lies inside Goiás: the pixels around it belong to it.
    for (int i = -1; i <= 3; ++i) {
        EXPECT_EQ(at(df.x + i, df.y - 1), point(10).colour);
        EXPECT_EQ(at(df.x + i, df.y + 3), point(10).colour);
        EXPECT_EQ(at(df.x - 1, df.y + i), point(10).colour);
        EXPECT_EQ(at(df.x + 3, df.y + i), point(10).colour);
    }
    // The centre is sealed: its fill reaches that one pixel only.
    EXPECT_EQ(count(fill(df.x + 1, df.y + 1)), 1);
}

TEST_F(KeyMap, NoBorderUnderTheCapitalMarkers) {
    for (const RefPoint& p : kPoints) {
        if (p.n == 27) continue;
        // The 4 by 4 block starting at each reference point keeps the unit's own colour
        // throughout.
        for (int dy = 0; dy < 4; ++dy)
            for (int dx = 0; dx < 4; ++dx)
                EXPECT_EQ(at(p.x + dx, p.y + dy), p.colour) << p.unit << " at +" << dx << ", +" << dy;
    }
}

TEST_F(KeyMap, UnitsMeetOnlyThemselvesOrTheBorder) {
    int faults = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t c = at(x, y);
            if (!isKeyColour(c)) continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                // Black counts as a fault too, so a unit meets the sea only through the border
                // colour; neighbours off the picture are skipped.
                if (nx >= 0 && ny >= 0 && nx < kW && ny < kH && at(nx, ny) != c && at(nx, ny) != kBorder) {
                    // Only the first five faults are reported; the total still fails the test.
                    if (++faults <= 5)
                        ADD_FAILURE() << "(" << x << ", " << y << ") touches (" << nx << ", " << ny << ")";
                }
            }
        }
    }
    EXPECT_EQ(faults, 0);
}

TEST_F(KeyMap, BorderColourOnlyDrawsBorders) {
    // Every border pixel lies next to a unit (8-neighbourhood): no loose lines or
    // blobs in the sea or inside a unit.
    int loose = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            if (at(x, y) != kBorder) continue;
            bool nearUnit = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < kW && y + dy < kH &&
                        isKeyColour(at(x + dx, y + dy)))
                        nearUnit = true;
            // As above, only the first five loose pixels are reported.
            if (!nearUnit && ++loose <= 5)
                ADD_FAILURE() << "loose border pixel at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(loose, 0);
}

TEST_F(KeyMap, UnitSizesFollowTheirRealAreas) {
    // A recognisable map: each unit's share of the drawn land is within a factor of
    // 1.6 of its share of Brazil's area (the projection enlarges the south a little,
    // border lines take a larger part of small units).
    std::array<int, 27> pixels{};
    for (int n = 1; n <= 26; ++n)
        pixels[static_cast<std::size_t>(n)] = count(fill(point(n).x, point(n).y));
    // Marajó's pixels count towards Pará.
    pixels[5] += count(fill(point(28).x, point(28).y));
    double totalPixels = 0, totalArea = 0;
    for (int n = 1; n <= 26; ++n) {
        totalPixels += pixels[static_cast<std::size_t>(n)];
        // Goiás's area already includes the Distrito Federal's, matching its drawn ground.
        totalArea += point(n).areaKm2;
    }
    for (int n = 1; n <= 26; ++n) {
        // Example: a unit with 10% of the drawn pixels and 8% of the area has ratio 1.25, inside
        // the allowed 0.625 to 1.6.
        const double ratio =
            (pixels[static_cast<std::size_t>(n)] / totalPixels) / (point(n).areaKm2 / totalArea);
        EXPECT_GT(ratio, 1 / 1.6) << point(n).unit;
        EXPECT_LT(ratio, 1.6) << point(n).unit;
    }
}

} // namespace
