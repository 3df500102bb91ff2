#pragma once
// A vote list as the screen shows it: its rows, 1 and up (row 0 of the grid is
// the header), and the list's rules. There is always at least one row, which
// may be empty; rows are added at the end and never removed one by one, only
// all at once by a reset. Empty rows are no entries: a list file skips them,
// and a list is full with kMaxEntries entries, whatever empty rows it has.

#include <string>
#include <vector>

#include "votes/ListFile.h"

namespace votes {

class List {
public:
    List() { reset(); }

    // Back to one empty row.
    void reset();
    // The entries read from a list file, and one empty row after them while the
    // list has room for one more.
    void load(const std::vector<listfile::Entry>& entries);

    // Rows, empty ones included.
    int rows() const { return static_cast<int>(m_rows.size()); }
    // Row `r`, from 1.
    const listfile::Entry& row(int r) const { return m_rows.at(static_cast<std::size_t>(r - 1)); }
    void setField(int r, int column, const std::string& text);

    // Rows that are entries (not empty).
    int filled() const;
    bool full() const { return filled() >= listfile::kMaxEntries; }
    // Adds an empty row at the end, unless the list is full (false then, nothing added).
    bool addRow();

    // Every row, in order, as the list-file writer takes them.
    const std::vector<listfile::Entry>& all() const { return m_rows; }

private:
    std::vector<listfile::Entry> m_rows;
};

} // namespace votes
