#include "map/UnitData.h"

#include <optional>

#include "storage/Database.h"
#include "storage/Numbers.h"
#include "storage/Text.h"
#include "storage/Transaction.h"
#include "units/Units.h"

namespace map::unitdata {

using storage::text::capped;

namespace {

struct Party {
    std::string sigla, nome;
};

Party readParty(storage::Database& db, const std::string& key) {
    Party p;
    const storage::Result r = db.query("select sigla,nome from PARTIDO where codigo=" + key);
    if (!r.atEnd()) {
        p.sigla = storage::text::utf8Decode(r.fieldText("sigla"));
        p.nome = storage::text::utf8Decode(r.fieldText("nome"));
    }
    return p;
}

struct Holder {
    std::string name;
    Party party;
};

// An office holder from the first row of `sql` (none when `sql` is empty) and
// the holder's party; party key 0 matches no party row.
Holder readHolder(storage::Database& db, const std::string& sql) {
    Holder h;
    std::string party = "0";
    if (!sql.empty()) {
        const storage::Result r = db.query(sql);
        if (!r.atEnd()) {
            h.name = storage::text::utf8Decode(r.fieldText("nome"));
            party = storage::numbers::keyText(r.fieldText("codigo_partido"));
        }
    }
    h.party = readParty(db, party);
    return h;
}

storage::Result queryEstado(storage::Database& db, const std::string& code) {
    return db.query("select * from ESTADO where codigo_estado=" + code);
}

} // namespace

Figures parseFigures(const storage::Result& r, const char* population, const char* area, const char* pib) {
    std::string pibText, areaText, populationText;
    if (!r.atEnd()) {
        pibText = r.fieldText(pib);
        areaText = r.fieldText(area);
        populationText = r.fieldText(population);
    }
    Figures f;
    f.population = storage::numbers::parse(populationText);
    f.area = storage::numbers::parse(areaText);
    f.pib = storage::numbers::parse(pibText) / 1000;
    return f;
}

Figures readFigures(storage::Database& db, int code) {
    return parseFigures(queryEstado(db, std::to_string(code)), "populacao", "area", "pib");
}

const Figures& figuresForBars(storage::Database& db, int code, Figures& known) {
    if (known.pib == 0 || known.area == 0 || known.population == 0) known = readFigures(db, code);
    return known;
}

Panel readUnit(storage::Database& db, int code, Figures& figures) {
    const std::string c = std::to_string(code);
    // One read lock over the six queries instead of one per statement; the read-only
    // transaction ends (and so unlocks) when this scope ends, also on errors.
    std::optional<storage::Transaction> together;
    if (!db.inTransaction()) together.emplace(db);
    Panel p;
    {
        const storage::Result r = queryEstado(db, c);
        figures = parseFigures(r, "populacao", "area", "pib");
        p.estado = capped(storage::text::utf8Decode(r.fieldText("nome")), kNameChars) + "-" +
                   capped(storage::text::utf8Decode(r.fieldText("sigla")), kSiglaChars);
    }
    std::string key;
    {
        const storage::Result r =
            db.query("select nome,codigo from CIDADE where codigo_estado=" + c + " and importancia='C'");
        if (!r.atEnd()) {
            p.capital = capped(storage::text::utf8Decode(r.fieldText("nome")), kNameChars);
            // A code too short (or NULL) to hold a city key leaves the key empty: no mayor.
            const std::string ck = units::cityKey(r.fieldText("codigo"));
            if (!ck.empty()) key = storage::numbers::keyText(ck);
        }
    }
    const Holder governor = readHolder(
        db, "select codigo_partido,nome from POLITICO where codigo_cargo=2 and codigo_estado=" + c);
    p.governor = capped(governor.name, kNameChars);
    p.governorParty = capped(governor.party.sigla, kSiglaChars);
    p.governorPartyName = capped(governor.party.nome, kPartyNameChars);

    // Without a capital there is no city key, and so no mayor.
    const Holder mayor = readHolder(
        db, key.empty()
                ? std::string()
                : "select codigo_partido,nome from POLITICO where codigo_cargo=3 and codigo_cidade=" + key);
    p.mayor = capped(mayor.name, kNameChars);
    p.mayorParty = capped(mayor.party.sigla, kSiglaChars);
    p.mayorPartyName = capped(mayor.party.nome, kPartyNameChars);
    return p;
}

} // namespace map::unitdata
