// Flood fills on a 633 x 600 map: the floor (every pixel written once), the
// highlight clearing (27 cached solid fills) and a unit's flash, cached and not.
#include "platform/FloodFill.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QPoint>
#include <array>
#include <cstdint>
#include <limits>

namespace {

const QRgb kBorder = qRgb(202, 232, 255);
const QRgb kBase = qRgb(0, 0, 6);

// Reference points of slots 1 to 26 and then point 28, in key-map pixels.
constexpr std::array<QPoint, 27> kPoints = {{
    {211, 128}, {201, 43},  {88, 240},  {173, 240}, {401, 117}, {356, 85},  {412, 240},
    {299, 325}, {299, 367}, {387, 332}, {461, 129}, {491, 173}, {553, 156}, {581, 175},
    {595, 198}, {591, 221}, {582, 240}, {568, 253}, {537, 282}, {468, 367}, {412, 423},
    {510, 381}, {466, 420}, {391, 460}, {382, 492}, {354, 534}, {380, 99},
}};

// Stand-in for the key map while it is not built in: the nearest reference point
// decides a pixel's region, and a border line runs wherever that changes.
QImage syntheticMap() {
    QImage img(633, 600, QImage::Format_RGB32);
    std::vector<int> owner(633 * 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 633; ++x) {
            int best = 0;
            long long bestD = std::numeric_limits<long long>::max();
            for (int i = 0; i < static_cast<int>(kPoints.size()); ++i) {
                const long long dx = x - kPoints[i].x(), dy = y - kPoints[i].y();
                if (dx * dx + dy * dy < bestD) bestD = dx * dx + dy * dy, best = i;
            }
            owner[y * 633 + x] = best;
        }
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 633; ++x) {
            const int o = owner[y * 633 + x];
            const bool edge = (x + 1 < 633 && owner[y * 633 + x + 1] != o) || (y + 1 < 600 && owner[(y + 1) * 633 + x] != o);
            img.setPixel(x, y, edge ? kBorder : qRgb(0, 0, o + 1));
        }
    return img;
}

const QImage& keyMap() {
    static const QImage map = [] {
        if (QFile::exists(":/keymap.png")) {
            QImage real(":/keymap.png");
            if (!real.isNull()) return real.convertToFormat(QImage::Format_RGB32);
        }
        return syntheticMap();
    }();
    return map;
}

void BM_Floor_WriteEveryPixel(benchmark::State& state) {
    QImage img = keyMap();
    const int width = img.width();
    const int height = img.height();
    for (auto _ : state) {
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < width; ++x) line[x] = kBase;
        }
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
    }
    state.SetLabel(QFile::exists(":/keymap.png") ? "keymap.png" : "synthetic map");
}
BENCHMARK(BM_Floor_WriteEveryPixel);

void BM_HighlightClearing_Cached(benchmark::State& state) {
    QImage img = keyMap();
    platform::RegionFiller filler(img, kBorder);
    for (const QPoint& p : kPoints) filler.fill(img, p, kBase, platform::BrushStyle::Solid); // warm the cache
    for (auto _ : state) {
        for (const QPoint& p : kPoints) filler.fill(img, p, kBase, platform::BrushStyle::Solid);
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HighlightClearing_Cached);

void BM_HighlightClearing_OneOff(benchmark::State& state) {
    QImage img = keyMap();
    for (auto _ : state) {
        for (const QPoint& p : kPoints) platform::floodFill(img, p, kBorder, kBase, platform::BrushStyle::Solid);
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HighlightClearing_OneOff);

// One unit's flash without the pauses: a hatched fill, then a solid one (Bahia, the largest region of the north-east).
constexpr QPoint kUnit{537, 282};

void BM_UnitFlash_Cached(benchmark::State& state) {
    QImage img = keyMap();
    platform::RegionFiller filler(img, kBorder);
    filler.fill(img, kUnit, kBase, platform::BrushStyle::Solid);
    for (auto _ : state) {
        filler.fill(img, kUnit, qRgb(255, 255, 0), platform::BrushStyle::DiagCross);
        filler.fill(img, kUnit, qRgb(255, 255, 0), platform::BrushStyle::Solid);
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UnitFlash_Cached);

void BM_UnitFlash_OneOff(benchmark::State& state) {
    QImage img = keyMap();
    for (auto _ : state) {
        platform::floodFill(img, kUnit, kBorder, qRgb(255, 255, 0), platform::BrushStyle::DiagCross);
        platform::floodFill(img, kUnit, kBorder, qRgb(255, 255, 0), platform::BrushStyle::Solid);
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UnitFlash_OneOff);

} // namespace
