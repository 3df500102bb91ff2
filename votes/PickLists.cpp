/*
 * Reads the CARGO and PARTIDO tables in codigo order and turns each row into a pick-list label.
 * Each label is capped to its list-file field width, so an item chosen from the list fits its
 * record unchanged.
 */
#include "votes/PickLists.h"

#include "storage/Database.h"
#include "storage/Text.h"
#include "votes/ListFile.h"

namespace votes::picklists {

using storage::text::capped;
using storage::text::trim;
using storage::text::utf8Decode;

namespace {
// The office field is 30 characters wide and the party field 60, both taken from kWidths.
constexpr auto kOfficeChars = static_cast<std::size_t>(listfile::kWidths[1]);
constexpr auto kPartyChars = static_cast<std::size_t>(listfile::kWidths[4]);
} // namespace

std::vector<std::string> offices(storage::Database& db) {
    storage::Result r = db.query("select * from CARGO order by codigo");
    std::vector<std::string> out;
    // An empty result returns before any column index is asked for.
    if (r.atEnd()) return out;
    const int nome = r.fieldIndex("nome");
    for (; !r.atEnd(); r.next())
        out.push_back(capped(utf8Decode(trim(r.fieldText(nome))), kOfficeChars));
    return out;
}

std::vector<std::string> parties(storage::Database& db) {
    storage::Result r = db.query("select * from PARTIDO order by codigo");
    std::vector<std::string> out;
    if (r.atEnd()) return out;
    const int sigla = r.fieldIndex("sigla");
    const int nome = r.fieldIndex("nome");
    for (; !r.atEnd(); r.next())
        out.push_back(capped(utf8Decode(r.fieldText(sigla)) + " - " + utf8Decode(trim(r.fieldText(nome))),
                             kPartyChars));
    return out;
}

} // namespace votes::picklists
