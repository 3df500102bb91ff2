#include "platform/FirstRun.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Fd.h"

namespace platform::firstrun {

namespace {

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies the bytes of `in` to `out` and flushes them to the disk.
bool copyBytes(int in, int out) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (!writeAll(out, buffer, static_cast<std::size_t>(n))) return false;
    }
    return ::fsync(out) == 0;
}

// Gives `from` the name `to` unless a file already has it. False with errno set
// otherwise (EEXIST when the name is taken).
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that kind of rename: a hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

Result failure(const std::string& pristine, const std::string& target, int error) {
    return {Outcome::Failed, "Não foi possível copiar o banco de dados \"" + pristine + "\" para \"" +
                                 target + "\".\n" + std::strerror(error)};
}

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace

std::string pristinePath(const std::string& programFolder) {
    return QDir::cleanPath(QString::fromStdString(programFolder + "../share/veluma/veluma.db")).toStdString();
}

Result copyWhenMissing(const std::string& pristine, const std::string& target) {
    if (exists(target)) return {Outcome::AlreadyThere, {}};
    Fd in(::open(pristine.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {Outcome::NoPristine, {}};
        return failure(pristine, target, error);
    }
    struct stat st;
    if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) return {Outcome::NoPristine, {}};

    // The temporary file lies beside the target, so the rename stays within one
    // file system. Its permissions follow the user's umask, like any new file.
    std::string temp = target + ".XXXXXX";
    Fd out(::mkstemp(temp.data()));
    if (out.get() < 0) return failure(pristine, target, errno);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(out.get(), 0666 & ~mask) == 0 && copyBytes(in.get(), out.get());
    int error = errno;
    if (!out.close() && ok) ok = false, error = errno;
    if (ok && renameNoReplace(temp, target)) return {Outcome::Copied, {}};
    if (ok) error = errno;
    ::unlink(temp.c_str());
    // Someone else's database took the name in the meantime: it stays.
    if (ok && error == EEXIST) return {Outcome::AlreadyThere, {}};
    return failure(pristine, target, error);
}

std::string provideDatabase(const platform::folders::Folders& folders) {
    const Result r = copyWhenMissing(pristinePath(folders.program), folders.dbPath);
    return r.outcome == Outcome::Failed ? r.message : std::string();
}

} // namespace platform::firstrun
