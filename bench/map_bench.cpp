// The map screen's own operations on a shown screen, without the flash pauses:
// the hit test, a unit pick, the highlight clearing, the selection reset, a size
// step, the options save and load; and the key map picture at start-up, decoded
// from the PNG or copied from its raw built-in form.
//
// The floor these are compared with is BM_Floor_WriteEveryPixel (fill_bench.cpp):
// every pixel of the 633 x 600 map written once.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "MapScreen.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "assets/Pictures.h"
#include "map/KeyMapView.h"
#include "map/TfrmMapa.h"
#include "map/UnitTable.h"

namespace {

using benchsupport::kMG;
using benchsupport::kSP;
using benchsupport::MapScreen;
using benchsupport::otherUnit;
using benchsupport::readyScreen;

// Times `operation(frm)` alone, over and over, on a ready screen, which it hands
// back for checks afterwards (null when skipped).
template <class Operation>
std::unique_ptr<MapScreen> repeatOnScreen(benchmark::State& state, Operation operation) {
    auto s = readyScreen(state);
    if (!s) return s;
    TfrmMapa& frm = *s->frm;
    for (auto _ : state)
        operation(frm);
    return s;
}

// --- hit test

void BM_Map_HitTest(benchmark::State& state) {
    const QImage keymap = assets::pictures::keyMap();
    const map::unitmap::UnitTable t = map::unitmap::UnitTable::build(keymap);
    const map::unitmap::KeyMapView view = map::unitmap::builtInView(keymap, t);
    // A grid over the whole map (units, borders, background) plus every reference point.
    std::vector<QPoint> points;
    for (int y = 0; y < keymap.height(); y += 7)
        for (int x = 0; x < keymap.width(); x += 7)
            points.emplace_back(x, y);
    for (int n = 1; n <= map::unitmap::kPoints; ++n)
        points.push_back(t.ref[n]);
    for (auto _ : state) {
        int hits = 0;
        for (const QPoint& p : points)
            hits += map::unitmap::unitAt(view, t, p);
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(points.size()));
    state.SetLabel(std::to_string(points.size()) + " points per iteration");
}
BENCHMARK(BM_Map_HitTest);

// --- unit pick: São Paulo and Minas Gerais in turn, so every iteration really picks
// (hit test, clearing of the other one, the six queries, three fills, marker, bars).

void BM_Map_UnitPick(benchmark::State& state) {
    const auto s = readyScreen(state);
    if (!s) return;
    if (!s->pick(kMG)) {
        state.SkipWithError("no first pick");
        return;
    }
    int slot = kSP;
    for (auto _ : state) {
        if (!s->pick(slot)) {
            state.SkipWithError("no pick");
            break;
        }
        slot = otherUnit(slot);
    }
}
BENCHMARK(BM_Map_UnitPick);

// --- highlight clearing (27 fills); it stops at once when nothing is highlighted,
// so a unit is picked before every call, outside the timing.

void BM_Map_HighlightClearing(benchmark::State& state) {
    const auto s = readyScreen(state);
    if (!s) return;
    int slot = kSP;
    for (auto _ : state) {
        state.PauseTiming();
        const bool picked = s->pick(slot);
        slot = otherUnit(slot);
        state.ResumeTiming();
        if (!picked) {
            state.SkipWithError("no pick");
            break;
        }
        s->frm->highlightClearing();
    }
    if (s->frm->highlightedUnit() != 0) state.SkipWithError("highlight not cleared");
}
BENCHMARK(BM_Map_HighlightClearing);

// --- selection reset (28 fills, repaint, labels, bar reset)

void BM_Map_SelectionReset(benchmark::State& state) {
    repeatOnScreen(state, [](TfrmMapa& frm) { frm.selectionReset(); });
}
BENCHMARK(BM_Map_SelectionReset);

// --- size step: one up and one down per iteration (copy, stretch, reset); per_step is the time of one.

void BM_Map_SizeStep(benchmark::State& state) {
    const auto s = repeatOnScreen(state, [](TfrmMapa& frm) {
        frm.sizeStep(+1);
        frm.sizeStep(-1);
    });
    if (!s) return;
    if (s->frm->sizeSteps() != 0) state.SkipWithError("size steps did not cancel out");
    state.counters["per_step"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Map_SizeStep);

// --- options record

void BM_Map_OptionsSave(benchmark::State& state) {
    repeatOnScreen(state, [](TfrmMapa& frm) { frm.optionsSave(); });
}
BENCHMARK(BM_Map_OptionsSave);

void BM_Map_OptionsLoad(benchmark::State& state) {
    const auto s = readyScreen(state);
    if (!s) return;
    s->frm->optionsSave();
    for (auto _ : state)
        benchmark::DoNotOptimize(s->frm->optionsLoad());
}
BENCHMARK(BM_Map_OptionsLoad);

// --- the key map at start-up

void BM_KeyMap_DecodePng(benchmark::State& state) {
    for (auto _ : state) {
        QImage img = QImage(QStringLiteral(":/keymap.png")).convertToFormat(QImage::Format_RGB32);
        if (img.isNull()) {
            state.SkipWithError(":/keymap.png missing");
            break;
        }
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_KeyMap_DecodePng);

// What the program does at start-up (the raw form when it is built in).
void BM_KeyMap_Startup(benchmark::State& state) {
    const QImage png = QImage(QStringLiteral(":/keymap.png")).convertToFormat(QImage::Format_RGB32);
    if (assets::pictures::keyMap().convertToFormat(QImage::Format_RGB32) != png) {
        state.SkipWithError("the built-in key map differs from keymap.png");
        return;
    }
    for (auto _ : state) {
        QImage img = assets::pictures::keyMap();
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetLabel(QFile::exists(QStringLiteral(":/keymap.raw")) ? "raw built in" : "PNG only");
}
BENCHMARK(BM_KeyMap_Startup);

// The whole creation of the map screen, for scale (folders, database, totals, options, first size step).
void BM_Map_ScreenCreation(benchmark::State& state) {
    QTemporaryDir dir;
    if (benchsupport::copyShippedDatabase(dir).empty()) {
        state.SkipWithError("cannot copy the shipped database");
        return;
    }
    platform::msgbox::Recorder boxes;
    for (auto _ : state) {
        TfrmMapa frm(dir.path().toStdString() + "/");
        benchmark::DoNotOptimize(frm.displayedMap().constBits());
    }
}
BENCHMARK(BM_Map_ScreenCreation);

} // namespace
