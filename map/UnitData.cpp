#include "map/UnitData.h"

#include "storage/Database.h"
#include "storage/Numbers.h"
#include "storage/Text.h"

namespace unitdata {

namespace {

struct Party {
    std::string sigla, nome;
};

Party readParty(storage::Database& db, const std::string& key) {
    Party p;
    const storage::Result r = db.query("select sigla,nome from PARTIDO where codigo=" + key);
    if (!r.atEnd()) {
        p.sigla = text::utf8Decode(r.fieldText("sigla"));
        p.nome = text::utf8Decode(r.fieldText("nome"));
    }
    return p;
}

// The key is spliced into SQL below, so it goes in as a number the program wrote
// itself; anything that is not an integer (a damaged row) finds nothing.
std::string integerKey(const std::string& s) {
    try {
        return std::to_string(numbers::parseInt(s));
    } catch (const numbers::ParseError&) {
        return "0";
    }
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
            h.name = text::utf8Decode(r.fieldText("nome"));
            party = integerKey(r.fieldText("codigo_partido"));
        }
    }
    h.party = readParty(db, party);
    return h;
}

storage::Result queryEstado(storage::Database& db, const std::string& code) {
    return db.query("select * from ESTADO where codigo_estado=" + code);
}

} // namespace

std::string cityKey(const std::string& cityCode) {
    return cityCode.size() > 2 ? cityCode.substr(2, 5) : std::string();
}

Figures parseFigures(const storage::Result& r, const char* population, const char* area, const char* pib) {
    std::string pibText, areaText, populationText;
    if (!r.atEnd()) {
        pibText = r.fieldText(pib);
        areaText = r.fieldText(area);
        populationText = r.fieldText(population);
    }
    Figures f;
    f.population = numbers::parse(populationText);
    f.area = numbers::parse(areaText);
    f.pib = numbers::parse(pibText) / 1000;
    return f;
}

Figures readFigures(storage::Database& db, int code) {
    return parseFigures(queryEstado(db, std::to_string(code)), "populacao", "area", "pib");
}

namespace {

// Holds one read lock over a series of queries instead of taking and dropping
// it for each; ends (and so unlocks) when it goes out of scope, also on errors.
class ReadTogether {
public:
    explicit ReadTogether(storage::Database& db) : m_db(db) {
        if (!m_db.inTransaction()) {
            m_db.beginTransaction();
            m_own = true;
        }
    }
    ~ReadTogether() {
        if (!m_own) return;
        try {
            m_db.commit();
        } catch (...) {
            try {
                m_db.rollback();
            } catch (...) {
            }
        }
    }
    ReadTogether(const ReadTogether&) = delete;
    ReadTogether& operator=(const ReadTogether&) = delete;

private:
    storage::Database& m_db;
    bool m_own = false;
};

} // namespace

Panel readUnit(storage::Database& db, int code, Figures& figures) {
    const std::string c = std::to_string(code);
    const ReadTogether together(db);
    Panel p;
    {
        const storage::Result r = queryEstado(db, c);
        figures = parseFigures(r, "populacao", "area", "pib");
        p.estado = text::utf8Decode(r.fieldText("nome")) + "-" + text::utf8Decode(r.fieldText("sigla"));
    }
    std::string key;
    {
        const storage::Result r =
            db.query("select nome,codigo from CIDADE where codigo_estado=" + c + " and importancia=\"C\"");
        if (!r.atEnd()) {
            p.capital = text::utf8Decode(r.fieldText("nome"));
            key = integerKey(cityKey(r.fieldText("codigo")));
        }
    }
    const Holder governor = readHolder(
        db, "select codigo_partido,nome from POLITICO where codigo_cargo=2 and codigo_estado=" + c);
    p.governor = governor.name;
    p.governorParty = governor.party.sigla;
    p.governorPartyName = governor.party.nome;

    // Without a capital there is no city key, and so no mayor.
    const Holder mayor = readHolder(
        db, key.empty()
                ? std::string()
                : "select codigo_partido,nome from POLITICO where codigo_cargo=3 and codigo_cidade=" + key);
    p.mayor = mayor.name;
    p.mayorParty = mayor.party.sigla;
    p.mayorPartyName = mayor.party.nome;
    return p;
}

} // namespace unitdata
