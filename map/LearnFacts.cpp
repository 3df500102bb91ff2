/*
 * Builds the facts the learning questions ask about. Each slot starts with the program's own
 * region and its sigla as its name. ESTADO rows then replace the name, and CIDADE rows marked "C"
 * fill the capital. A database code is matched to a slot by comparing its key text with each fixed
 * unit's code written in decimal. Names and capitals are decoded from UTF-8 and capped to the data
 * panel's length.
 */
#include "map/LearnFacts.h"

#include <string>

#include "map/UnitData.h"
#include "storage/Database.h"
#include "storage/Numbers.h"
#include "storage/Text.h"

namespace map::learn {

namespace {

// The slot of an ESTADO code as the database writes it; 0 for none.
int slotOfStoredCode(const std::string& text) {
    // A linear search over the 27 slots for each row; a code that matches no unit gives 0, and its
    // row is then skipped.
    for (int s = 1; s <= units::kSlots; ++s)
        if (storage::numbers::keyText(text) == std::to_string(units::fixed()[std::size_t(s)].code)) return s;
    return 0;
}

QString nameText(const std::string& utf8) {
    return storage::text::toWidget(
        storage::text::capped(storage::text::utf8Decode(utf8), unitdata::kNameChars));
}

} // namespace

Facts readFacts(storage::Database& db) {
    Facts f;
    for (int s = 1; s <= units::kSlots; ++s) {
        f[std::size_t(s)].region = units::fixed()[std::size_t(s)].region;
        f[std::size_t(s)].name = QString::fromLatin1(units::fixed()[std::size_t(s)].sigla);
    }
    for (storage::Result r = db.query("select codigo_estado,nome from ESTADO"); !r.atEnd(); r.next()) {
        const int s = slotOfStoredCode(r.fieldText(0));
        const QString name = nameText(r.fieldText(1));
        // A name that decodes to empty text leaves the sigla in place.
        if (s != 0 && !name.isEmpty()) f[std::size_t(s)].name = name;
    }
    for (storage::Result r = db.query("select codigo_estado,nome from CIDADE where importancia='C'");
         !r.atEnd(); r.next()) {
        const int s = slotOfStoredCode(r.fieldText(0));
        // The first capital of a unit, as the data panel shows it.
        if (s != 0 && f[std::size_t(s)].capital.isEmpty())
            f[std::size_t(s)].capital = nameText(r.fieldText(1));
    }
    return f;
}

} // namespace map::learn
