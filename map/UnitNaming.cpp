/*
 * Builds a unit's spoken name and description from its ESTADO row, falling back to the sigla from
 * units::fixed() for the name, or to empty text for the description, when there is no database, no
 * row or a read error.
 */
#include "map/UnitNaming.h"

#include "map/FiguresText.h"
#include "map/UnitData.h"
#include "storage/Database.h"
#include "storage/Numbers.h"
#include "storage/Text.h"
#include "units/Units.h"

namespace map::unitdata {

namespace {

// The fixed table is indexed by slot number, the same numbering UnitTable::build copies codes and
// regions from.
const units::Fixed& unitOf(int slot) {
    return units::fixed()[std::size_t(slot)];
}

} // namespace

QString unitName(storage::Database* db, int slot) {
    const units::Fixed& u = unitOf(slot);
    const QString known = QString::fromLatin1(u.sigla);
    if (!db) return known;
    try {
        const storage::Result r =
            db->query("select nome,sigla from ESTADO where codigo_estado=" + std::to_string(u.code));
        if (r.atEnd()) return known;
        const std::string nome =
            storage::text::capped(storage::text::utf8Decode(r.fieldText("nome")), kNameChars);
        const std::string sigla =
            storage::text::capped(storage::text::utf8Decode(r.fieldText("sigla")), kSiglaChars);
        // A name that is empty after decoding and capping falls back to the known sigla; an empty
        // stored sigla only drops the parenthesised part.
        if (nome.empty()) return known;
        const QString name = storage::text::toWidget(nome);
        return sigla.empty()
                   ? name
                   : name + QStringLiteral(" (") + storage::text::toWidget(sigla) + QLatin1Char(')');
    } catch (const storage::Error&) {
        return known;
    }
}

QString unitDescription(storage::Database* db, int slot) {
    if (!db) return {};
    try {
        return figuresText(readFigures(*db, unitOf(slot).code));
    } catch (const storage::Error&) {
        return {};
    } catch (const storage::numbers::ParseError&) {
        return {};
    }
}

} // namespace map::unitdata
