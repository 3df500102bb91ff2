#pragma once
// How the program's large blocks of memory are kept.

namespace platform::memory {

// Pictures and other large blocks are taken straight from the system and handed
// back as soon as they are freed. Left to itself, the C library raises that
// threshold the first time such a block is freed and keeps later ones for
// reuse, so the splash's pictures would stay counted against the program for
// its whole run. Call first thing at start. Does nothing where the C library
// offers no such setting.
void releaseLargeBlocksAtOnce();

} // namespace platform::memory
