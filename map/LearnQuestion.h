#pragma once
// The learning mode's questions, without widgets: the four kinds, what a unit is
// called in them (its name with its article, as Portuguese says it) and their texts.

#include <QString>
#include <array>

#include "units/Units.h"

namespace map::learn {

enum class Kind {
    Where,     // "Onde fica o Tocantins?": the unit is picked on the map
    CapitalOf, // "Qual é a capital de Rondônia?": one of four capitals
    StateOf,   // "Porto Velho é capital de qual estado?": the unit is picked on the map
    RegionOf,  // "A que região pertence o Piauí?": one of the legend's five regions
};
inline constexpr std::array<Kind, 4> kKinds{Kind::Where, Kind::CapitalOf, Kind::StateOf, Kind::RegionOf};

// The article a unit's name takes: "o Tocantins", "a Bahia", "Pernambuco".
enum class Article { None, O, A, Os, As };

// The article of the unit in `slot` (1..27); None outside.
Article articleOf(int slot);

// What the questions need of a unit, as plain data (read by learn::readFacts).
struct Unit {
    QString name;    // "Tocantins"
    QString capital; // "Palmas"; empty when the database has none
    int region = 0;  // 1 Norte .. 5 Sul
};
// Indexed by slot (1..27); index 0 unused.
using Facts = std::array<Unit, units::kSlots + 1>;

// The question of `kind` about `unit`, whose name takes `article`.
QString questionText(Kind kind, const Unit& unit, Article article);

// Whether `unit` can be asked a question of `kind`: the capital questions need a capital.
bool askable(Kind kind, const Unit& unit);

} // namespace map::learn
