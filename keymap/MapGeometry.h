#pragma once
// The map's geometry, named once for the program and the key-map generator: the
// built-in key map's size, the size step, the points the units are found and
// filled from, and the frames the reference points and the outlines are given in.
//
// The key map's labels are point numbers: 1..26 the units filled in their key
// colour, 27 the Distrito Federal (a square on Goiás, never filled), 28 the
// separate piece of Pará (the Marajó archipelago).

#include <QPoint>
#include <QSize>

namespace keymap {

// The built-in key map, the frame of the reference points and of the outlines.
inline constexpr QSize kKeyMapSize(633, 600);
// What one size step adds to the map's width and height.
inline constexpr QSize kSizeStep(17, 16);

inline constexpr int kPoints = 28;
inline constexpr int kPara = 5;             // the unit with a second piece
inline constexpr int kGoias = 10;           // the unit around the Distrito Federal
inline constexpr int kRioGrandeDoSul = 26;  // the unit of the two large lagoons
inline constexpr int kDistritoFederal = 27; // found by position, never filled
inline constexpr int kMarajo = 28;          // the point inside Pará's second piece

// On the built-in key map: the Distrito Federal's square, an outline in the border
// colour from its reference point, and the capital marker drawn from each point.
inline constexpr QSize kDistritoFederalSquare(3, 3);
inline constexpr QSize kMarkerSize(4, 4);

// Outline coordinates are kept in whole 1/256ths of a key-map pixel.
inline constexpr int kOutlineUnit = 256;

// Reference point `n` (1..28) in key-map pixels: inside its unit, at its capital.
// The seed of every fill of the unit and the top-left pixel of its capital marker;
// for the Distrito Federal the top-left pixel of its 3 x 3 square.
QPoint referencePoint(int n);

// The same point in the base frame of 360 x 341 it was first given in.
QPoint basePoint(int n);

// A base-frame point in key-map pixels: scaled to the picture, then moved by (18, 15).
QPoint fromBaseFrame(QPoint base);

} // namespace keymap
