/*
 * Looks a party up by sigla in two ways: its code by the exact sigla converted to UTF-8, as the
 * database stores it, or, when there is no exact match, the one stored sigla that equals the typed
 * one once both are folded.
 */
#include "editor/PartyLookup.h"

#include <QString>

#include "storage/Database.h"
#include "storage/Numbers.h"
#include "storage/Text.h"

namespace editor {

using storage::text::folded;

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
        // The same sigla met twice still counts as one party, but two different siglas that fold
        // alike give nothing.
        if (found && *found != candidate) return std::nullopt; // two parties: no guess
        found = candidate;
    }
    return found;
}

} // namespace editor
