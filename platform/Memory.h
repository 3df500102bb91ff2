#pragma once
// How the program's large blocks of memory are kept.

#include <cstddef>

namespace platform::memory {

// Pictures and other large blocks are taken straight from the system and handed
// back as soon as they are freed. Left to itself, the C library raises that
// threshold the first time such a block is freed and keeps later ones for
// reuse, so the splash's pictures would stay counted against the program for
// its whole run. Call first thing at start. Does nothing where the C library
// offers no such setting.
void releaseLargeBlocksAtOnce();

// Makes every page of the block [data, data + bytes) present and writable in
// one request to the system, with its contents unchanged. A fresh block of
// memory otherwise costs one fault for each of its pages at its first writing,
// which on a virtual machine is several times the cost of this request. Meant
// for memory the program allocated (a mapped file would get private copies). Does
// nothing where the system has no such request, or refuses it.
void populate(const void* data, std::size_t bytes);

} // namespace platform::memory
