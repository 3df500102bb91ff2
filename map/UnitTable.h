#pragma once
// The 27 federative units of the map: slot numbers, codes, regions, reference
// points and the key colours sampled from the key map picture.
//
// Slots are 1..27; point 28 is the separate piece of slot 5 (the Marajó
// archipelago of Pará). Arrays are indexed by slot/point number (index 0 unused).

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <array>

#include "keymap/MapGeometry.h"
#include "units/Units.h"

namespace map::unitmap {

using keymap::kDistritoFederal;
using keymap::kMarajo;
using keymap::kPara;
using keymap::kPoints;
using units::kRegions;
using units::kSlots;

// Border colour of every unit outline, (202, 232, 255).
inline constexpr QRgb kBorder = qRgb(202, 232, 255);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);

// Region colours: 1 Norte red, 2 Nordeste yellow, 3 Centro Oeste fuchsia, 4 Sudeste lime, 5 Sul aqua.
QRgb regionColour(int region);
const char* regionName(int region);

struct UnitTable {
    std::array<int, kPoints + 1> code{};   // ESTADO.codigo_estado, slots 1..27
    std::array<int, kPoints + 1> region{}; // 1..5, slots 1..27
    std::array<QPoint, kPoints + 1> ref{}; // reference points 1..28
    std::array<QRgb, kPoints + 1> key{};   // sampled key colours 1..28
    QRgb baseColour = 0;                   // key colour of slot 6
    QRgb border = kBorder;

    // Builds the table, sampling the key colours from the key map `picture`.
    static UnitTable build(const QImage& picture);
    // Slot whose unit has this ESTADO code, 0 when none.
    int slotOfCode(int code) const;
};

} // namespace map::unitmap
