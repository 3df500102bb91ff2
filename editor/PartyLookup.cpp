#include "editor/PartyLookup.h"

#include <QString>

#include "storage/Database.h"
#include "storage/Numbers.h"
#include "storage/Text.h"

namespace editor {

namespace {

// Without accents, blanks around it or case: "  União " and "UNIAO" fold alike.
QString folded(const QString& s) {
    const QString decomposed = s.trimmed().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) out.append(c);
    return out.toCaseFolded();
}

} // namespace

std::optional<long long> partyCode(storage::Database& db, const std::string& sigla) {
    const storage::Result r =
        db.query("select codigo from PARTIDO where sigla=?", {storage::text::utf8Encode(sigla)});
    if (r.atEnd()) return std::nullopt;
    return storage::numbers::parseInt(r.fieldText("codigo"));
}

std::optional<std::string> similarParty(storage::Database& db, const std::string& sigla) {
    const QString wanted = folded(storage::text::toWidget(sigla));
    if (wanted.isEmpty()) return std::nullopt;
    std::optional<std::string> found;
    for (storage::Result r = db.query("select sigla from PARTIDO"); !r.atEnd(); r.next()) {
        const std::string candidate = storage::text::utf8Decode(r.fieldText("sigla"));
        if (folded(storage::text::toWidget(candidate)) != wanted) continue;
        if (found && *found != candidate) return std::nullopt; // two parties: no guess
        found = candidate;
    }
    return found;
}

} // namespace editor
