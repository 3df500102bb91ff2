// The units' outlines built into the program, and how their text form is read.
#include <QByteArray>
#include <gtest/gtest.h>
#include <set>

#include "assets/Outlines.h"

using assets::outlines::parse;
using assets::outlines::pieces;

namespace {

TEST(Outlines, TheBuiltInFileHoldsEveryUnitAndParasSeparatePiece) {
    const auto& all = pieces();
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

TEST(Outlines, ASmallFileIsReadIn256thsOfAPixel) {
    const auto got = parse("# a comment\n"
                           "unit 3 2\n"
                           "3\n0 0\n256 0\n256 512\n"
                           "4\n64 64 128 64 128 128 64 128\n" // blanks and line ends alike
                           "unit 28 1 3 -256 0 0 256 256 256\n");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].label, 3);
    ASSERT_EQ(got[0].rings.size(), 2u);
    EXPECT_EQ(got[0].rings[0][2], QPointF(1.0, 2.0));
    EXPECT_EQ(got[0].rings[1][1], QPointF(0.5, 0.25));
    EXPECT_EQ(got[1].label, 28);
    EXPECT_EQ(got[1].rings[0][0], QPointF(-1.0, 0.0));
}

TEST(Outlines, AMalformedFileGivesNothing) {
    const char* const bad[] = {
        "unit 3 1\n3\n0 0\n1 1\n",           // a point short
        "unit 3 1\n2\n0 0\n1 1\n",           // a ring of two points
        "unit 0 1\n3\n0 0 1 1 2 2\n",        // no such unit
        "unit 29 1\n3\n0 0 1 1 2 2\n",       // no such unit
        "unit 3 0\n",                        // no ring
        "piece 3 1\n3\n0 0 1 1 2 2\n",       // another word
        "unit 3 1\n3\n0 0 1 x 2 2\n",        // not a number
        "unit 3 1\n3\n0 0 1 1 2 2\nunit",    // cut short
        "unit 3 1\n99999999\n0 0 1 1 2 2\n", // more points than any file holds
    };
    for (const char* text : bad)
        EXPECT_TRUE(parse(text).empty()) << text;
    EXPECT_TRUE(parse("").empty());
}

} // namespace
