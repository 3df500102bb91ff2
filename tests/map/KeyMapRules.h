#pragma once
// The rules every key map keeps, at any size, checked pixel by pixel with a table
// of key colours, a flood fill and a connectivity count of our own, apart from the
// code that draws the map. A check gives a report: per rule the number of faults
// and the first few spelled out (which rule, where, which unit).

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "map/KeyMapView.h"
#include "map/UnitTable.h"

namespace keymaprules {

inline constexpr QRgb kBorderColour = 0xCAE8FF; // (202, 232, 255)
inline constexpr int kBuiltInW = 633;
inline constexpr int kBuiltInH = 600;
inline constexpr int kGoias = 10;
inline constexpr int kParaSlot = 5;
inline constexpr int kDf = 27;
inline constexpr int kMarajoPoint = 28;

struct RefPoint {
    const char* code;
    int x, y; // in the built-in key map
    QRgb colour;
};

// Points 1..28 of the built-in key map and the key colour at each (index 0 unused).
// clang-format off
inline const std::array<RefPoint, 29> kRefs{{
    {"",    0,   0,   0},
    {"AM",  211, 128, 0x000101},
    {"RR",  201, 43,  0x000002},
    {"AC",  88,  240, 0x000003},
    {"RO",  173, 240, 0x000005},
    {"PA",  401, 117, 0x000004},
    {"AP",  356, 85,  0x000006},
    {"TO",  412, 240, 0x000007},
    {"MT",  299, 325, 0x00001A},
    {"MS",  299, 367, 0x000019},
    {"GO",  387, 332, 0x000018},
    {"MA",  461, 129, 0x000008},
    {"PI",  491, 173, 0x000009},
    {"CE",  553, 156, 0x00000A},
    {"RN",  581, 175, 0x00000B},
    {"PB",  595, 198, 0x00000C},
    {"PE",  591, 221, 0x00000D},
    {"AL",  582, 240, 0x00000E},
    {"SE",  568, 253, 0x00000F},
    {"BA",  537, 282, 0x000010},
    {"MG",  468, 367, 0x000011},
    {"SP",  412, 423, 0x000014},
    {"ES",  510, 381, 0x000012},
    {"RJ",  466, 420, 0x000013},
    {"PR",  391, 460, 0x000015},
    {"SC",  382, 492, 0x000016},
    {"RS",  354, 534, 0x000017},
    {"DF",  401, 312, kBorderColour},
    {"PA (Marajó)", 380, 99, 0x000004},
}};
// clang-format on

// What a pixel is: a unit's slot 1..26, or one of these.
inline constexpr std::int8_t kSea = 0;
inline constexpr std::int8_t kLine = 40;
inline constexpr std::int8_t kStray = 41;

inline std::int8_t classOf(QRgb c) {
    c &= 0xFFFFFF;
    if (c == 0) return kSea;
    if (c == kBorderColour) return kLine;
    for (int s = 1; s <= 26; ++s)
        if (kRefs[std::size_t(s)].colour == c) return static_cast<std::int8_t>(s);
    return kStray;
}

// The slot whose colour point n carries (Marajó's point: Pará).
inline int slotOfPoint(int n) {
    return n == kMarajoPoint ? kParaSlot : n;
}

inline std::string where(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}
inline std::string where(QPoint p) {
    return where(p.x(), p.y());
}

// A key map read once into plain arrays: its colours and what each pixel is.
struct Picture {
    int w = 0, h = 0;
    std::vector<QRgb> rgb;        // 0xRRGGBB
    std::vector<std::int8_t> cls; // slot 1..26, kSea, kLine or kStray

    explicit Picture(const QImage& image) : w(image.width()), h(image.height()) {
        rgb.resize(std::size_t(w) * std::size_t(h));
        cls.resize(rgb.size());
        if (image.format() == QImage::Format_Indexed8) {
            const QList<QRgb> table = image.colorTable();
            for (int y = 0; y < h; ++y) {
                const uchar* line = image.constScanLine(y);
                for (int x = 0; x < w; ++x) {
                    const QRgb c = line[x] < table.size() ? table[line[x]] & 0xFFFFFF : 0xFF00FF;
                    rgb[at(x, y)] = c;
                }
            }
        } else {
            const QImage rgb32 = image.convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < h; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
                for (int x = 0; x < w; ++x)
                    rgb[at(x, y)] = line[x] & 0xFFFFFF;
            }
        }
        QRgb last = 0;
        std::int8_t lastClass = kSea;
        for (std::size_t i = 0; i < rgb.size(); ++i) {
            if (rgb[i] != last) {
                last = rgb[i];
                lastClass = classOf(last);
            }
            cls[i] = lastClass;
        }
    }

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    std::size_t at(int x, int y) const { return std::size_t(y) * std::size_t(w) + std::size_t(x); }
    int classAt(int x, int y) const { return cls[at(x, y)]; }
    int classAt(QPoint p) const { return classAt(p.x(), p.y()); }
    QRect rect() const { return {0, 0, w, h}; }

    // A pixel's content for a message: the unit's code, "black", "border" or its colour.
    std::string name(int x, int y) const {
        if (!inside(x, y)) return "outside the picture";
        const int c = classAt(x, y);
        if (c == kSea) return "black";
        if (c == kLine) return "border";
        if (c >= 1 && c <= 26) return kRefs[std::size_t(c)].code;
        char text[16];
        std::snprintf(text, sizeof text, "#%06X", rgb[at(x, y)]);
        return text;
    }
    std::string name(QPoint p) const { return name(p.x(), p.y()); }
};

inline constexpr int kRules = 8;
inline const char* ruleName(int rule) {
    static const char* const names[] = {"",
                                        "1 colours",
                                        "2 border closure",
                                        "3 no loose border",
                                        "4 reference points and markers",
                                        "5 connectivity",
                                        "6 Distrito Federal square",
                                        "7 unitAt agrees with the colours",
                                        "8 enclosed background only in the lagoons"};
    return names[rule];
}

// Faults by rule, the first few of each in words.
class Report {
public:
    static constexpr std::size_t kShown = 6;

    void add(int rule, const std::string& text) {
        ++m_count[std::size_t(rule)];
        if (m_shown[std::size_t(rule)].size() < kShown) m_shown[std::size_t(rule)].push_back(text);
    }
    int count(int rule) const { return m_count[std::size_t(rule)]; }
    // Whether the next fault of `rule` is spelled out (to spare the words of the rest).
    bool showing(int rule) const { return m_shown[std::size_t(rule)].size() < kShown; }
    const std::vector<std::string>& shown(int rule) const { return m_shown[std::size_t(rule)]; }
    int total() const {
        int n = 0;
        for (int r = 1; r <= kRules; ++r)
            n += count(r);
        return n;
    }
    std::string describe(int rule) const {
        if (count(rule) == 0) return {};
        std::string s =
            "rule " + std::string(ruleName(rule)) + ": " + std::to_string(count(rule)) + " fault(s)";
        for (const std::string& line : shown(rule))
            s += "\n    " + line;
        if (count(rule) > int(shown(rule).size())) s += "\n    ...";
        return s + "\n";
    }
    std::string describe() const {
        std::string s;
        for (int r = 1; r <= kRules; ++r)
            s += describe(r);
        return s;
    }

private:
    std::array<int, kRules + 1> m_count{};
    std::array<std::vector<std::string>, kRules + 1> m_shown{};
};

// How the Distrito Federal is drawn: the built-in map's 3 x 3 outline around a
// pixel of Goiás, or a drawn map's solid square.
enum class Square { BuiltIn, Drawn };

// Rule 1: black, the border colour or one of the 26 key colours, nothing else.
inline void checkColours(const Picture& p, Report& r) {
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.classAt(x, y) == kStray) r.add(1, where(x, y) + " has the colour " + p.name(x, y));
}

// Rule 2: a unit's pixel meets only its own colour or the border (4-neighbours);
// the picture's edge counts as an open side.
inline void checkClosure(const Picture& p, Report& r) {
    static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            const int c = p.classAt(x, y);
            if (c < 1 || c > 26) continue;
            for (const auto& d : kSteps) {
                const int nx = x + d[0], ny = y + d[1];
                if (p.inside(nx, ny) && (p.classAt(nx, ny) == c || p.classAt(nx, ny) == kLine)) continue;
                r.add(2,
                      where(x, y) + " " + p.name(x, y) + " touches " + where(nx, ny) + " " + p.name(nx, ny));
                break;
            }
        }
    }
}

// The unit nearest to a pixel (within 16 pixels), for messages.
inline std::string nearestUnit(const Picture& p, int x, int y) {
    for (int d = 1; d <= 16; ++d)
        for (int dy = -d; dy <= d; ++dy)
            for (int dx = -d; dx <= d; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != d || !p.inside(x + dx, y + dy)) continue;
                const int c = p.classAt(x + dx, y + dy);
                if (c >= 1 && c <= 26) return p.name(x + dx, y + dy) + " at " + where(x + dx, y + dy);
            }
    return "none within 16 pixels";
}

// Rule 3: every border pixel outside the Distrito Federal square has a unit among
// its 8 neighbours.
inline void checkNoLooseBorder(const Picture& p, const QRect& df, Report& r) {
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            if (p.classAt(x, y) != kLine || df.contains(x, y)) continue;
            bool nearUnit = false;
            for (int dy = -1; dy <= 1 && !nearUnit; ++dy)
                for (int dx = -1; dx <= 1 && !nearUnit; ++dx)
                    if (p.inside(x + dx, y + dy)) {
                        const int c = p.classAt(x + dx, y + dy);
                        nearUnit = c >= 1 && c <= 26;
                    }
            if (nearUnit) continue;
            if (r.showing(3))
                r.add(3, "loose border pixel at " + where(x, y) + ", nearest unit " + nearestUnit(p, x, y));
            else
                r.add(3, {});
        }
    }
}

// The capital marker's size: 4 x 4 on the built-in map, growing with the map.
// Four pixels scaled with the map, never below four: on a reduced map the marker keeps its size.
inline int markerSide(int pixels, int builtIn) {
    return std::max(4, static_cast<int>(std::lround(4.0 * pixels / builtIn)));
}

// On a map narrower than this the smallest units have no room for a marker of
// 4 x 4 on their own pixels: there it may be smaller, down to 2 x 2.
inline constexpr int kShrinkingMarkerBelowWidth = 220;
inline constexpr int kSmallestMarker = 2;

// Rule 4: each point holds its unit's colour and its capital marker lies on the
// unit only; the marker is at least 4 x 4 and grows with the map (on the
// smallest maps at least 2 x 2, no larger than elsewhere).
inline void checkPointsAndMarkers(const Picture& p, const map::unitmap::KeyMapView& v, Report& r) {
    const QSize m = v.marker;
    const int wantW = markerSide(p.w, kBuiltInW), wantH = markerSide(p.h, kBuiltInH);
    const bool mayShrink = p.w < kShrinkingMarkerBelowWidth;
    const bool sizeRight = mayShrink
                               ? m.width() >= kSmallestMarker && m.height() >= kSmallestMarker &&
                                     m.width() <= wantW + 1 && m.height() <= wantH + 1
                               : m.width() >= 4 && m.height() >= 4 && std::abs(m.width() - wantW) <= 1 &&
                                     std::abs(m.height() - wantH) <= 1;
    if (!sizeRight)
        r.add(4, "marker " + std::to_string(m.width()) + " x " + std::to_string(m.height()) +
                     ", want about " + std::to_string(wantW) + " x " + std::to_string(wantH) +
                     (mayShrink ? " (at least 2 x 2 on a map this small)" : " (at least 4 x 4, +-1)"));
    for (int n = 1; n <= kMarajoPoint; ++n) {
        if (n == kDf) continue;
        const int slot = slotOfPoint(n);
        const std::string unit =
            std::string("point ") + std::to_string(n) + " (" + kRefs[std::size_t(n)].code + ")";
        const QPoint at = v.ref[std::size_t(n)];
        if (!p.inside(at.x(), at.y())) {
            r.add(4, unit + " at " + where(at) + " lies outside the picture");
            continue;
        }
        if (p.classAt(at) != slot)
            r.add(4, unit + " at " + where(at) + " holds " + p.name(at) + ", not " +
                         kRefs[std::size_t(slot)].code);
        const QRect box(at, m);
        if (!p.rect().contains(box)) {
            r.add(4, unit + ": the marker at " + where(at) + " leaves the picture");
            continue;
        }
        int off = 0;
        QPoint first;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (p.classAt(x, y) != slot && off++ == 0) first = {x, y};
        if (off > 0)
            r.add(4, unit + ": the marker at " + where(at) + " covers " + std::to_string(off) +
                         " pixel(s) not of its colour, first " + where(first) + " " + p.name(first));
    }
}

// Rule 5: a 4-connected fill from each point, stopped by the border colour,
// covers exactly the pixels of its unit's colour (Pará: the fills from its two
// points, which stay apart; Goiás: the Distrito Federal square left out).
inline void checkConnectivity(const Picture& p, const map::unitmap::KeyMapView& v, Report& r) {
    std::vector<std::int8_t> label(p.cls.size(), 0);
    std::array<std::array<bool, 29>, 29> met{};
    std::vector<std::size_t> stack;
    for (int n = 1; n <= kMarajoPoint; ++n) {
        if (n == kDf) continue;
        const std::string unit =
            std::string("point ") + std::to_string(n) + " (" + kRefs[std::size_t(n)].code + ")";
        const QPoint seed = v.ref[std::size_t(n)];
        if (!p.inside(seed.x(), seed.y())) continue; // rule 4 says so
        if (p.classAt(seed) == kLine) {
            r.add(5, unit + " at " + where(seed) + " lies on a border: nothing to fill");
            continue;
        }
        const int other = label[p.at(seed.x(), seed.y())];
        if (other != 0) {
            r.add(5, unit + " at " + where(seed) + " lies in the region filled from point " +
                         std::to_string(other) + " (" + kRefs[std::size_t(other)].code + ")");
            continue;
        }
        label[p.at(seed.x(), seed.y())] = static_cast<std::int8_t>(n);
        stack.assign(1, p.at(seed.x(), seed.y()));
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            const int x = int(i % std::size_t(p.w)), y = int(i / std::size_t(p.w));
            const std::pair<int, int> next[4] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& [nx, ny] : next) {
                if (!p.inside(nx, ny)) continue;
                const std::size_t j = p.at(nx, ny);
                if (p.cls[j] == kLine) continue;
                if (label[j] == 0) {
                    label[j] = static_cast<std::int8_t>(n);
                    stack.push_back(j);
                } else if (label[j] != n && !met[std::size_t(n)][std::size_t(label[j])]) {
                    met[std::size_t(n)][std::size_t(label[j])] = true;
                    r.add(5, "the fill from " + unit + " meets the fill from point " +
                                 std::to_string(label[j]) + " (" + kRefs[std::size_t(label[j])].code +
                                 ") at " + where(nx, ny));
                }
            }
        }
    }

    struct Tally {
        int count = 0;
        QPoint first;
    };
    std::array<Tally, 29> strayIn{};   // by point: filled pixels not of the unit's colour
    std::array<Tally, 27> unreached{}; // by slot: pixels of the colour no fill of the unit reached
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            const int n = label[p.at(x, y)];
            const int c = p.classAt(x, y);
            if (n != 0 && c != slotOfPoint(n) && strayIn[std::size_t(n)].count++ == 0)
                strayIn[std::size_t(n)].first = {x, y};
            if (c >= 1 && c <= 26 && (n == 0 || slotOfPoint(n) != c) &&
                !(c == kGoias && v.df.contains(x, y)) && unreached[std::size_t(c)].count++ == 0)
                unreached[std::size_t(c)].first = {x, y};
        }
    }
    for (int n = 1; n <= kMarajoPoint; ++n) {
        const Tally& t = strayIn[std::size_t(n)];
        if (t.count > 0)
            r.add(5, std::string(kRefs[std::size_t(n)].code) + ": the fill from " +
                         where(v.ref[std::size_t(n)]) + " reaches " + std::to_string(t.count) +
                         " pixel(s) not of its colour, first " + where(t.first) + " " + p.name(t.first));
    }
    for (int s = 1; s <= 26; ++s) {
        const Tally& t = unreached[std::size_t(s)];
        if (t.count == 0) continue;
        const int by = label[p.at(t.first.x(), t.first.y())];
        r.add(5, std::string(kRefs[std::size_t(s)].code) + ": " + std::to_string(t.count) +
                     " pixel(s) of its colour the fill from its point does not reach, first " +
                     where(t.first) +
                     (by != 0 ? " (filled from point " + std::to_string(by) + ")" : std::string()));
    }
}

// Rule 6: the Distrito Federal square. Drawn maps: a solid square of the border
// colour, odd side of at least 7, centred on point 27. The built-in map: the
// 3 x 3 outline around a pixel of Goiás, from point 27. Either way a ring of Goiás around it,
// and unitAt gives 27 on the square (its outline on the built-in map) and 10 on
// the ring.
inline void checkDistritoFederal(const Picture& p, const map::unitmap::KeyMapView& v,
                                 const map::unitmap::UnitTable& t, Square square, Report& r) {
    const QRect df = v.df;
    const std::string rect = "the square " + where(df.topLeft()) + " " + std::to_string(df.width()) + " x " +
                             std::to_string(df.height());
    if (df.width() != df.height()) r.add(6, rect + " is not square");
    if (square == Square::Drawn && (df.width() < 7 || df.width() % 2 == 0))
        r.add(6, rect + ": the side must be odd and at least 7");
    if (square == Square::BuiltIn && (df.width() != 3 || df.height() != 3)) r.add(6, rect + " is not 3 x 3");
    // Point 27 is the drawn square's centre; on the built-in map, as the unit table lists it, its corner.
    const QPoint point = square == Square::Drawn ? df.center() : df.topLeft();
    if (point != v.ref[kDf]) r.add(6, rect + ": point 27 " + where(v.ref[kDf]) + " is not " + where(point));
    const QRect ring = df.adjusted(-1, -1, 1, 1);
    if (!p.rect().contains(ring)) {
        r.add(6, rect + " and its ring do not lie in the picture");
        return;
    }
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (int x = ring.left(); x <= ring.right(); ++x) {
            const bool inSquare = df.contains(x, y);
            const bool centre = QPoint(x, y) == df.center();
            int wantClass = kGoias, wantUnit = kGoias;
            if (inSquare && (square == Square::Drawn || !centre)) {
                wantClass = kLine;
                wantUnit = kDf;
            }
            if (p.classAt(x, y) != wantClass)
                r.add(6, where(x, y) + " " + (inSquare ? "in the square" : "beside the square") + " holds " +
                             p.name(x, y) + ", want " + (wantClass == kLine ? "border" : "GO"));
            const int got = map::unitmap::unitAt(v, t, {x, y});
            if (got != wantUnit)
                r.add(6, "unitAt" + where(x, y) + " gives " + std::to_string(got) + ", want " +
                             std::to_string(wantUnit));
        }
    }
}

// Rule 7: on a sample of pixels (every `step`-th in x and y) outside the
// Distrito Federal square, unitAt gives the slot of the key colour there, 0 on
// black and on borders; 0 outside the picture.
inline void checkUnitAt(const Picture& p, const map::unitmap::KeyMapView& v, const map::unitmap::UnitTable& t,
                        int step, Report& r) {
    for (int y = 0; y < p.h; y += step) {
        for (int x = 0; x < p.w; x += step) {
            if (v.df.contains(x, y)) continue;
            const int c = p.classAt(x, y);
            if (c == kStray) continue; // rule 1 says so
            const int want = (c >= 1 && c <= 26) ? c : 0;
            const int got = map::unitmap::unitAt(v, t, {x, y});
            if (got != want)
                r.add(7, "unitAt" + where(x, y) + " gives " + std::to_string(got) + " on " + p.name(x, y) +
                             ", want " + std::to_string(want));
        }
    }
    for (const QPoint out : {QPoint(-1, -1), QPoint(p.w, p.h), QPoint(p.w, 0), QPoint(0, p.h)}) {
        const int got = map::unitmap::unitAt(v, t, out);
        if (got != 0) r.add(7, "unitAt" + where(out) + ", outside the picture, gives " + std::to_string(got));
    }
}

// The two large lagoons of Rio Grande do Sul, as the outlines the drawn maps come
// from have them (measured on the outlines' polygon, the sandbar closed at its
// outlet and Lagoa Mirim at the border with Uruguay): the box around each in
// key-map pixels and its area in square key-map pixels.
struct Lagoon {
    const char* name;
    QRectF box;
    double area;
};
// clang-format off
inline const std::array<Lagoon, 2> kLagoons{{
    {"Lagoa dos Patos", QRectF(QPointF(344, 530), QPointF(374, 563)), 203},
    {"Lagoa Mirim",     QRectF(QPointF(330, 560), QPointF(340, 573)), 42},
}};
// clang-format on

// A piece of black (4-connected) that does not reach the picture's edge.
struct EnclosedWater {
    long pixels = 0;
    QPoint first;    // in reading order
    QPointF mean;    // of the pixels' centres, in key-map pixels
    int lagoon = -1; // index into kLagoons whose box holds `mean`, -1 none
};

inline std::vector<EnclosedWater> enclosedWater(const Picture& p) {
    std::vector<EnclosedWater> found;
    std::vector<bool> seen(p.cls.size(), false);
    std::vector<std::size_t> stack;
    const double kx = double(kBuiltInW) / p.w, ky = double(kBuiltInH) / p.h;
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            if (p.classAt(x, y) != kSea || seen[p.at(x, y)]) continue;
            EnclosedWater w;
            w.first = {x, y};
            bool edge = false;
            double sumX = 0, sumY = 0;
            seen[p.at(x, y)] = true;
            stack.assign(1, p.at(x, y));
            while (!stack.empty()) {
                const std::size_t i = stack.back();
                stack.pop_back();
                const int cx = int(i % std::size_t(p.w)), cy = int(i / std::size_t(p.w));
                ++w.pixels;
                sumX += cx + 0.5;
                sumY += cy + 0.5;
                const std::pair<int, int> next[4] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
                for (const auto& [nx, ny] : next) {
                    if (!p.inside(nx, ny)) {
                        edge = true;
                        continue;
                    }
                    const std::size_t j = p.at(nx, ny);
                    if (p.cls[j] != kSea || seen[j]) continue;
                    seen[j] = true;
                    stack.push_back(j);
                }
            }
            if (edge) continue;
            w.mean = {sumX / double(w.pixels) * kx, sumY / double(w.pixels) * ky};
            for (std::size_t l = 0; l < kLagoons.size(); ++l)
                if (kLagoons[l].box.contains(w.mean)) w.lagoon = int(l);
            found.push_back(w);
        }
    }
    return found;
}

// The black pixels enclosed at lagoon `l`, over all its pieces.
inline long lakePixels(const std::vector<EnclosedWater>& water, int l) {
    long n = 0;
    for (const EnclosedWater& w : water)
        n += w.lagoon == l ? w.pixels : 0;
    return n;
}

// Rule 8: black that does not reach the picture's edge is a lagoon's lake: at its
// place, one piece, no larger than the lagoon scaled to the picture. Anything else
// enclosed (a speck left in a unit, a lake where there is none) is a fault.
inline void checkEnclosedWater(const Picture& p, Report& r) {
    const std::vector<EnclosedWater> water = enclosedWater(p);
    for (const EnclosedWater& w : water)
        if (w.lagoon < 0)
            r.add(8, "enclosed background of " + std::to_string(w.pixels) + " pixel(s) at " + where(w.first) +
                         ", at no lagoon");
    const double scale = double(p.w) / kBuiltInW * p.h / kBuiltInH;
    for (std::size_t l = 0; l < kLagoons.size(); ++l) {
        const Lagoon& lagoon = kLagoons[l];
        const long pieces = std::count_if(water.begin(), water.end(),
                                          [&](const EnclosedWater& w) { return w.lagoon == int(l); });
        if (pieces > 1) r.add(8, std::string(lagoon.name) + " in " + std::to_string(pieces) + " pieces");
        const long pixels = lakePixels(water, int(l));
        if (pixels > lagoon.area * scale)
            r.add(8, std::string(lagoon.name) + ": " + std::to_string(pixels) +
                         " pixels of water, more than its " + std::to_string(lagoon.area * scale) +
                         " at this size");
    }
}

inline Report check(const Picture& p, const map::unitmap::KeyMapView& v, const map::unitmap::UnitTable& t,
                    Square square) {
    Report r;
    checkColours(p, r);
    checkClosure(p, r);
    checkNoLooseBorder(p, v.df, r);
    checkPointsAndMarkers(p, v, r);
    checkConnectivity(p, v, r);
    checkDistritoFederal(p, v, t, square, r);
    checkUnitAt(p, v, t, 7, r);
    checkEnclosedWater(p, r);
    return r;
}

inline Report check(const map::unitmap::KeyMapView& v, const map::unitmap::UnitTable& t, Square square) {
    return check(Picture(v.keymap), v, t, square);
}

} // namespace keymaprules
