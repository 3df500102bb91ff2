#include "tests/support/TestSupport.h"

#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

namespace testsupport {

std::string shippedDb() { return VELUMA_SHIPPED_DB; }

std::string sourcePath(const std::string& rel) { return std::string(VELUMA_SOURCE_DIR) + "/" + rel; }

DbCopy::DbCopy() {
    if (!m_dir.isValid()) throw std::runtime_error("no temporary folder");
    if (!QFile::copy(QString::fromStdString(shippedDb()), QString::fromStdString(path())))
        throw std::runtime_error("cannot copy " + shippedDb());
    QFile::setPermissions(QString::fromStdString(path()), QFile::ReadOwner | QFile::WriteOwner);
}

std::string DbCopy::path() const { return folder() + "veluma.db"; }

std::string DbCopy::folder() const { return m_dir.path().toStdString() + "/"; }

void DbCopy::exec(const std::string& sql) const {
    sqlite3* db = nullptr;
    if (sqlite3_open(path().c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path());
    }
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    std::string msg = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("fixture SQL failed: " + msg);
}

} // namespace testsupport
