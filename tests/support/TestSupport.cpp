/*
 * Resolves paths fixed at build time, and gives each DbCopy its own copy of the shipped database
 * inside a temporary folder that is removed with the object.
 */
#include "tests/support/TestSupport.h"

#include <QFile>
#include <stdexcept>

#include "tests/support/RawSql.h"

namespace testsupport {

std::string shippedDb() {
    return VELUMA_SHIPPED_DB;
}

std::string sourcePath(const std::string& rel) {
    return std::string(VELUMA_SOURCE_DIR) + "/" + rel;
}

DbCopy::DbCopy() {
    if (!m_dir.isValid()) throw std::runtime_error("no temporary folder");
    if (!QFile::copy(QString::fromStdString(shippedDb()), QString::fromStdString(path())))
        throw std::runtime_error("cannot copy " + shippedDb());
    // The copy is made owner read-write, since it may carry the shipped file's permissions and the
    // tests write to it.
    QFile::setPermissions(QString::fromStdString(path()), QFile::ReadOwner | QFile::WriteOwner);
}

std::string DbCopy::path() const {
    return folder() + "veluma.db";
}

std::string DbCopy::folder() const {
    return m_dir.path().toStdString() + "/";
}

void DbCopy::exec(const std::string& sql) const {
    execSql(path(), sql);
}

} // namespace testsupport
