#pragma once
// Pictures big enough that taking their memory a page at a time shows.

#include <QImage>
#include <QSize>

namespace platform::memory {

// A picture of `size` in `format`, its pixels not yet set (as a new QImage's).
// Pictures of a megabyte or more lie in memory taken straight from the system,
// starting at a large-page boundary, advised for large pages and made present
// in one request: where the system gives large pages, the picture costs one
// fault for every 2 MiB instead of one for every 4 KiB. That memory goes back
// to the system with the last copy of the picture. Smaller pictures, and systems
// without such memory, get an ordinary picture. A null picture for an empty size
// or an invalid format.
QImage largeImage(QSize size, QImage::Format format);

} // namespace platform::memory
