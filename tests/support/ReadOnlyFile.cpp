/*
 * Callers that are not root get owner-read-only permissions; root gets a bind mount of the file
 * onto itself followed by a read-only remount, and the destructor unmounts only if the first mount
 * succeeded.
 */
#include "tests/support/ReadOnlyFile.h"

#include <QFile>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

ReadOnlyFile::ReadOnlyFile(const std::string& path) : m_path(QByteArray::fromStdString(path)) {
    if (geteuid() != 0) {
        m_made = QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner);
        return;
    }
    if (mount(m_path.constData(), m_path.constData(), nullptr, MS_BIND, nullptr) != 0) return;
    m_mounted = true;
    m_made = mount(nullptr, m_path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (m_mounted) umount(m_path.constData());
}

} // namespace testsupport
