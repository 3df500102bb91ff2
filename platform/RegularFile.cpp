#include "platform/RegularFile.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::regularfile {

namespace {

// The descriptor of the file being read, closed when the read ends.
class OpenFile {
public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile() { ::close(m_fd); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

Result failedWith(int error) {
    Result r;
    if (error == ENOENT || error == ENOTDIR) {
        r.status = Status::Missing;
    } else if (error == ENXIO) {
        // A socket, or a device without its driver: nothing a file can be read from.
        r.status = Status::NotRegular;
    } else {
        r.status = Status::Failed;
        r.error = std::strerror(error);
    }
    return r;
}

} // namespace

Result read(const QString& path, std::size_t limit) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failedWith(errno);
    const OpenFile file(fd);

    struct stat st {};
    if (::fstat(fd, &st) != 0) return failedWith(errno);
    if (!S_ISREG(st.st_mode)) {
        Result r;
        r.status = Status::NotRegular;
        return r;
    }
    // A regular file: reading may wait for the disk as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return failedWith(errno);

    Result r;
    char buffer[16 * 1024];
    // One byte past the limit tells a longer file.
    while (r.bytes.size() <= limit) {
        const std::size_t want = std::min(sizeof buffer, limit + 1 - r.bytes.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return failedWith(errno);
        }
        r.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    r.status = Status::Read;
    if (r.bytes.size() > limit) {
        r.longer = true;
        r.bytes.resize(limit);
    }
    return r;
}

} // namespace platform::regularfile
