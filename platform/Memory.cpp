#include "platform/Memory.h"

#include <cstdlib> // says which C library this is
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::memory {

void releaseLargeBlocksAtOnce() {
#if defined(__GLIBC__)
    // The library's own starting value; setting it keeps it from moving.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace platform::memory
