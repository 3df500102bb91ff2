/*
 * Gives the benchmarks a writable copy of the shipped database, in a given temporary folder or as
 * one copy per process, and applies the defensive options and the value-length limit to a bare
 * SQLite connection.
 */
#include "BenchSupport.h"

#include "storage/Database.h"

#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

namespace benchsupport {

std::string copyShippedDatabase(const QTemporaryDir& dir) {
    const QString db = dir.filePath(QStringLiteral("veluma.db"));
    if (!dir.isValid() || !QFile::copy(QStringLiteral(VELUMA_SHIPPED_DB), db)) return {};
    // The copied file can carry read-only permissions, so owner read and write are set to let the
    // save benchmarks write to it.
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    return db.toStdString();
}

const std::string& sharedDatabaseCopy() {
    // Both statics live until the process exits, so the folder and the copy inside it are removed
    // only at the end of the run.
    static QTemporaryDir dir;
    static const std::string path = [] {
        std::string p = copyShippedDatabase(dir);
        if (p.empty()) throw std::runtime_error("cannot copy the shipped database");
        return p;
    }();
    return path;
}

void defendBare(sqlite3* db) {
    for (const int option :
         {SQLITE_DBCONFIG_DEFENSIVE, SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER,
          SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_DQS_DML, SQLITE_DBCONFIG_DQS_DDL}) {
        int now = -1;
        // Defensive mode is switched on and every other listed option is switched off.
        sqlite3_db_config(db, option, option == SQLITE_DBCONFIG_DEFENSIVE ? 1 : 0, &now);
    }
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, storage::kMaxValueBytes);
}

} // namespace benchsupport
