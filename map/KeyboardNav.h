#pragma once
// The map by keyboard, without widgets: which units share a border on the map as
// it is drawn, which neighbour an arrow key leads to, and which units a typed
// text names.

#include <QPointF>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "map/KeyMapView.h"

namespace storage {
class Database;
}

namespace map::keyboard {

using unitmap::kSlots;

enum class Arrow { Left, Right, Up, Down };

struct Neighbourhood {
    // The units each unit (1..27) meets across a border line, in slot order.
    std::array<std::vector<int>, kSlots + 1> neighbours;
    // The centre of each unit's pixels, in the picture's pixels.
    std::array<QPointF, kSlots + 1> centre;
};

// Read off the key map: two units are neighbours where a border pixel has both
// within one pixel of it; the Distrito Federal meets the units around its square.
Neighbourhood neighbourhoodOf(const unitmap::KeyMapView& view, const unitmap::UnitTable& table);

// The neighbour of `from` an arrow leads to: among those whose centre lies on the
// arrow's side, the nearest, counting a centre off the arrow's line as farther;
// 0 when none lies on that side.
int step(const Neighbourhood& n, int from, Arrow arrow);

// The unit whose centre lies nearest the middle of a picture of `size`: where the
// arrows start from when no unit is marked.
int middle(const Neighbourhood& n, QSize size);

// A unit's name and sigla, as the database gives them.
struct Name {
    QString name;
    QString sigla;
};
using Names = std::array<Name, kSlots + 1>;

// ESTADO's names and siglas by slot (codes from the unit table).
Names readNames(storage::Database& db, const unitmap::UnitTable& table);

// The slots whose sigla is `typed` or whose name begins with it, case, accents and
// surrounding blanks ignored, in the order of their names; none for an empty text.
std::vector<int> matches(const Names& names, const QString& typed);

} // namespace map::keyboard
