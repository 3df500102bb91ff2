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
    ~OpenFile() {
        if (m_fd >= 0) ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return m_fd; }
    // Hands the descriptor over: it is no longer closed here.
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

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

Opened open(const QString& path) {
    const auto failed = [](int error) {
        const Result r = failedWith(error);
        return Opened{r.status, -1, r.error};
    };
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failed(errno);
    OpenFile file(fd);

    struct stat st {};
    if (::fstat(fd, &st) != 0) return failed(errno);
    if (!S_ISREG(st.st_mode)) return Opened{Status::NotRegular, -1, {}};
    // A regular file: reading may wait for the disk as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return failed(errno);
    return Opened{Status::Read, file.release(), {}};
}

Result read(const QString& path, std::size_t limit) {
    const Opened opened = open(path);
    if (opened.status != Status::Read) {
        Result r;
        r.status = opened.status;
        r.error = opened.error;
        return r;
    }
    const OpenFile file(opened.fd);
    const int fd = file.fd();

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
