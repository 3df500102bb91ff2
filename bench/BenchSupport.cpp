#include "BenchSupport.h"

#include <QFile>
#include <stdexcept>

namespace benchsupport {

std::string copyShippedDatabase(const QTemporaryDir& dir) {
    const QString db = dir.filePath(QStringLiteral("veluma.db"));
    if (!dir.isValid() || !QFile::copy(QStringLiteral(VELUMA_SHIPPED_DB), db)) return {};
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    return db.toStdString();
}

const std::string& sharedDatabaseCopy() {
    static QTemporaryDir dir;
    static const std::string path = [] {
        std::string p = copyShippedDatabase(dir);
        if (p.empty()) throw std::runtime_error("cannot copy the shipped database");
        return p;
    }();
    return path;
}

} // namespace benchsupport
