// The units' outlines built into the program.
#include <QPointF>
#include <gtest/gtest.h>
#include <set>

#include "assets/Outlines.h"

namespace {

TEST(Outlines, TheBuiltInFileHoldsEveryUnitAndParasSeparatePiece) {
    const auto& all = assets::outlines::builtIn();
    ASSERT_FALSE(all.empty());
    std::set<int> labels;
    std::size_t points = 0;
    for (const auto& p : all) {
        labels.insert(p.label);
        for (const auto& ring : p.rings) {
            points += ring.size();
            // Every point lies in the 633 x 600 frame, give or take the sea around the coast.
            for (const QPointF& q : ring) {
                ASSERT_GE(q.x(), -5.0);
                ASSERT_LE(q.x(), 638.0);
                ASSERT_GE(q.y(), -5.0);
                ASSERT_LE(q.y(), 605.0);
            }
        }
    }
    std::set<int> want;
    for (int n = 1; n <= 26; ++n)
        want.insert(n);
    want.insert(28);
    EXPECT_EQ(labels, want);
    // The Distrito Federal's ground is Goiás's: filled after every unit.
    EXPECT_EQ(all[26].label, 10);
    EXPECT_GT(points, 10000u);
}

} // namespace
