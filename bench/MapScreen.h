#pragma once
// A map screen for the benchmarks: on a temporary copy of the shipped database,
// shown offscreen, in hover mode with the flash pauses off and message boxes
// recorded; and the unit picks the benchmarks repeat.

#include <benchmark/benchmark.h>

#include <QPointF>
#include <QSize>
#include <QTemporaryDir>
#include <memory>

#include "map/TfrmMapa.h"
#include "platform/widgets/MessageBox.h"

namespace benchsupport {

// Minas Gerais and São Paulo: the two units the pick benchmarks take turns with.
inline constexpr int kMG = 20;
inline constexpr int kSP = 21;

// The unit picked after `slot` when São Paulo and Minas Gerais take turns.
inline int otherUnit(int slot) {
    return slot == kSP ? kMG : kSP;
}

class MapScreen {
public:
    // The window is `window` logical pixels, at the top-left corner of the screen.
    explicit MapScreen(QSize window = QSize(1280, 800));

    // The database opened, hover mode, the map at its own 633 x 600 size.
    bool ready() const;

    // The pointer moves onto logical pixel `p` of the displayed map.
    void hover(QPointF p);

    // Picks `slot` by pointing at its reference point on the built-in key map
    // (where the displayed map is 633 x 600 logical pixels); false when the pick did not happen.
    bool pick(int slot);

    // Picks `slot` by pointing at its reference point on the current key map view,
    // taken back from device to logical pixels; false when the pick did not happen.
    bool pickOnView(int slot);

private:
    QTemporaryDir m_dir;
    platform::msgbox::Recorder m_boxes;

public:
    std::unique_ptr<TfrmMapa> frm;
};

// A shown map screen in the state above, or null once the benchmark is marked skipped.
std::unique_ptr<MapScreen> readyScreen(benchmark::State& state, QSize window = QSize(1280, 800));

} // namespace benchsupport
