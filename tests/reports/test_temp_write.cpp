// The pages the program writes for the browser (the editor's list, the sources page)
// go to the user's temporary folder: on a computer with several users and the
// shared /tmp, each user writes a page of the same name in turn, and a folder another
// user has put in the way is never written to. The second user is "nobody", so
// these tests run only as root (as in CI).
#include <QDir>
#include <QFile>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/TempFolder.h"
#include "reports/TempFile.h"
#include "tests/support/SharedTemp.h"

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Runs `write` in a new process as the user "nobody"; true when it returned empty text.
bool asNobody(const std::function<std::string()>& write) {
    const auto [uid, gid] = testsupport::nobody();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(2);
        ::_exit(write().empty() ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(TempWrite, TwoUsersInTurnEachWriteTheirOwnPage) {
    if (::geteuid() != 0) GTEST_SKIP() << "the second user needs root to start";
    testsupport::SharedTemp tmp;
    EXPECT_EQ(reports::writeToTemp(platform::folders::tempFolder(), "Dados_Veluma.html", "the first user's"),
              "");
    EXPECT_TRUE(asNobody([] {
        return reports::writeToTemp(platform::folders::tempFolder(), "Dados_Veluma.html",
                                    "the second user's");
    }));
    const auto [uid, gid] = testsupport::nobody();
    EXPECT_EQ(readFile(tmp.ownFolder() + QStringLiteral("/Dados_Veluma.html")), "the first user's");
    EXPECT_EQ(readFile(tmp.ownFolder(uid) + QStringLiteral("/Dados_Veluma.html")), "the second user's");
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(tmp.ownFolder(uid)).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, uid);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    // Nothing else was left in the shared folder.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
}

// Another user made the first user's folder first, open to all: the page is not
// written into it, and the message says why.
TEST(TempWrite, AFolderAnotherUserPutInTheWayIsNotWrittenTo) {
    if (::geteuid() != 0) GTEST_SKIP() << "the second user needs root to start";
    testsupport::SharedTemp tmp;
    const QString mine = tmp.ownFolder();
    EXPECT_TRUE(asNobody([&] {
        return QDir().mkdir(mine) && QFile::setPermissions(mine, QFile::Permissions(0x7777)) ? std::string()
                                                                                             : "not made";
    }));
    const std::string message =
        reports::writeToTemp(platform::folders::tempFolder(), "Dados_Veluma.html", "the first user's");
    EXPECT_EQ(message, "Não foi possível imprimir em arquivo em html.\nA pasta temporária \"" +
                           mine.toStdString() + "\" não pôde ser usada: ela pertence a outro usuário.");
    EXPECT_TRUE(QDir(mine).isEmpty());
}

} // namespace
