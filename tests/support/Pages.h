#pragma once
// Which pages of a block of memory the system holds, for tests of how memory is taken.

#include <cstddef>

namespace testsupport::pages {

// The system's page size.
std::size_t size();

struct Presence {
    bool mapped = false;     // every page of the block belongs to the program
    std::size_t pages = 0;   // pages holding [data, data + bytes), partial ones at the ends too
    std::size_t present = 0; // of which in memory
};
Presence of(const void* data, std::size_t bytes);

// Whether this system makes a block's pages present in one request (Linux 5.14 on).
bool systemPopulates();

} // namespace testsupport::pages
