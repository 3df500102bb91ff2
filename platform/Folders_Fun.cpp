#include "platform/Folders_Fun.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

namespace platform::folders {

namespace {

std::string location(QStandardPaths::StandardLocation loc) {
    return QStandardPaths::writableLocation(loc).toStdString();
}

bool isDirectory(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).isDir();
}

Folders g_current;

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

std::string tempFolder() {
    // The user's TMPDIR where it names a folder; otherwise (unset, or a folder that
    // does not exist) the system's own.
    const QString configured = qEnvironmentVariable("TMPDIR");
    if (!configured.isEmpty() && QFileInfo(configured).isDir())
        return QDir::cleanPath(configured).toStdString();
    return P_tmpdir;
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
    const std::string path = folder + "x.dat";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool wrote = std::fputc('x', f) != EOF;
    const bool closed = std::fclose(f) == 0;
    return wrote && closed;
}

Folders setUp(const std::string& productName, const std::string& programFolder,
              const std::function<void(const std::string&)>& notify) {
    Folders f;
    f.temp = withSeparator(tempFolder());
    std::string allUsers;
    specialFolder(9, allUsers);
    f.appData = withSeparator(allUsers) + "Narv/" + productName + "/";
    f.program = withSeparator(programFolder);
    if (!forceDirectories(f.appData) && notify) notify(kCannotSave);
    f.data = dataFolderTest(f.program) ? f.program : f.appData;
    f.dbPath = f.data + "veluma.db";
    return f;
}

const Folders& current() {
    return g_current;
}

void setCurrent(const Folders& f) {
    g_current = f;
}

} // namespace platform::folders
