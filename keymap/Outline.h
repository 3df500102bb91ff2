#pragma once
// The units' outlines the key map is drawn from, and their text form: the
// generator writes it, the program reads the copy built into it.
//
// The text: blanks and line ends separate whole numbers and words; a line
// starting with '#' is a comment. Each outline is "unit <label> <rings>", then
// per ring its point count and its points, x and y in 1/256ths of a key-map pixel.

#include <QByteArray>
#include <QPointF>
#include <vector>

namespace keymap {

// One filled outline: its rings are filled together by the even-odd rule.
struct Outline {
    int label; // 1..26 a unit, 28 the separate piece of Pará
    std::vector<std::vector<QPointF>> rings;
};

// Reads the text form; empty when it is malformed.
std::vector<Outline> parseOutlines(const QByteArray& text);

// The text form of one outline, each coordinate rounded to the nearest 1/256th.
QByteArray outlineText(const Outline& outline);

} // namespace keymap
