#pragma once
// The pictures of the screens, compiled into the program.

#include <QImage>
#include <QSize>

namespace assets::pictures {

// The key map, 633 x 600, RGB32.
QImage keyMap();
// A picture by file name; a blank one of `size` if it is missing.
QImage load(const char* name, QSize size);
// The title strip picture, 215 x 32.
QImage title();
// The splash picture, 621 x 600, RGB32: the map on black. Read-only: it may
// be the built-in pixels themselves.
QImage splash();

} // namespace assets::pictures
