/*
 * Turns a read candidates file into a Plan against the database, then stores it. planUpdate walks
 * the units in slot order and finds each one's capital. It lets pickHolders choose the holders and
 * checks each holder's name and party against what the stored data can keep. It then compares each
 * holder with the POLITICO row for the office: matches are only counted, differences become
 * Changes and unknown parties become NewParty entries. storeUpdate replays the Plan on its own
 * Database opened on dbPath and inside one transaction. It records the source and the update time,
 * and writes the new keys into the Plan only after the commit.
 */
#include "editor/TseUpdate.h"

#include <QDateTime>
#include <map>
#include <optional>

#include "editor/Grid.h"
#include "editor/Storable.h"
#include "editor/TseHolders.h"
#include "storage/Database.h"
#include "storage/LastUpdate.h"
#include "storage/Numbers.h"
#include "storage/Text.h"
#include "storage/Transaction.h"
#include "units/Units.h"

namespace editor::tse {

namespace {

constexpr int kLargestCode = 32767; // keys and codes are 16-bit in the stored data

// The Distrito Federal has no municipalities, hence no mayor.
constexpr const char* kNoMayor = "DF";

QString fromDb(const std::string& utf8) {
    return storage::text::toWidget(storage::text::utf8Decode(utf8));
}

std::string toDb(const QString& s) {
    return storage::text::utf8Encode(storage::text::fromWidget(s));
}

struct Unit {
    int code = 0;
    std::string sigla;
    QString capital;
    // Zero stands for no capital. planUpdate gives pickHolders only the units with a nonzero city,
    // and storeUpdate writes this value as codigo_cidade of a new mayor.
    std::int64_t city = 0; // the capital's city key; 0 without a capital
};

struct Current {
    std::int64_t key = 0;
    QString name;
    int party = 0;
};

// Only the first row is read. nullopt means the office has no row for that unit, so its Change
// keeps key 0 and storeUpdate inserts a row.
std::optional<Current> currentHolder(storage::Database& db, const std::string& sql, std::int64_t value) {
    const storage::Result r = db.query(sql, {value});
    if (r.atEnd()) return std::nullopt;
    return Current{storage::numbers::parseInt(r.fieldText("codigo")), fromDb(r.fieldText("nome")),
                   int(storage::numbers::parseInt(storage::numbers::keyText(r.fieldText("codigo_partido"))))};
}

std::vector<Unit> unitsInRowOrder(storage::Database& db) {
    std::vector<Unit> out;
    // Slot 0 is skipped. A code with no ESTADO row is left out and so never gets a change. The
    // sigla is trimmed because it is the key matched against the file's SG_UF.
    for (int slot = 1; slot < kRows; ++slot) {
        const int code = slotCodes()[std::size_t(slot)];
        const storage::Result r =
            db.query("select sigla from ESTADO where codigo_estado=?", {std::int64_t(code)});
        if (r.atEnd()) continue;
        Unit u{code, storage::text::trim(storage::text::utf8Decode(r.fieldText(0))), {}, 0};
        const storage::Result c = db.query(
            "select nome,codigo from CIDADE where codigo_estado=? and importancia='C'", {std::int64_t(code)});
        // DF gets no capital even when a city is marked 'C'. Where several cities are marked, only
        // the first row is used.
        if (!c.atEnd() && u.sigla != kNoMayor) {
            u.capital = fromDb(c.fieldText("nome"));
            u.city =
                storage::numbers::parseInt(storage::numbers::keyText(units::cityKey(c.fieldText("codigo"))));
        }
        out.push_back(std::move(u));
    }
    return out;
}

QString officeOf(Office office, const std::string& uf) {
    return (office == Office::Governor ? QStringLiteral("do governador de ")
                                       : QStringLiteral("do prefeito da capital de ")) +
           QString::fromStdString(uf);
}

[[noreturn]] void refuseHolder(const Holder& h, Office office, const std::string& uf, const QString& what) {
    throw FileError(
        QStringLiteral("%1 %2 (linha %3 do arquivo %4) %5 Nada foi gravado.")
            .arg(QStringLiteral("O nome \"%1\"").arg(storage::text::quote(h.name)), officeOf(office, uf))
            .arg(h.line)
            .arg(h.where, what)
            .toStdString());
}

void checkHolder(const Holder& h, Office office, const std::string& uf) {
    // The length is counted in QString code units against kNameChars.
    if (std::size_t(h.name.size()) > storage::text::kNameChars)
        refuseHolder(h, office, uf,
                     QStringLiteral("tem %1 caracteres; o programa guarda nomes de até %2.")
                         .arg(h.name.size())
                         .arg(storage::text::kNameChars));
    if (const QString bad = firstUnstorable(h.name); !bad.isEmpty())
        refuseHolder(h, office, uf,
                     QStringLiteral("tem o caractere \"%1\", que o banco de dados não guarda.").arg(bad));
    // The party number must fit the stored 16-bit codes, from 1 to kLargestCode.
    if (h.party < 1 || h.party > kLargestCode)
        refuseHolder(
            h, office, uf,
            QStringLiteral("tem o número de partido %1, fora do intervalo de 1 a 32767.").arg(h.party));
}

// Called only for a party the database lacks. Both texts must be storable, and the sigla must not
// be empty, since the new PARTIDO row takes the file's sigla.
void checkParty(const Holder& h, Office office, const std::string& uf) {
    for (const QString& text : {h.partySigla, h.partyName})
        if (const QString bad = firstUnstorable(text); !bad.isEmpty())
            throw FileError(
                QStringLiteral("O partido \"%1\" %2 (linha %3 do arquivo %4), que o banco de dados "
                               "ainda não tem, tem o caractere \"%5\", que o banco de dados não "
                               "guarda. Nada foi gravado.")
                    .arg(storage::text::quote(text), officeOf(office, uf))
                    .arg(h.line)
                    .arg(h.where, bad)
                    .toStdString());
    if (h.partySigla.isEmpty())
        throw FileError(QStringLiteral("O partido de número %1 %2 (linha %3 do arquivo %4) não tem sigla no "
                                       "arquivo, e o banco de dados não o tem. Nada foi gravado.")
                            .arg(h.party)
                            .arg(officeOf(office, uf))
                            .arg(h.line)
                            .arg(h.where)
                            .toStdString());
}

} // namespace

Plan planUpdate(storage::Database& db, const Candidates& file) {
    const std::vector<Unit> units = unitsInRowOrder(db);
    std::map<std::string, QString> capitals;
    for (const Unit& u : units)
        if (u.city != 0) capitals[u.sigla] = u.capital;
    const Holders holders = pickHolders(file.elected, capitals, file.fileName);

    Plan plan;
    plan.governors = !holders.governors.empty();
    plan.mayors = !holders.mayors.empty();
    plan.source = {toDb(file.facts.year), toDb(file.facts.generated), toDb(file.fileName)};

    std::map<int, QString> siglas; // the parties' siglas, the database's and the new ones
    // siglas starts with the database's parties and gains each new one below. A second holder of
    // the same new party therefore adds no second NewParty.
    for (storage::Result r = db.query("select codigo,sigla from PARTIDO"); !r.atEnd(); r.next())
        siglas[int(storage::numbers::parseInt(r.fieldText("codigo")))] = fromDb(r.fieldText("sigla"));

    for (const Unit& u : units) {
        for (const Office office : {Office::Governor, Office::Mayor}) {
            const auto& byUnit = office == Office::Governor ? holders.governors : holders.mayors;
            const auto found = byUnit.find(u.sigla);
            if (found == byUnit.end()) continue;
            const Holder& h = found->second;
            checkHolder(h, office, u.sigla);
            if (!siglas.count(h.party)) {
                checkParty(h, office, u.sigla);
                // The party's name is rewritten like a person's ("PARTIDO LIBERAL" gives "Partido
                // Liberal"), while the sigla is kept as the file writes it.
                plan.parties.push_back({h.party, h.partySigla, ballotName(h.partyName)});
                siglas[h.party] = h.partySigla;
            }
            const std::optional<Current> now =
                office == Office::Governor
                    ? currentHolder(
                          db,
                          "select codigo,nome,codigo_partido from POLITICO where codigo_cargo=2 and "
                          "codigo_estado=?",
                          u.code)
                    : currentHolder(
                          db,
                          "select codigo,nome,codigo_partido from POLITICO where codigo_cargo=3 and "
                          "codigo_cidade=?",
                          u.city);
            // A holder counts as the same only when both the name and the party match. The name is
            // compared after ballotName, so "Tarcísio De Freitas" stored against "Tarcísio de
            // Freitas" still makes a change.
            if (now && now->name == h.name && now->party == h.party) {
                ++(office == Office::Governor ? plan.sameGovernors : plan.sameMayors);
                continue;
            }
            Change c;
            c.uf = u.sigla;
            c.unit = u.code;
            c.office = office;
            c.city = office == Office::Mayor ? u.city : 0;
            if (now) {
                c.key = now->key;
                c.oldName = now->name;
                // The old party may be missing from siglas; oldSigla then stays empty and the
                // preview shows the name without parentheses.
                const auto old = siglas.find(now->party);
                if (old != siglas.end()) c.oldSigla = old->second;
            }
            c.newName = h.name;
            c.newParty = h.party;
            // The entry exists here, either from the database or from the insertion above.
            c.newSigla = siglas[h.party];
            plan.changes.push_back(std::move(c));
        }
    }
    return plan;
}

void storeUpdate(const std::string& dbPath, Plan& plan) {
    storage::Database db(dbPath);
    storage::Transaction t(db);
    // Parties are inserted before the POLITICO rows that name them.
    for (const NewParty& p : plan.parties)
        db.execute("insert into PARTIDO (codigo,sigla,nome) values (?,?,?)",
                   {std::int64_t(p.number), toDb(p.sigla), toDb(p.name)});
    std::vector<std::int64_t> keys;
    for (const Change& c : plan.changes) {
        // An existing row is updated in place, which keeps its office, unit and city.
        if (c.key != 0) {
            db.execute("update POLITICO set nome=?, codigo_partido=? where codigo=?",
                       {toDb(c.newName), std::int64_t(c.newParty), c.key});
            keys.push_back(c.key);
            continue;
        }
        // The next key is read after the earlier inserts of this same transaction, so successive
        // inserts get successive keys: if the maximum is 120, they get 121, then 122. Past 32767
        // it throws before the commit is reached.
        const storage::Result r = db.query("select coalesce(max(codigo),0)+1 from POLITICO");
        const std::int64_t key = storage::numbers::parseInt(r.fieldText(0));
        if (key > kLargestCode)
            throw FileError("A tabela POLITICO não tem mais códigos livres (até 32767). Nada foi gravado.");
        if (c.office == Office::Governor)
            db.execute("insert into POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado) "
                       "values (?,?,?,2,?)",
                       {key, toDb(c.newName), std::int64_t(c.newParty), std::int64_t(c.unit)});
        else
            db.execute(
                "insert into POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) "
                "values (?,?,?,3,?,?)",
                {key, toDb(c.newName), std::int64_t(c.newParty), std::int64_t(c.unit), c.city});
        keys.push_back(key);
    }
    namespace hs = storage::holdersource;
    // The source is recorded only for the offices the file covered, so a municipal file leaves the
    // governors' source as it was.
    if (plan.governors) hs::record(db, hs::Office::Governors, plan.source);
    if (plan.mayors) hs::record(db, hs::Office::Mayors, plan.source);
    storage::lastupdate::record(db, QDateTime::currentDateTime());
    t.commit();
    // keys holds one entry per change, in order, so index i matches. Because this runs after the
    // commit, a throw earlier leaves the Plan's keys as they were planned.
    for (std::size_t i = 0; i < keys.size(); ++i)
        plan.changes[i].key = keys[i];
}

} // namespace editor::tse
