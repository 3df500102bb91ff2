#pragma once
// The units counted on the bars: which are selected, how many, the running
// heights and sums, and the rule that fills two bars at the 26th unit.
// No widgets: the map screen shows what this keeps.

#include <array>

#include "map/Bars.h"
#include "map/UnitTable.h"

namespace map {

class Selection {
public:
    // Adds one unit's figures (population, area, PIB in thousands) to the running
    // heights and sums. Outside sum mode the bars start from zero and the count is 1;
    // in sum mode the unit becomes selected and counted. A unit already counted
    // changes nothing (returns false).
    bool add(int slot, const std::array<double, 3>& figures, const bars::Totals& totals, bool sumMode);

    // The height bar `i` shows: its running height, except that the population and
    // PIB bars show full at the moment the count reaches 26.
    int shownHeight(int i) const;

    // Back to nothing counted, nothing selected.
    void reset();
    // Outside sum mode every update starts from zero.
    void zeroRunning() { m_running.zero(); }
    void unselect(int slot) { m_selected[slot] = false; }
    void setCount(int n) { m_count = n; }

    bool selected(int point) const { return m_selected[point]; }
    int count() const { return m_count; }
    const bars::Running& running() const { return m_running; }

private:
    std::array<bool, unitmap::kPoints + 1> m_selected{};
    int m_count = 0;
    bool m_fullAt26 = false;
    bars::Running m_running;
};

} // namespace map
