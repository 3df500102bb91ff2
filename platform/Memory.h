#pragma once
// Memory the program has freed, handed back to the system.

namespace platform::memory {

// After a large short-lived use (the splash's pictures and window), the C
// library may keep the freed pages for later; this returns them at once, so
// they do not stay counted against the program. Does nothing where the C
// library offers no way.
void releaseFreed();

} // namespace platform::memory
