/*
 * Turns the elected rows of a candidates file into one holder per unit for each office, with names
 * in the database's form. pickHolders folds each capital's name once. It then passes every
 * governor row to keep, and every other row to keep only when its municipality, folded, equals its
 * unit's capital. Each office has its own map from sigla to the round and the holder. keep lets a
 * later round replace an earlier one, drops an earlier one and throws on a tie. The rounds are
 * dropped when the maps are copied out.
 */
#include "editor/TseHolders.h"

#include <QStringList>

#include "storage/Text.h"

namespace editor::tse {

namespace {

// The match is exact and case-sensitive, so the word must already be lower case; ballotName lowers
// the whole name before it splits it.
bool particle(const QString& word) {
    static const QStringList kParticles = {QStringLiteral("de"),  QStringLiteral("da"),  QStringLiteral("do"),
                                           QStringLiteral("das"), QStringLiteral("dos"), QStringLiteral("e")};
    return kParticles.contains(word);
}

// A word with a capital initial, each part after a hyphen too.
QString capitalised(const QString& lowerWord) {
    // Only the first letter after the start or after a hyphen is raised, and other characters do
    // not reset the wait: "joão-pedro" gives "João-Pedro" and "d'avila" gives "D'avila".
    QString w = lowerWord;
    bool start = true;
    for (QChar& c : w) {
        if (start && c.isLetter()) {
            c = c.toUpper();
            start = false;
        } else if (c == u'-') {
            start = true;
        }
    }
    return w;
}

// Names a holder in a refusal by its quoted name, its line and its file.
QString who(const Holder& h) {
    return QStringLiteral("\"%1\" (linha %2 do arquivo %3)")
        .arg(storage::text::quote(h.name))
        .arg(h.line)
        .arg(h.where);
}

Holder holderFrom(const Elected& e) {
    // The name goes through ballotName here, so both refusals and the Holder show it in the
    // database's form.
    return {ballotName(e.ballotName), e.party, e.partySigla, e.partyName, e.where, e.line};
}

// Keeps the holder of the latest round for each unit; two of one round are refused.
void keep(std::map<std::string, std::pair<int, Holder>>& found, const Elected& e, const QString& office) {
    // Worked example for "SP": round 1 arrives and is inserted; round 2 arrives and replaces it.
    // If round 2 comes first, a later round 1 is dropped at the next test. Two rows of round 2
    // throw.
    const auto it = found.find(e.uf);
    if (it == found.end() || it->second.first < e.round) {
        found[e.uf] = {e.round, holderFrom(e)};
        return;
    }
    if (it->second.first > e.round) return;
    throw FileError(
        QStringLiteral("O arquivo traz dois %1 eleitos no %2º turno em %3: %4 e %5. Nada foi gravado.")
            .arg(office)
            .arg(e.round)
            .arg(QString::fromStdString(e.uf), who(it->second.second), who(holderFrom(e)))
            .toStdString());
}

} // namespace

QString ballotName(const QString& written) {
    const QStringList words = written.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList out;
    for (const QString& w : words)
        out << (!out.isEmpty() && particle(w) ? w : capitalised(w));
    return out.join(QLatin1Char(' '));
}

Holders pickHolders(const std::vector<Elected>& elected, const std::map<std::string, QString>& capitals,
                    const QString& fileName) {
    std::map<std::string, std::pair<int, Holder>> governors, mayors;
    std::map<std::string, QString> plainCapitals;
    for (const auto& [uf, name] : capitals)
        plainCapitals[uf] = storage::text::folded(name);
    for (const Elected& e : elected) {
        if (e.office == Office::Governor) {
            keep(governors, e, QStringLiteral("governadores"));
            continue;
        }
        // A unit missing from capitals finds nothing here, so its rows are never kept as mayors.
        const auto capital = plainCapitals.find(e.uf);
        if (capital != plainCapitals.end() && storage::text::folded(e.place) == capital->second)
            keep(mayors, e, QStringLiteral("prefeitos"));
    }
    // The file is refused only when both offices are empty. A general-election file with governors
    // and no capital mayor still passes.
    if (governors.empty() && mayors.empty())
        throw FileError(QStringLiteral("O arquivo \"%1\" não traz nenhum governador nem prefeito de capital "
                                       "eleito: escolha o arquivo de candidatos (consulta_cand) da última "
                                       "eleição geral, para os governadores, ou da última eleição municipal, "
                                       "para os prefeitos. Nada foi gravado.")
                            .arg(storage::text::quote(fileName))
                            .toStdString());
    Holders out;
    for (auto& [uf, found] : governors)
        out.governors[uf] = std::move(found.second);
    for (auto& [uf, found] : mayors)
        out.mayors[uf] = std::move(found.second);
    return out;
}

} // namespace editor::tse
