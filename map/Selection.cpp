/*
 * Keeps the bars' running heights and sums, which slots sum mode has selected and how many, and a
 * full-bar flag that each add clears and that is set only by an add that brings the count to 26.
 */
#include "map/Selection.h"

namespace map {

bool Selection::add(int slot, const std::array<double, 3>& figures, const bars::Totals& totals,
                    bool sumMode) {
    if (!sumMode) m_running.zero();
    m_fullAt26 = false;
    // Outside sum mode the bars are zeroed before this check, so a refused slot still leaves the
    // bars at zero.
    if (m_selected[slot]) return false;
    for (int i = 0; i < 3; ++i) {
        m_running.heights[i] = bars::grow(m_running.heights[i], figures[i], totals.v[i]);
        m_running.sums[i] += figures[i];
    }
    if (sumMode) {
        m_selected[slot] = true;
        ++m_count;
        m_fullAt26 = m_count == 26;
    } else {
        m_count = 1;
    }
    return true;
}

int Selection::shownHeight(int i) const {
    if (m_fullAt26 && (i == bars::kPop || i == bars::kPib)) return bars::kFull;
    return m_running.heights[i];
}

void Selection::reset() {
    m_selected.fill(false);
    m_count = 0;
    m_fullAt26 = false;
    m_running.zero();
}

} // namespace map
