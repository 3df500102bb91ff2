/*
 * Holds the screen's rows as list-file entries, keeping at least one row and judging fullness by
 * the non-empty rows alone.
 */
#include "votes/List.h"

#include <algorithm>

namespace votes {

void List::reset() {
    m_rows.assign(1, listfile::Entry{});
}

void List::load(const std::vector<listfile::Entry>& entries) {
    m_rows = entries;
    // A file with kMaxEntries entries gets no empty row after them; a shorter one gets a row to
    // type into.
    if (m_rows.size() < std::size_t(listfile::kMaxEntries)) m_rows.emplace_back();
}

void List::setField(int r, int column, const std::string& text) {
    // at() throws for a row below 1 or past the end, and for a column outside 0 to 5.
    m_rows.at(static_cast<std::size_t>(r - 1)).at(static_cast<std::size_t>(column)) = text;
}

int List::filled() const {
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(),
                                          [](const listfile::Entry& e) { return !listfile::isEmpty(e); }));
}

bool List::addRow() {
    if (full()) return false;
    m_rows.emplace_back();
    return true;
}

} // namespace votes
