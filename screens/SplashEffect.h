#pragma once
// The pictures of the splash: a mask cut from the map picture, and the screen
// copy combined with the mask (AND) and the picture (OR), so that only the map
// shows over what lay beneath the window.

#include <QImage>
#include <QPoint>
#include <QSize>

namespace screens::splash {

inline constexpr int kWidth = 621;
inline constexpr int kHeight = 600;

// Where a borderless window of `window` size stands centred on a screen of
// `screen` size: (screen - window) / 2 on each axis, fractions dropped (towards
// zero, so a screen smaller than the window gives a negative corner).
QPoint centred(QSize screen, QSize window);

// Two-colour mask of `picture`: white where a pixel has the colour of the
// pixel at (1, 1), black everywhere else. One bit a pixel, the picture's size.
// An eight-bit picture is read as it lies, through its colours.
QImage makeMask(const QImage& picture);

// Bitwise AND / OR of `source` (read through its colours whatever its format,
// one- and eight-bit pictures as they lie) into `target` (RGB32), over the part
// both cover from their top-left corners, in place. Alpha stays opaque.
void andInto(QImage& target, const QImage& source);
void orInto(QImage& target, const QImage& source);

// `composed` with every pixel that is white in `mask` made fully transparent,
// for a translucent window where no screen copy can be had.
QImage transparentWhere(const QImage& composed, const QImage& mask);

} // namespace screens::splash
