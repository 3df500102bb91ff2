#include "votes/PickLists.h"

#include "storage/Database.h"
#include "storage/Text.h"

namespace votes::picklists {

using storage::text::trim;
using storage::text::utf8Decode;

std::vector<std::string> offices(storage::Database& db) {
    storage::Result r = db.query("select * from CARGO order by codigo");
    std::vector<std::string> out;
    if (r.atEnd()) return out;
    const int nome = r.fieldIndex("nome");
    for (; !r.atEnd(); r.next())
        out.push_back(utf8Decode(trim(r.fieldText(nome))));
    return out;
}

std::vector<std::string> parties(storage::Database& db) {
    storage::Result r = db.query("select * from PARTIDO order by codigo");
    std::vector<std::string> out;
    if (r.atEnd()) return out;
    const int sigla = r.fieldIndex("sigla");
    const int nome = r.fieldIndex("nome");
    for (; !r.atEnd(); r.next())
        out.push_back(utf8Decode(r.fieldText(sigla)) + " - " + utf8Decode(trim(r.fieldText(nome))));
    return out;
}

} // namespace votes::picklists
