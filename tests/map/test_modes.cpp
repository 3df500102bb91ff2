// The modes shown beside the title, without a window.
#include <gtest/gtest.h>

#include "map/Modes.h"

namespace {

// Seven of the eight on/off mixes are checked, all but click with free layout and no sum; the
// modes that are on are joined by " · " in the order sum, click, free, and none on gives an empty
// text.
TEST(Modes, TheModesThatAreOnInTheMenusOrder) {
    struct Case {
        bool sum, click, free;
        const char* shown; // UTF-8
    };
    const Case cases[] = {
        {false, false, false, ""},
        {true, false, false, "Modo soma"},
        {false, true, false, "Modo clique"},
        {false, false, true, "Layout livre"},
        {true, true, false, "Modo soma · Modo clique"},
        {true, false, true, "Modo soma · Layout livre"},
        {true, true, true, "Modo soma · Modo clique · Layout livre"},
    };
    // The expected text goes through QString::fromUtf8 because the " · " separator is not ASCII.
    for (const Case& c : cases)
        EXPECT_EQ(map::modes::shown(c.sum, c.click, c.free), QString::fromUtf8(c.shown));
}

} // namespace
