#pragma once
// The 27 federative units as the program knows them, fixed in its code: slot
// numbers (also the row order of the editor's grid), ESTADO codes, siglas,
// regions and the places of their reference points on the base frame (360 x 341);
// and how a capital's mayor is keyed. Shared by the map and the editor; no
// pictures, no database.
//
// Slots are 1..27; point 28 is the separate piece of slot 5 (the Marajó
// archipelago of Pará). Arrays are indexed by slot/point number (index 0 unused).

#include <array>
#include <string>

namespace units {

inline constexpr int kSlots = 27;
inline constexpr int kPoints = 28;
inline constexpr int kRegions = 5;
inline constexpr int kDistritoFederal = 27; // found by position, never painted
inline constexpr int kPara = 5;             // the slot with a second piece
inline constexpr int kMarajo = 28;          // the point inside that piece

struct Fixed {
    int code;   // ESTADO.codigo_estado; 0 for the Marajó point
    int region; // 1 Norte .. 5 Sul; 0 for the Marajó point
    int baseX, baseY;
    const char* sigla; // the unit's abbreviation; empty for the Marajó point
};

const std::array<Fixed, kPoints + 1>& fixed();

// Characters 3 to 7 of a city code: the key of its mayor (empty when too short).
std::string cityKey(const std::string& cityCode);

} // namespace units
