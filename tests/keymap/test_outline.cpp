// The text form of the units' outlines: how it is read, and written back.
#include <QByteArray>
#include <gtest/gtest.h>

#include "keymap/Outline.h"

using keymap::parseOutlines;

namespace {

TEST(Outlines, ASmallFileIsReadIn256thsOfAPixel) {
    const auto got = parseOutlines("# a comment\n"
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
        EXPECT_TRUE(parseOutlines(text).empty()) << text;
    EXPECT_TRUE(parseOutlines("").empty());
}

TEST(Outlines, AreWrittenIn256thsRoundedToTheNearest) {
    const keymap::Outline outline{
        7, {{{1.0, 2.0}, {0.5, 0.25}, {10.001, 3.999}}, {{-1.0, 0.0}, {2, 2}, {0, 3}}}};
    EXPECT_EQ(keymap::outlineText(outline), QByteArray("unit 7 2\n"
                                                       "3\n256 512\n128 64\n2560 1024\n"
                                                       "3\n-256 0\n512 512\n0 768\n"));
}

TEST(Outlines, WrittenTextReadsBackAsItWasWritten) {
    const keymap::Outline outline{28, {{{0.5, 0.25}, {100.75, 3.0}, {7.0, 599.5}, {632.0, 0.0}}}};
    const auto back = parseOutlines(keymap::outlineText(outline));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].label, 28);
    EXPECT_EQ(back[0].rings, outline.rings);
}

} // namespace
