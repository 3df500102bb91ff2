#pragma once
// Menu buttons: a rounded face in one of four looks with a glyph drawn on it.

#include "Palette.h"

#include <QImage>
#include <functional>

class QPainter;

namespace tools::pictures {

constexpr int kButton = 30;

// Draws a glyph in a 30 x 30 box with the given colour. `pressed` asks for the
// glyph's pressed variant (an open padlock, an upright pin) where it has one.
using Glyph = std::function<void(QPainter&, const QColor&, bool pressed)>;

// One 30 x 30 button picture.
QImage pushButton(const Glyph& glyph);

// A toggle's strip of 127 x 30: image i (released, disabled, being clicked, held
// pressed) lies at x = i * 32 with a width of 30; the program cuts the strip there.
QImage toggleStrip(const Glyph& glyph);

} // namespace tools::pictures
