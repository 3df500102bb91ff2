/*
 * Checks a finished key map pixel by pixel and collects one message per broken rule. verifyKeyMap
 * rejects a picture of the wrong size first, then runs the reference-point, Distrito Federal,
 * neighbour and fill checks, each appending to the same list, and ends by checking that the key
 * colours of slots 1 to 26 differ. The fill check rests on fillFrom, a flood fill stopped only by
 * the border colour, so a gap in a border line shows up as a fill that spills into another colour.
 */
#include "Verify.h"

#include <QColor>
#include <array>
#include <set>
#include <tuple>
#include <vector>

#include "KeyUnits.h"

namespace tools::keymap {
namespace {

constexpr int kWidth = kKeyMapSize.width();
constexpr int kHeight = kKeyMapSize.height();

Rgb rgbAt(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return {qRed(c), qGreen(c), qBlue(c)};
}

QString at(int x, int y) {
    return QString("(%1, %2)").arg(x).arg(y);
}

bool isKeyColour(Rgb c) {
    for (int n = 1; n <= 26; ++n)
        if (keyPoint(n).colour == c) return true;
    return false;
}

// Pixels reached by a 4-connected fill from (x, y) that stops at the border colour.
std::vector<char> fillFrom(const QImage& image, int x, int y) {
    // One byte per pixel, row by row: idx(px, py) = py * kWidth + px, so with a width of 633 the
    // pixel (2, 1) is entry 635.
    std::vector<char> reached(static_cast<std::size_t>(kWidth * kHeight), 0);
    auto idx = [](int px, int py) {
        return static_cast<std::size_t>(py) * kWidth + static_cast<std::size_t>(px);
    };
    // A start on the border reaches nothing, so in checkFills every pixel of that unit's colour
    // then counts as a mismatch.
    if (rgbAt(image, x, y) == kBorder) return reached;
    // An explicit stack keeps a large unit from exhausting the call stack; a pixel is marked when
    // pushed, so it is pushed at most once.
    std::vector<std::pair<int, int>> stack{{x, y}};
    reached[idx(x, y)] = 1;
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        const std::array<std::pair<int, int>, 4> next{
            {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}}};
        for (const auto& [nx, ny] : next) {
            // Background and every key colour are crossed alike; only the picture's edge and the
            // border colour stop the fill.
            if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight || reached[idx(nx, ny)]) continue;
            if (rgbAt(image, nx, ny) == kBorder) continue;
            reached[idx(nx, ny)] = 1;
            stack.push_back({nx, ny});
        }
    }
    return reached;
}

void checkReferencePoints(const QImage& image, QStringList& errors) {
    for (const KeyPoint& k : keyPoints()) {
        const QPoint p = k.at();
        if (!(rgbAt(image, p.x(), p.y()) == k.colour))
            errors << QString("point %1: wrong colour at %2").arg(k.number).arg(at(p.x(), p.y()));
        // The Distrito Federal point lies on its own bordered square, which checkDistritoFederal
        // checks instead.
        if (k.number == kDistritoFederal) continue;
        for (int dy = 0; dy < ::keymap::kMarkerSize.height(); ++dy)
            for (int dx = 0; dx < ::keymap::kMarkerSize.width(); ++dx)
                if (rgbAt(image, p.x() + dx, p.y() + dy) == kBorder)
                    errors << QString("point %1: border pixel under the capital marker at %2")
                                  .arg(k.number)
                                  .arg(at(p.x() + dx, p.y() + dy));
    }
}

void checkDistritoFederal(const QImage& image, QStringList& errors) {
    const QPoint df = keyPoint(kDistritoFederal).at();
    const QSize square = ::keymap::kDistritoFederalSquare;
    for (int dy = 0; dy < square.height(); ++dy) {
        for (int dx = 0; dx < square.width(); ++dx) {
            // For a 3 x 3 square the middle is (1, 1), in Goiás's colour, ringed by eight border
            // pixels.
            const bool centre = dx == square.width() / 2 && dy == square.height() / 2;
            const Rgb want = centre ? keyPoint(kGoias).colour : kBorder;
            if (!(rgbAt(image, df.x() + dx, df.y() + dy) == want))
                errors << QString("Distrito Federal square: wrong colour at %1")
                              .arg(at(df.x() + dx, df.y() + dy));
        }
    }
}

// Every pixel is background, border or a key colour, and a key colour meets only
// itself or the border; every border pixel has a unit among its eight neighbours.
void checkNeighbours(const QImage& image, QStringList& errors) {
    // Reporting stops after about 20 problems; one unit pixel can add up to four before the loops
    // test the count.
    int reported = 0;
    for (int y = 0; y < kHeight && reported < 20; ++y) {
        for (int x = 0; x < kWidth && reported < 20; ++x) {
            const Rgb c = rgbAt(image, x, y);
            if (c == kBackground) continue;
            if (c == kBorder) {
                // A border line between background and background has no key colour among its
                // eight neighbours and fails here.
                bool bounds = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (x + dx >= 0 && y + dy >= 0 && x + dx < kWidth && y + dy < kHeight &&
                            isKeyColour(rgbAt(image, x + dx, y + dy)))
                            bounds = true;
                if (!bounds) {
                    errors << QString("border pixel at %1 bounds no unit").arg(at(x, y));
                    ++reported;
                }
                continue;
            }
            if (!isKeyColour(c)) {
                errors << QString("stray colour at %1").arg(at(x, y));
                ++reported;
                continue;
            }
            const std::array<std::pair<int, int>, 4> next{{{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}};
            for (const auto& [nx, ny] : next) {
                if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight) continue;
                const Rgb n = rgbAt(image, nx, ny);
                // Touching background counts too: a unit needs a border line wherever it meets
                // anything else.
                if (!(n == c) && !(n == kBorder)) {
                    errors << QString("unit at %1 touches %2 without a border").arg(at(x, y), at(nx, ny));
                    ++reported;
                }
            }
        }
    }
}

// A fill from each reference point covers exactly the pixels of its key colour (the
// two pieces of Pará together; Goiás plus the centre of the Distrito Federal square).
void checkFills(const QImage& image, QStringList& errors) {
    // Slots up to 28 get a fill, beyond the 26 key colours, so fills[kMarajo] is available below;
    // the Distrito Federal entry stays empty.
    std::vector<std::vector<char>> fills(29);
    for (int n = 1; n <= 28; ++n) {
        if (n == kDistritoFederal) continue;
        fills[static_cast<std::size_t>(n)] = fillFrom(image, keyPoint(n).at().x(), keyPoint(n).at().y());
    }
    const QPoint df = keyPoint(kDistritoFederal).at();
    for (int n = 1; n <= 26; ++n) {
        const Rgb colour = keyPoint(n).colour;
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
                bool inUnit = fills[static_cast<std::size_t>(n)][i] != 0;
                // Pará is the union of its own fill and the Marajó fill; a pixel in both means the
                // two pieces are not separated by border.
                if (n == kPara && fills[kMarajo][i] != 0) {
                    if (inUnit) ++wrong; // the fill of Pará reached its separate piece
                    inUnit = true;
                }
                // The square's centre is walled off by border pixels, so Goiás's fill never
                // reaches it although it has Goiás's colour.
                if (n == kGoias && x == df.x() + 1 && y == df.y() + 1) inUnit = true;
                // Wrong when exactly one holds, reached by the fill or in the slot's colour: both
                // a leak and an unreached patch count.
                if (inUnit != (rgbAt(image, x, y) == colour)) ++wrong;
            }
        }
        if (wrong > 0)
            errors << QString("slot %1: fill from its reference point and its colour differ in %2 pixels")
                          .arg(n)
                          .arg(wrong);
    }
}

} // namespace

QStringList verifyKeyMap(const QImage& image) {
    QStringList errors;
    // Every check below indexes pixels by kWidth and kHeight, so nothing else runs on a wrongly
    // sized picture.
    if (image.width() != kWidth || image.height() != kHeight)
        return {QString("size %1 x %2").arg(image.width()).arg(image.height())};
    checkReferencePoints(image, errors);
    checkDistritoFederal(image, errors);
    checkNeighbours(image, errors);
    checkFills(image, errors);
    // Depends only on the unit table; a repeated colour leaves fewer than 26 entries in the set.
    std::set<std::tuple<int, int, int>> colours;
    for (int n = 1; n <= 26; ++n)
        colours.insert({keyPoint(n).colour.r, keyPoint(n).colour.g, keyPoint(n).colour.b});
    if (colours.size() != 26) errors << "the key colours of slots 1 to 26 are not all different";
    return errors;
}

} // namespace tools::keymap
