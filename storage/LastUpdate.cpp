/*
 * Keeps the last-save moment in one CONSTANTE row: record deletes any row with the key before
 * inserting, so one stays, and read parses its ISO text back, or gives an invalid moment.
 */
#include "storage/LastUpdate.h"

#include "storage/Database.h"

namespace storage::lastupdate {

void record(Database& db, const QDateTime& when) {
    db.execute("delete from CONSTANTE where chave=?", {std::string(kKey)});
    db.execute("insert into CONSTANTE (chave,valor) values (?,?)",
               {std::string(kKey), when.toString(Qt::ISODate).toStdString()});
}

QDateTime read(Database& db) {
    const Result r = db.query("select valor from CONSTANTE where chave=?", {std::string(kKey)});
    if (r.atEnd()) return {};
    return QDateTime::fromString(QString::fromStdString(r.fieldText(0)), Qt::ISODate);
}

} // namespace storage::lastupdate
