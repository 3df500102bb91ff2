#pragma once
// The outlines of the federative units, built into the program, that the key map
// is drawn from at any size: key-map pixels of the 633 x 600 frame (projected as
// the built-in key map is), simplified. Sources and licences: outlines/SOURCES.md.

#include <QPointF>
#include <vector>

namespace assets::outlines {

// One filled piece: its rings are filled together by the even-odd rule.
struct Piece {
    int label; // 1..26 a unit of the key map, 28 the separate piece of Pará
    std::vector<std::vector<QPointF>> rings;
};

// The pieces in the order they are filled (a later piece covers an earlier one).
// Read once; empty when the built-in file is missing or malformed.
const std::vector<Piece>& pieces();

// Reads the text form (see outlines/units.txt); empty when it is malformed.
std::vector<Piece> parse(const QByteArray& text);

} // namespace assets::outlines
