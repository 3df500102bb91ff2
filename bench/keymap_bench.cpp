// The key map drawn at the displayed size, and the map screen's work at the
// largest map a 1920 x 1080 screen holds at ratio 1 (30 size steps: 1143 x 1080):
// the drawing itself, a size step and a unit pick; and the floor at those sizes,
// every pixel of an RGB32 picture of that size written once. The drawing is also
// timed at the largest map the size rule allows there (twice the screen).
//
// The drawing, the size step and the pick report x_floor: their time per
// operation divided by the floor's time at the same size, the floor measured
// inside the same benchmark before its timed loop (the median of 31 writes,
// timed with the steady clock), so that the ratio compares two figures of one
// run on one machine. The timed loops are timed again with the same clock as the
// floor, for the ratio; these benchmarks report real time, so that their Time
// column is the time the ratio is taken from.
#include <benchmark/benchmark.h>

#include "Floor.h"
#include "MapScreen.h"

#include <QImage>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <chrono>
#include <string>

#include "assets/Pictures.h"
#include "map/KeyMapView.h"
#include "map/TfrmMapa.h"
#include "map/UnitTable.h"
#include "platform/widgets/ImageBox.h"

namespace {

using benchsupport::kMG;
using benchsupport::kSP;
using benchsupport::otherUnit;
using benchsupport::readyScreen;

// The map at 30 steps: (633 + 17 * 30) x (600 + 16 * 30), the largest that fits 1920 x 1080 at ratio 1.
constexpr int kSteps = 30;
constexpr QSize kLargest(1143, 1080);
// A window that shows the whole map at 30 steps where the map stands by default.
constexpr QSize kWindow(1920, 1200);
// The largest map the size rule allows on a screen of 1920 x 1080, twice the
// screen: min((3840 - 633) / 17, (2160 - 600) / 16) = 97 steps, (633 + 17 * 97) x (600 + 16 * 97).
constexpr int kStepsAllowed = 97;
constexpr QSize kLargestAllowed(2282, 2152);

// The sizes the key map is drawn at, each with what it stands for.
struct DrawnSize {
    QSize size;
    const char* what;
};
// clang-format off
constexpr DrawnSize kSizes[] = {
    {kLargest,          "30 steps: largest map on 1920 x 1080 at ratio 1"},
    {QSize(1266, 1200), "633 x 600 map at device pixel ratio 2"},
    {kLargestAllowed,   "97 steps: largest map the size rule allows on 1920 x 1080"},
    {QSize(5074, 4784), "112 steps at ratio 2: largest the rule allows on 3000 x 2400 at 200 %"},
};
// clang-format on

QSize sizeOf(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

const char* whatIs(QSize size) {
    for (const DrawnSize& s : kSizes)
        if (s.size == size) return s.what;
    return "";
}

void atDrawnSizes(benchmark::internal::Benchmark* b) {
    for (const DrawnSize& s : kSizes)
        b->Args({s.size.width(), s.size.height()});
}

// Times a benchmark's loop with the steady clock, the clock the floor is timed with.
class LoopClock {
public:
    LoopClock() : m_start(std::chrono::steady_clock::now()) {}
    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

// Sets counter x_floor: the time of one of the `perIteration` operations of each
// iteration, `loop` seconds in all, divided by `floor` seconds.
void reportFloorRatio(benchmark::State& state, double loop, double floor, int perIteration) {
    const double operations = static_cast<double>(state.iterations()) * perIteration;
    if (operations > 0 && floor > 0) state.counters["x_floor"] = loop / operations / floor;
}

std::string sizeText(QSize s) {
    return std::to_string(s.width()) + " x " + std::to_string(s.height());
}

// --- the key map drawn at a size

void BM_KeyMap_Draw(benchmark::State& state) {
    const QSize size = sizeOf(state);
    const map::unitmap::UnitTable t = map::unitmap::UnitTable::build(assets::pictures::keyMap());
    const double floor = benchsupport::floorSeconds(size);
    const LoopClock clock;
    for (auto _ : state) {
        const map::unitmap::KeyMapView v = map::unitmap::drawnView(size, t);
        benchmark::DoNotOptimize(v.keymap.constBits());
    }
    const double loop = clock.seconds();
    if (map::unitmap::drawnView(size, t).size() != size) state.SkipWithError("drawn at another size");
    reportFloorRatio(state, loop, floor, 1);
    state.SetLabel(whatIs(size));
}
BENCHMARK(BM_KeyMap_Draw)->Apply(atDrawnSizes)->UseRealTime()->Unit(benchmark::kMicrosecond);

// --- the floor at those sizes

void BM_Floor_WriteEveryPixel_Size(benchmark::State& state) {
    const QSize size = sizeOf(state);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (auto _ : state) {
        benchsupport::writeEveryPixel(img, benchsupport::kFloorColour);
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
    }
    state.SetLabel(whatIs(size));
}
BENCHMARK(BM_Floor_WriteEveryPixel_Size)->Apply(atDrawnSizes)->UseRealTime()->Unit(benchmark::kMicrosecond);

// --- the map screen at 30 steps

// Brings the ready screen `s` to 30 steps, the map wholly inside the window and
// the key map view at the map's size in device pixels; false once the benchmark
// is marked skipped.
bool atLargest(benchmark::State& state, benchsupport::MapScreen& s) {
    TfrmMapa& frm = *s.frm;
    frm.sizeStep(kSteps);
    if (frm.sizeSteps() != kSteps) {
        state.SkipWithError(("size steps capped at " + std::to_string(frm.sizeSteps())).c_str());
        return false;
    }
    const ImageBox& map = *frm.imgMapa1;
    if (map.size() != kLargest) {
        state.SkipWithError(("map at 30 steps is " + sizeText(map.size())).c_str());
        return false;
    }
    if (!frm.rect().contains(QRect(map.mapTo(&frm, QPoint(0, 0)), map.size()))) {
        state.SkipWithError("map not wholly inside the window");
        return false;
    }
    const QSize device = map.size() * map.devicePixelRatioF();
    if (frm.keyMapView().size() != device) {
        state.SkipWithError(("key map view is " + sizeText(frm.keyMapView().size()) + ", the map " +
                             sizeText(device) + " device pixels")
                                .c_str());
        return false;
    }
    return true;
}

// One step up to `steps` and one down per iteration (draw, copy, reset), from
// `steps` - 1; per_step and x_floor are of one step, against the floor at
// `size`, the map's size at `steps`.
void stepUpAndDown(benchmark::State& state, TfrmMapa& frm, int steps, QSize size) {
    frm.sizeStep(-1);
    const double floor = benchsupport::floorSeconds(size);
    const LoopClock clock;
    for (auto _ : state) {
        frm.sizeStep(+1);
        frm.sizeStep(-1);
    }
    const double loop = clock.seconds();
    if (frm.sizeSteps() != steps - 1) state.SkipWithError("size steps did not cancel out");
    state.counters["per_step"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    reportFloorRatio(state, loop, floor, 2);
    state.SetLabel(sizeText(size) + " and one step below");
}

// From 29 to 30 steps and back.
void BM_Map_SizeStep_29To30(benchmark::State& state) {
    const auto s = readyScreen(state, kWindow);
    if (!s || !atLargest(state, *s)) return;
    stepUpAndDown(state, *s->frm, kSteps, kLargest);
}
BENCHMARK(BM_Map_SizeStep_29To30)->UseRealTime()->Unit(benchmark::kMicrosecond);

// --- the largest map the size rule allows on the screen

// To the largest map the rule allows on the 1920 x 1080 screen and back.
void BM_Map_SizeStep_LargestAllowed(benchmark::State& state) {
    const auto s = readyScreen(state, kWindow);
    if (!s) return;
    TfrmMapa& frm = *s->frm;
    if (frm.screen()->size() != QSize(1920, 1080)) {
        state.SkipWithError("not on the benchmarks' screen of 1920 x 1080 (bench/screen.json)");
        return;
    }
    frm.sizeStep(kStepsAllowed);
    if (frm.sizeSteps() != kStepsAllowed || frm.imgMapa1->size() != kLargestAllowed) {
        state.SkipWithError(("the largest map is " + sizeText(frm.imgMapa1->size())).c_str());
        return;
    }
    stepUpAndDown(state, frm, kStepsAllowed, kLargestAllowed);
}
BENCHMARK(BM_Map_SizeStep_LargestAllowed)->UseRealTime()->Unit(benchmark::kMillisecond);

// São Paulo and Minas Gerais in turn at 30 steps, the pointer on each unit's
// reference point in the key map view, so that every iteration really picks.
void BM_Map_UnitPick_30Steps(benchmark::State& state) {
    const auto s = readyScreen(state, kWindow);
    if (!s || !atLargest(state, *s)) return;
    if (!s->pickOnView(kMG)) {
        state.SkipWithError("no first pick");
        return;
    }
    const double floor = benchsupport::floorSeconds(kLargest);
    int slot = kSP;
    const LoopClock clock;
    for (auto _ : state) {
        if (!s->pickOnView(slot)) {
            state.SkipWithError("no pick");
            break;
        }
        slot = otherUnit(slot);
    }
    const double loop = clock.seconds();
    reportFloorRatio(state, loop, floor, 1);
    state.SetLabel(sizeText(kLargest));
}
BENCHMARK(BM_Map_UnitPick_30Steps)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
