#pragma once
// The pictures of the screens, compiled into the program.

#include <QImage>
#include <QSize>

namespace assets::pictures {

// The key map (keymap::kKeyMapSize), read-only: the built-in pixels themselves, one byte a
// pixel with its colour table (RGB32 only where the build did not store it so).
QImage keyMap();
// A picture by file name; a blank one of `size` if it is missing.
QImage load(const char* name, QSize size);
// The title strip picture, 215 x 32.
QImage title();
// The splash picture, 621 x 600: the map on black. Read-only: the built-in
// pixels themselves, one byte a pixel with its colour table (RGB32 only where
// the build did not store it so).
QImage splash();

} // namespace assets::pictures
