/*
 * Page queries for tests on Linux: of counts how many pages of a range are resident using mincore,
 * and systemPopulates tells whether madvise accepts MADV_POPULATE_WRITE.
 */
#include "tests/support/Pages.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace testsupport::pages {

std::size_t size() {
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

Presence of(const void* data, std::size_t bytes) {
    const std::size_t page = size();
    const auto first = reinterpret_cast<std::uintptr_t>(data) / page * page;
    // The range is widened to whole pages: with 4096-byte pages, 10 bytes at 4100 give first 4096
    // and end 8192, so one page. If mincore fails, mapped stays false.
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes + page - 1) / page * page;
    std::vector<unsigned char> in((end - first) / page);
    Presence p;
    p.pages = in.size();
    if (mincore(reinterpret_cast<void*>(first), end - first, in.data()) != 0) return p;
    p.mapped = true;
    for (const unsigned char c : in) p.present += c & 1;
    return p;
}

bool systemPopulates() {
    const std::size_t page = size();
    void* p = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool ok = p != MAP_FAILED && madvise(p, page, MADV_POPULATE_WRITE) == 0;
    if (p != MAP_FAILED) munmap(p, page);
    return ok;
}

} // namespace testsupport::pages
