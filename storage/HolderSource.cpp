#include "storage/HolderSource.h"

#include "storage/Database.h"

namespace storage::holdersource {

namespace {

std::string keyOf(Office office) {
    return office == Office::Governors ? kGovernorsKey : kMayorsKey;
}

} // namespace

// Kept as "year LF date LF file": the file's name last, so a line break in it
// stays part of it.
void record(Database& db, Office office, const Source& source) {
    db.execute("delete from CONSTANTE where chave=?", {keyOf(office)});
    db.execute("insert into CONSTANTE (chave,valor) values (?,?)",
               {keyOf(office), source.year + '\n' + source.generated + '\n' + source.file});
}

std::optional<Source> read(Database& db, Office office) {
    const Result r = db.query("select valor from CONSTANTE where chave=?", {keyOf(office)});
    if (r.atEnd()) return std::nullopt;
    const std::string value = r.fieldText(0);
    const std::size_t first = value.find('\n');
    const std::size_t second = first == std::string::npos ? first : value.find('\n', first + 1);
    if (second == std::string::npos) return std::nullopt;
    return Source{value.substr(0, first), value.substr(first + 1, second - first - 1),
                  value.substr(second + 1)};
}

} // namespace storage::holdersource
