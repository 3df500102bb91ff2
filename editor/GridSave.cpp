#include "editor/GridSave.h"

#include "editor/Figures.h"
#include "editor/PartyLookup.h"

#include <QLocale>
#include <array>

#include "storage/Database.h"
#include "storage/LastUpdate.h"
#include "storage/Numbers.h"
#include "storage/Text.h"
#include "storage/Transaction.h"

namespace editor {

namespace {

constexpr long long kMaxCode = 32767; // keys and codes are 16-bit in the stored data

// Program text as UTF-8 for a message.
std::string shown(const std::string& program) {
    return storage::text::toWidget(program).toStdString();
}

// What the user typed, as a message quotes it: a long text is cut (storage::text::quote).
std::string typed(const std::string& program) {
    return storage::text::quote(storage::text::toWidget(program)).toStdString();
}

[[noreturn]] void notANumber(const Grid& g, std::size_t row, const char* column, const std::string& text,
                             const std::string& hint = {}) {
    throw SaveError("O valor \"" + typed(text) + "\" da coluna " + column + " de " + shown(unitName(g, row)) +
                    " não é um número" + hint + ". Nada foi salvo.");
}

storage::Param figure(const Grid& g, std::size_t row, int column, const char* title) {
    const std::string& text = g[row][column];
    const std::optional<storage::Param> p = decimalParam(replaced(text, ',', '.'));
    if (!p) notANumber(g, row, title, text);
    return *p;
}

// Digits in groups of three ("636.707", "1,234,567"): a count typed with thousands
// separators. Gives the digits alone, or nothing when the text is not so written.
std::optional<std::string> ungrouped(const std::string& text) {
    const std::string t = storage::text::trim(text);
    std::string digits;
    std::size_t run = 0;
    bool grouped = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            ++run;
        } else if ((c == '.' || c == ',') && run >= 1 && (grouped ? run == 3 : run <= 3)) {
            grouped = true;
            run = 0;
        } else {
            return std::nullopt;
        }
    }
    if (!grouped || run != 3) return std::nullopt;
    return digits;
}

// A population is a count of people: a whole number, typed without separators.
storage::Param population(const Grid& g, std::size_t row) {
    const std::string& text = g[row][kPopulacao];
    const std::string unit = shown(unitName(g, row));
    if (const std::optional<std::string> digits = ungrouped(text))
        throw SaveError("A população \"" + typed(text) + "\" de " + unit +
                        " não é um número inteiro. Digite a contagem sem separadores: " + typed(*digits) +
                        ". Nada foi salvo.");
    const storage::Param p = figure(g, row, kPopulacao, "População");
    if (!std::holds_alternative<std::int64_t>(p))
        throw SaveError("A população \"" + typed(text) + "\" de " + unit +
                        " não é um número inteiro. Digite a contagem de pessoas, sem separadores. "
                        "Nada foi salvo.");
    return p;
}

storage::Param pib(const Grid& g, std::size_t row) {
    const std::string& text = g[row][kPib];
    double thousands = 0;
    try {
        thousands = storage::numbers::parse(text);
    } catch (const storage::numbers::ParseError&) {
        const std::string sep = QLocale().decimalPoint().toStdString();
        notANumber(g, row, "PIB (mil)", text, " com o separador decimal \"" + sep + "\"");
    }
    return roundedParam(thousands * 1000);
}

std::int64_t holderKey(const Grid& g, std::size_t row, int column, const char* office) {
    const std::string& text = g[row][column];
    long long key = 0;
    try {
        key = storage::numbers::parseInt(text);
    } catch (const storage::numbers::ParseError&) {
        throw SaveError("O código \"" + typed(text) + "\" do " + office + " de " + shown(unitName(g, row)) +
                        " não é um número inteiro. Nada foi salvo.");
    }
    if (key < 0 || key > kMaxCode)
        throw SaveError("O código " + std::to_string(key) + " do " + office + " de " +
                        shown(unitName(g, row)) + " está fora do intervalo de 0 a 32767. Nada foi salvo.");
    return key;
}

// The party of a holder: none for an empty cell; a sigla the database does not
// hold refuses the save, naming the party it probably means where there is one.
long long holderParty(storage::Database& db, const Grid& g, std::size_t row, const std::string& sigla,
                      const char* office) {
    if (storage::text::trim(sigla).empty()) return 0;
    if (const std::optional<long long> code = partyCode(db, sigla)) return *code;
    const std::optional<std::string> similar = similarParty(db, sigla);
    throw SaveError("O partido \"" + typed(sigla) + "\" do " + office + " de " + shown(unitName(g, row)) +
                    " não existe no banco de dados." +
                    (similar ? " Você quis dizer \"" + shown(*similar) + "\"?" : std::string()) +
                    " Nada foi salvo.");
}

// An office holder's cells, read and checked.
HolderCells holderOf(const Grid& g, std::size_t row, int keyColumn, int nameColumn, int partyColumn,
                     const char* office) {
    return {holderKey(g, row, keyColumn, office), storage::text::utf8Encode(without(g[row][nameColumn], '"')),
            without(g[row][partyColumn], '"'), office};
}

// The party codes of both holders of a row, looked up on the save's connection.
std::array<std::int64_t, 2> partiesOf(storage::Database& db, const Grid& g, const ParsedRow& r) {
    std::array<std::int64_t, 2> codes{};
    for (std::size_t i = 0; i < 2; ++i) {
        const HolderCells& h = i == 0 ? r.governor : r.mayor;
        const long long party = holderParty(db, g, r.row, h.sigla, h.office);
        if (party < 0 || party > kMaxCode)
            throw SaveError("O código " + std::to_string(party) + " do partido \"" + typed(h.sigla) +
                            "\" do " + h.office + " de " + shown(unitName(g, r.row)) +
                            " está fora do intervalo de 0 a 32767. Nada foi salvo.");
        codes[i] = party;
    }
    return codes;
}

} // namespace

long long BuscarCodigoPartido(storage::Database& db, const std::string& sigla) {
    return partyCode(db, sigla).value_or(0);
}

std::vector<ParsedRow> parseGrid(const Grid& g) {
    std::vector<ParsedRow> rows;
    for (std::size_t row = 1; row < g.size(); ++row)
        rows.push_back({row, pib(g, row), population(g, row), figure(g, row, kArea, "Área"), g[row][kSigla],
                        holderOf(g, row, kChaveGovernador, kGovernador, kPartidoGovernador, "governador"),
                        holderOf(g, row, kChavePrefeito, kPrefeito, kPartidoPrefeito, "prefeito")});
    return rows;
}

void saveGrid(const std::string& dbPath, const Grid& grid) {
    // Every cell is read and checked before the database is touched.
    const std::vector<ParsedRow> rows = parseGrid(grid);
    storage::Database db(dbPath);
    storage::Transaction t(db);
    // Every party is looked up before anything is written.
    std::vector<std::array<std::int64_t, 2>> parties;
    for (const ParsedRow& r : rows)
        parties.push_back(partiesOf(db, grid, r));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ParsedRow& r = rows[i];
        db.execute("update ESTADO set pib=?, populacao=?, area=? where sigla=?",
                   {r.pib, r.population, r.area, r.sigla});
        db.execute("update POLITICO set nome=?, codigo_partido=? where codigo=?",
                   {r.governor.name, parties[i][0], r.governor.key});
        db.execute("update POLITICO set nome=?, codigo_partido=? where codigo=?",
                   {r.mayor.name, parties[i][1], r.mayor.key});
    }
    storage::lastupdate::record(db, QDateTime::currentDateTime());
    t.commit();
}

} // namespace editor
