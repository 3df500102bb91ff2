#pragma once
// The 27 federative units as the program knows them, fixed in its code: slot
// numbers (also the row order of the editor's grid), ESTADO codes, siglas and regions;
// and how a capital's mayor is keyed. Shared by the map and the editor; no
// pictures, no database. Where the units lie on the map is the key map's
// (keymap/MapGeometry.h).
//
// Slots are 1..27. Arrays are indexed by slot number (index 0 unused).

#include <array>
#include <string>

namespace units {

inline constexpr int kSlots = 27;
inline constexpr int kRegions = 5;

struct Fixed {
    int code;          // ESTADO.codigo_estado
    int region;        // 1 Norte .. 5 Sul
    const char* sigla; // the unit's abbreviation
};

const std::array<Fixed, kSlots + 1>& fixed();

// Characters 3 to 7 of a city code: the key of its mayor (empty when too short).
std::string cityKey(const std::string& cityCode);

} // namespace units
