// Test stand-ins kept in a slot: the newest answers, each one gives the role back
// to the one before when it goes, and a set-aside empties the slot for its lifetime.
#include <gtest/gtest.h>

#include "platform/StandIn.h"

namespace {

struct Hook : platform::StandIn<Hook> {
    explicit Hook(int n) : id(n) {}
    int id;
};
// Another kind has a slot of its own.
struct Other : platform::StandIn<Other> {};

int answering() {
    return Hook::newest() ? Hook::newest()->id : 0;
}

TEST(StandIn, TheNewestAnswersAndGivesTheRoleBackWhenItGoes) {
    EXPECT_EQ(answering(), 0);
    {
        Hook first(1);
        EXPECT_EQ(answering(), 1);
        {
            Hook second(2);
            EXPECT_EQ(answering(), 2);
            EXPECT_EQ(Other::newest(), nullptr);
        }
        EXPECT_EQ(answering(), 1);
    }
    EXPECT_EQ(answering(), 0);
}

TEST(StandIn, ASetAsideEmptiesTheSlotUntilItEnds) {
    Hook first(1);
    Other other;
    {
        Hook::SetAside aside;
        EXPECT_EQ(answering(), 0);
        EXPECT_EQ(Other::newest(), &other); // only its own kind
        {
            // A stand-in made meanwhile answers, and gives the slot back empty.
            Hook inner(3);
            EXPECT_EQ(answering(), 3);
        }
        EXPECT_EQ(answering(), 0);
    }
    EXPECT_EQ(answering(), 1);
}

} // namespace
