#pragma once
// A window's frame buffer, ready before its first frame.

class QWidget;

namespace platform::framebuffer {

// For a window whose native window exists (from its show event on): gives its
// frame buffer the window's size now and makes all of its memory present at
// once, so the first frame is drawn into memory that is already there instead
// of taking it a page at a time. The first frame looks the same either way.
void prepare(QWidget& window);

} // namespace platform::framebuffer
