#include "platform/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Fd.h"
#include "platform/Folders_Fun.h"
#include "storage/Text.h"

namespace platform::folders {

namespace {

const char* const kNotUsed = "A pasta temporária \"%1\" não pôde ser usada: %2.";
const char* const kNotMade = "ela não pôde ser criada (%1)";
const char* const kNotOpened = "ela não pôde ser aberta (%1)";
const char* const kLink = "no lugar dela há um link simbólico";
const char* const kNotFolder = "no lugar dela há um arquivo";
const char* const kOtherUser = "ela pertence a outro usuário";
const char* const kOpen = "outros usuários têm acesso a ela";

// The folder an environment variable names, cleaned, when it names an existing
// folder; empty text otherwise.
std::string folderNamedBy(const char* variable) {
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty() || !QFileInfo(value).isDir()) return {};
    return QDir::cleanPath(value).toStdString();
}

// Every user may write to the folder, as to /tmp.
bool sharedByAll(const std::string& folder) {
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 && (st.st_mode & S_IWOTH) != 0;
}

bool ownedByUser(const std::string& folder) {
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 && st.st_uid == ::geteuid();
}

std::string notUsed(const std::string& folder, const QString& why) {
    return QString::fromUtf8(kNotUsed)
        .arg(storage::text::quotePath(QString::fromStdString(folder)), why)
        .toStdString();
}

// A reason with the system's text for `error`.
QString because(const char* reason, int error) {
    return QString::fromUtf8(reason).arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

TempFolder tempFolder() {
    const std::string configured = folderNamedBy("TMPDIR");
    if (!configured.empty() && !sharedByAll(configured)) return {withSeparator(configured), false};
    // The session's runtime folder, which the XDG rules make an absolute path of the
    // user's alone. One of another user's (kept in the environment across su) is passed by.
    const std::string runtime = folderNamedBy("XDG_RUNTIME_DIR");
    if (!runtime.empty() && runtime.front() == '/' && ownedByUser(runtime))
        return {withSeparator(runtime) + "veluma/", true};
    const std::string shared = configured.empty() ? std::string(P_tmpdir) : configured;
    return {withSeparator(shared) + "veluma-" + std::to_string(::geteuid()) + "/", true};
}

std::string readyForWriting(const TempFolder& temp) {
    if (!temp.own) return {};
    std::string folder = temp.path;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // Made for the user alone whatever the user's mask; the mask can only take bits away.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return notUsed(folder, because(kNotMade, errno));
    // The decision is taken on the folder as it was opened, never through a link.
    // In the shared folder nobody but the user can then rename or remove it (the
    // sticky bit of /tmp), so the files written into it afterwards by name land in it.
    const Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.get() < 0) {
        const int error = errno;
        struct stat st; // only to say what stands there
        if (::lstat(folder.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            return notUsed(folder, QString::fromUtf8(kLink));
        if (error == ENOTDIR) return notUsed(folder, QString::fromUtf8(kNotFolder));
        return notUsed(folder, because(kNotOpened, error));
    }
    struct stat st;
    if (::fstat(dir.get(), &st) != 0) return notUsed(folder, because(kNotOpened, errno));
    if (st.st_uid != ::geteuid()) return notUsed(folder, QString::fromUtf8(kOtherUser));
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) return notUsed(folder, QString::fromUtf8(kOpen));
    return {};
}

} // namespace platform::folders
