#include "editor/GridSave.h"

#include "editor/Figures.h"

#include <QLocale>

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

[[noreturn]] void notANumber(const Grid& g, std::size_t row, const char* column, const std::string& text,
                             const std::string& hint = {}) {
    throw SaveError("O valor \"" + shown(text) + "\" da coluna " + column + " de " + shown(unitName(g, row)) +
                    " não é um número" + hint + ". Nada foi salvo.");
}

storage::Param figure(const Grid& g, std::size_t row, int column, const char* title) {
    const std::string& text = g[row][column];
    const std::optional<storage::Param> p = decimalParam(replaced(text, ',', '.'));
    if (!p) notANumber(g, row, title, text);
    return *p;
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
        throw SaveError("O código \"" + shown(text) + "\" do " + office + " de " + shown(unitName(g, row)) +
                        " não é um número inteiro. Nada foi salvo.");
    }
    if (key < 0 || key > kMaxCode)
        throw SaveError("O código " + std::to_string(key) + " do " + office + " de " +
                        shown(unitName(g, row)) + " está fora do intervalo de 0 a 32767. Nada foi salvo.");
    return key;
}

void saveHolder(storage::Database& db, const Grid& g, std::size_t row, int keyColumn, int nameColumn,
                int partyColumn, const char* office) {
    const std::int64_t key = holderKey(g, row, keyColumn, office);
    const std::string name = storage::text::utf8Encode(without(g[row][nameColumn], '"'));
    const std::string sigla = without(g[row][partyColumn], '"');
    const long long party = BuscarCodigoPartido(db, sigla);
    if (party < 0 || party > kMaxCode)
        throw SaveError("O código " + std::to_string(party) + " do partido \"" + shown(sigla) + "\" do " +
                        office + " de " + shown(unitName(g, row)) +
                        " está fora do intervalo de 0 a 32767. Nada foi salvo.");
    db.execute("update POLITICO set nome=?, codigo_partido=? where codigo=?",
               {name, static_cast<std::int64_t>(party), key});
}

} // namespace

long long BuscarCodigoPartido(storage::Database& db, const std::string& sigla) {
    const storage::Result r =
        db.query("select codigo from PARTIDO where sigla=?", {storage::text::utf8Encode(sigla)});
    if (r.atEnd()) return 0;
    return storage::numbers::parseInt(r.fieldText("codigo"));
}

void saveRow(storage::Database& db, const Grid& g, std::size_t row) {
    const storage::Param pibValue = pib(g, row);
    const storage::Param population = figure(g, row, kPopulacao, "População");
    const storage::Param area = figure(g, row, kArea, "Área");
    db.execute("update ESTADO set pib=?, populacao=?, area=? where sigla=?",
               {pibValue, population, area, g[row][kSigla]});
    saveHolder(db, g, row, kChaveGovernador, kGovernador, kPartidoGovernador, "governador");
    saveHolder(db, g, row, kChavePrefeito, kPrefeito, kPartidoPrefeito, "prefeito");
}

void saveGrid(const std::string& dbPath, const Grid& grid) {
    storage::Database db(dbPath);
    storage::Transaction t(db);
    for (std::size_t row = 1; row < grid.size(); ++row)
        saveRow(db, grid, row);
    storage::lastupdate::record(db, QDateTime::currentDateTime());
    t.commit();
}

} // namespace editor
