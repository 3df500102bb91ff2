// The vote list's rules without a screen: one row at least, the spare row after
// reading, empty rows that are no entries, and the limit of 74 entries.
#include <gtest/gtest.h>

#include "votes/List.h"

namespace {

using votes::listfile::Entry;

std::vector<Entry> numbered(int n) {
    std::vector<Entry> out;
    for (int i = 0; i < n; ++i)
        out.push_back({"2000", "Vereador", "S", "Nome " + std::to_string(i), "", ""});
    return out;
}

TEST(VoteList, ANewListIsOneEmptyRow) {
    votes::List l;
    EXPECT_EQ(l.rows(), 1);
    EXPECT_EQ(l.filled(), 0);
    EXPECT_TRUE(votes::listfile::isEmpty(l.row(1)));
}

// Rows after reading k entries: one spare empty row while there is room for one more.
TEST(VoteList, ReadingLeavesASpareRowWhileThereIsRoom) {
    const struct {
        int entries, rows;
        bool full;
    } cases[] = {{0, 1, false}, {1, 2, false}, {48, 49, false}, {73, 74, false}, {74, 74, true}};
    for (const auto& c : cases) {
        votes::List l;
        l.load(numbered(c.entries));
        EXPECT_EQ(l.rows(), c.rows) << c.entries;
        EXPECT_EQ(l.filled(), c.entries) << c.entries;
        EXPECT_EQ(l.full(), c.full) << c.entries;
        EXPECT_EQ(l.row(1)[3], c.entries ? "Nome 0" : "") << c.entries;
    }
}

TEST(VoteList, EmptyRowsAreNoEntriesAndTheListIsFullAt74) {
    votes::List l;
    l.load(numbered(73));    // 73 entries and the spare row
    EXPECT_TRUE(l.addRow()); // another empty row: still 73 entries
    EXPECT_EQ(l.rows(), 75);
    l.setField(74, votes::listfile::kColumns - 1, "texto");
    EXPECT_EQ(l.filled(), 74);
    EXPECT_FALSE(l.addRow()); // full: nothing added
    EXPECT_EQ(l.rows(), 75);
    EXPECT_EQ(l.all().size(), 75u);
    l.reset();
    EXPECT_EQ(l.rows(), 1);
    EXPECT_EQ(l.filled(), 0);
}

} // namespace
