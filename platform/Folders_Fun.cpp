#include "platform/Folders_Fun.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Fd.h"

namespace platform::folders {

namespace {

std::string location(QStandardPaths::StandardLocation loc) {
    return QStandardPaths::writableLocation(loc).toStdString();
}

bool isDirectory(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).isDir();
}

// The data-folder test's probe.
const char* const kProbe = "x.dat";

int openFolder(const std::string& folder) {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The open folder belongs to the user and neither its group nor anyone else may
// write to it.
bool ownedAndClosed(int dir) {
    struct stat st;
    return ::fstat(dir, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

void specialFolder(int kind, std::string& out) {
    kind &= ~128;
    if (kind < 0 || kind > 9) return;
    out.clear();
    switch (kind) {
    case 0:
    case 1:
        out = location(QStandardPaths::ApplicationsLocation);
        break;
    case 2:
        out = "/";
        break;
    case 3:
    case 8:
        out = location(QStandardPaths::DesktopLocation);
        break;
    case 4:
        out = location(QStandardPaths::DocumentsLocation);
        break;
    case 5:
    case 9:
        out = location(QStandardPaths::GenericDataLocation);
        break;
    case 6:
        break;
    case 7: {
        // The XDG user folder (~/Modelos on a Portuguese desktop, ~/Templates by default).
        const std::string t = location(QStandardPaths::TemplatesLocation);
        if (!t.empty() && isDirectory(t)) out = t;
        break;
    }
    }
}

std::string withSeparator(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

bool forceDirectories(const std::string& dir) {
    std::string d = dir;
    if (!d.empty() && d.back() == '/') d.pop_back();
    if (d.empty()) return isDirectory("/");
    if (isDirectory(d)) return true;
    const QString parent = QFileInfo(QString::fromStdString(d)).path();
    if (parent.toStdString() != d && !forceDirectories(parent.toStdString())) return false;
    return QDir().mkdir(QString::fromStdString(d)) || isDirectory(d);
}

bool dataFolderTest(const std::string& folder) {
    // The folder is opened once and everything below happens in the folder it
    // turned out to be. Only a folder of the user's own that nobody else may write
    // to is probed: in any other, another user could have put a veluma.db, or a
    // link under the probe's name.
    const Fd dir(openFolder(folder));
    if (dir.get() < 0 || !ownedAndClosed(dir.get())) return false;
    // Earlier versions left their test file behind. A regular file of the user's
    // under the name is that file and goes; nobody else can have put anything under
    // the name meanwhile, the folder being closed to them. Anything else there (a
    // folder, a link, another user's file) stays, and the exclusive creation below
    // fails on it without following it.
    struct stat st;
    if (::fstatat(dir.get(), kProbe, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == ::geteuid())
        ::unlinkat(dir.get(), kProbe, 0);
    Fd probe(::openat(dir.get(), kProbe, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (probe.get() < 0) return false;
    const char byte = 'x';
    const bool wrote = ::write(probe.get(), &byte, 1) == 1;
    const bool closed = probe.close();
    ::unlinkat(dir.get(), kProbe, 0);
    return wrote && closed;
}

Folders setUp(const std::string& productName, const std::string& programFolder,
              const std::function<void(const std::string&)>& notify) {
    Folders f;
    f.temp = tempFolder();
    std::string allUsers;
    specialFolder(9, allUsers);
    f.appData = withSeparator(allUsers) + "Narv/" + productName + "/";
    f.program = withSeparator(programFolder);
    // The application-data folder is made only when it holds the data.
    if (dataFolderTest(f.program)) {
        f.data = f.program;
    } else {
        f.data = f.appData;
        if (!forceDirectories(f.appData) && notify) notify(kCannotSave);
    }
    f.dbPath = f.data + "veluma.db";
    return f;
}

} // namespace platform::folders
