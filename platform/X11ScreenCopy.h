#pragma once
// The screen's pixels read straight from the X11 server, with no conversion,
// where the toolkit's own copy converts the pixels three times.

#include <QImage>
#include <QRect>

namespace platform::screen::x11 {

// The root window's pixels in `rect` (device pixels, inside the screen) as an
// RGB32 picture (in memory for large pictures, see LargeImage.h). A null picture when the
// program does not run on X11, the server has several screens, or its pixels
// are not 32-bit RGB in this machine's byte order; the caller then copies the
// toolkit's way.
QImage copy(const QRect& rect);

} // namespace platform::screen::x11
