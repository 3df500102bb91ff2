#pragma once
// A file made read-only while the object lives: by its permissions, or for root
// (whom permissions do not stop) by mounting the file alone over itself
// read-only, so that its folder stays writable.

#include <QByteArray>
#include <string>

namespace testsupport {

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // False where this machine cannot make it read-only (a test then skips).
    bool made() const { return m_made; }

private:
    QByteArray m_path;
    bool m_mounted = false;
    bool m_made = false;
};

} // namespace testsupport
