/*
 * Fills the editor grid from the database, one row per slot in slotCodes order. For each unit,
 * loadRow reads its ESTADO figures, finds the capital city, and then reads the governor (office 2
 * by state) and the mayor (office 3 by that city) from POLITICO. Each holder's party sigla is
 * looked up in PARTIDO. The stored PIB is shown divided by 1000.
 */
#include "editor/GridLoad.h"

#include "storage/Database.h"
#include "storage/Numbers.h"
#include "storage/Text.h"
#include "units/Units.h"

namespace editor {

namespace {

using storage::text::utf8Decode;

// The "0" defaults mean a missing holder leaves key "0" in the hidden key column and party "0" for
// the sigla lookup.
struct Holder {
    std::string name;
    std::string party = "0";
    std::string key = "0";
};

// Only the first result row is used; with no match, the defaults above stay.
Holder readHolder(storage::Database& db, const std::string& sql) {
    Holder h;
    const storage::Result r = db.query(sql);
    if (!r.atEnd()) {
        h.name = utf8Decode(r.fieldText("nome"));
        h.party = r.fieldText("codigo_partido");
        h.key = utf8Decode(r.fieldText("codigo"));
    }
    return h;
}

// No matching party, code 0 included when no such code exists, gives an empty sigla cell.
std::string readSigla(storage::Database& db, const std::string& party) {
    const storage::Result r =
        db.query("select sigla,nome from PARTIDO where codigo=" + storage::numbers::keyText(party));
    return r.atEnd() ? std::string() : utf8Decode(r.fieldText("sigla"));
}

} // namespace

std::string pibInThousands(const std::string& stored) {
    return storage::numbers::general(storage::numbers::parse(stored) / 1000);
}

void loadRow(storage::Database& db, int code, Grid& grid) {
    // The row is appended before any query, so a thrown error leaves it partly filled.
    Row& row = grid.emplace_back();
    const std::string c = std::to_string(code);

    std::string name, pib, area, population, sigla;
    {
        const storage::Result r = db.query("select * from ESTADO where codigo_estado=" + c);
        if (!r.atEnd()) {
            name = r.fieldText("nome");
            pib = r.fieldText("pib");
            area = r.fieldText("area");
            population = r.fieldText("populacao");
            sigla = r.fieldText("sigla");
        }
    }
    // The leading blank matches the blank that starts the column headers.
    row[kEstado] = " " + storage::text::trim(utf8Decode(name));
    row[kArea] = area;
    row[kPopulacao] = population;
    row[kPib] = pibInThousands(pib);
    row[kSigla] = sigla;

    std::string city;
    {
        const storage::Result r =
            db.query("select nome,codigo from CIDADE where codigo_estado=" + c + " and importancia='C'");
        // A state with no capital marked 'C' leaves city empty, and the mayor query is then
        // skipped.
        if (!r.atEnd()) city = units::cityKey(r.fieldText("codigo"));
    }

    const Holder governor = readHolder(
        db, "select codigo_partido,nome,codigo from POLITICO where codigo_cargo=2 and codigo_estado=" + c);
    row[kGovernador] = governor.name;
    row[kChaveGovernador] = governor.key;
    row[kPartidoGovernador] = readSigla(db, governor.party);

    // Without a capital the mayor cells are an empty name, key "0" and the sigla found for party
    // "0".
    Holder mayor;
    if (!city.empty())
        mayor = readHolder(
            db, "select codigo_partido,nome,codigo from POLITICO where codigo_cargo=3 and codigo_cidade=" +
                    storage::numbers::keyText(city));
    row[kPrefeito] = mayor.name;
    row[kChavePrefeito] = mayor.key;
    row[kPartidoPrefeito] = readSigla(db, mayor.party);
}

void loadGrid(storage::Database& db, Grid& grid) {
    for (int slot = 1; slot < kRows; ++slot)
        loadRow(db, slotCodes()[slot], grid);
}

} // namespace editor
