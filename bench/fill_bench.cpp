// Flood fills on a 633 x 600 map: the floor (every pixel written once), the
// highlight clearing (27 cached solid fills) and a unit's flash, cached and not.
#include "platform/FloodFill.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPoint>
#include <vector>

#include "Floor.h"
#include "assets/Pictures.h"
#include "map/UnitTable.h"

namespace {

const QRgb kBorder = qRgb(202, 232, 255);
const QRgb kBase = qRgb(0, 0, 6);

// The program's key map, built in, in full colour.
const QImage& keyMap() {
    static const QImage map = assets::pictures::keyMap().convertToFormat(QImage::Format_RGB32);
    return map;
}

// Reference points of slots 1 to 26 and of the Marajó piece: every unit that is filled.
const std::vector<QPoint>& fillPoints() {
    static const std::vector<QPoint> points = [] {
        const map::unitmap::UnitTable t = map::unitmap::UnitTable::build(keyMap());
        std::vector<QPoint> out;
        for (int n = 1; n <= map::unitmap::kPoints; ++n)
            if (n != map::unitmap::kDistritoFederal) out.push_back(t.ref[n]);
        return out;
    }();
    return points;
}

void BM_Floor_WriteEveryPixel(benchmark::State& state) {
    QImage img = keyMap();
    for (auto _ : state) {
        benchsupport::writeEveryPixel(img, kBase);
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor_WriteEveryPixel);

void BM_HighlightClearing_Cached(benchmark::State& state) {
    QImage img = keyMap();
    platform::RegionFiller filler(img, kBorder);
    for (const QPoint& p : fillPoints())
        filler.fill(img, p, kBase, platform::BrushStyle::Solid); // warm the cache
    for (auto _ : state) {
        for (const QPoint& p : fillPoints())
            filler.fill(img, p, kBase, platform::BrushStyle::Solid);
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HighlightClearing_Cached);

void BM_HighlightClearing_OneOff(benchmark::State& state) {
    QImage img = keyMap();
    for (auto _ : state) {
        for (const QPoint& p : fillPoints())
            platform::floodFill(img, p, kBorder, kBase, platform::BrushStyle::Solid);
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HighlightClearing_OneOff);

// One unit's flash without the pauses: a hatched fill, then a solid one (Bahia, the largest region of the
// north-east).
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
