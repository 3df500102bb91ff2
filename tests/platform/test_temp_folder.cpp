// The temporary folder: TMPDIR where others cannot write to it; otherwise a folder
// of the user's own, made when a file is first written to it and used only when it
// is a folder of the user's alone. Runs as root in CI; the tests that give a folder
// to another user run only as root.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/TempFolder.h"
#include "tests/support/SharedTemp.h"

namespace {

using testsupport::EnvVar;

std::string str(const QString& s) {
    return s.toStdString();
}

std::string uid() {
    return std::to_string(::geteuid());
}

bool makeFolder(const std::string& path, mode_t mode) {
    return QDir().mkpath(QString::fromStdString(path)) && ::chmod(path.c_str(), mode) == 0;
}

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(makeFolder(shared, 01777));
        ASSERT_TRUE(makeFolder(mine, 0700));
        ASSERT_TRUE(makeFolder(runtime, 0700));
    }
    QTemporaryDir tmp;
    std::string base = str(tmp.path());
    std::string shared = base + "/shared";    // like /tmp
    std::string mine = base + "/mine";        // a folder of the user's alone
    std::string runtime = base + "/run/1000"; // like /run/user/<uid>
};

TEST_F(TempFolderTest, TheFolderChosenForTheEnvironment) {
    const std::string open = base + "/open"; // writable by all, without the sticky bit
    const std::string group = base + "/group";
    const std::string mineOpenToRead = base + "/mine-755";
    ASSERT_TRUE(makeFolder(open, 0777));
    ASSERT_TRUE(makeFolder(group, 0770));
    ASSERT_TRUE(makeFolder(mineOpenToRead, 0755));
    using V = std::optional<QByteArray>;
    auto v = [](const std::string& s) { return V(QByteArray::fromStdString(s)); };
    const struct {
        const char* what;
        V tmpdir, runtimeDir;
        std::string path;
        bool own;
    } cases[] = {
        {"TMPDIR a folder of the user's", v(mine), {}, mine + "/", false},
        {"the same with a trailing slash", v(mine + "/"), {}, mine + "/", false},
        {"the same with a runtime folder", v(mine), v(runtime), mine + "/", false},
        {"TMPDIR that others may read", v(mineOpenToRead), {}, mineOpenToRead + "/", false},
        {"TMPDIR shared with a group", v(group), {}, group + "/", false},
        {"TMPDIR shared by all, with a runtime folder", v(shared), v(runtime), runtime + "/veluma/", true},
        {"TMPDIR shared by all, no runtime folder", v(shared), {}, shared + "/veluma-" + uid() + "/", true},
        {"TMPDIR writable by all without the sticky bit", v(open), {}, open + "/veluma-" + uid() + "/", true},
        {"TMPDIR unset, with a runtime folder", {}, v(runtime), runtime + "/veluma/", true},
        {"TMPDIR unset, no runtime folder", {}, {}, "/tmp/veluma-" + uid() + "/", true},
        {"TMPDIR empty", v(""), {}, "/tmp/veluma-" + uid() + "/", true},
        {"TMPDIR a folder that does not exist",
         v("/nonexistent/veluma-tmp"),
         {},
         "/tmp/veluma-" + uid() + "/",
         true},
        {"a runtime folder that does not exist",
         {},
         v("/nonexistent/run"),
         "/tmp/veluma-" + uid() + "/",
         true},
        {"an empty runtime folder setting", {}, v(""), "/tmp/veluma-" + uid() + "/", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnvVar tmpdir("TMPDIR", c.tmpdir);
        EnvVar runtimeDir("XDG_RUNTIME_DIR", c.runtimeDir);
        const platform::folders::TempFolder t = platform::folders::tempFolder();
        EXPECT_EQ(t.path, c.path);
        EXPECT_EQ(t.own, c.own);
    }
}

// After su, the environment may still name the first user's runtime folder.
TEST_F(TempFolderTest, ARuntimeFolderOfAnotherUserIsPassedBy) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
    const auto [otherUid, otherGid] = testsupport::nobody();
    ASSERT_EQ(::chown(runtime.c_str(), otherUid, otherGid), 0);
    EnvVar tmpdir("TMPDIR", QByteArray::fromStdString(shared));
    EnvVar runtimeDir("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    const platform::folders::TempFolder t = platform::folders::tempFolder();
    EXPECT_EQ(t.path, shared + "/veluma-" + uid() + "/");
    EXPECT_TRUE(t.own);
}

// The first file written on a computer whose session has no runtime folder: the
// user's folder in the shared one is made then, for the user alone, and not before.
TEST_F(TempFolderTest, TheOwnFolderIsMadeForTheUserAloneWhenFirstWrittenTo) {
    EnvVar tmpdir("TMPDIR", QByteArray::fromStdString(shared));
    EnvVar runtimeDir("XDG_RUNTIME_DIR", std::nullopt);
    const mode_t mask = ::umask(0); // whatever the user's mask, the folder is 0700
    const platform::folders::TempFolder t = platform::folders::tempFolder();
    const std::string folder = shared + "/veluma-" + uid();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder))) << "made before any file was written";
    EXPECT_EQ(platform::folders::readyForWriting(t), "");
    ::umask(mask);
    struct stat st;
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(platform::folders::readyForWriting(t), ""); // the next time: already there
}

// Something under the own folder's name that is not a folder of the user's alone
// is not used, nor changed: the message names the folder and says why.
TEST_F(TempFolderTest, AnOwnFolderThatIsNotTheUsersAloneIsNotUsed) {
    const std::string folder = shared + "/veluma-" + uid();
    const std::string says = "A pasta temporária \"" + folder + "\" não pôde ser usada: ";
    const struct {
        const char* what;
        std::function<void()> plant;
        std::string message;
    } cases[] = {
        {"a link to a folder of the user's", [&] { ASSERT_EQ(::symlink(mine.c_str(), folder.c_str()), 0); },
         says + "no lugar dela há um link simbólico."},
        {"a file",
         [&] {
             QFile f(QString::fromStdString(folder));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         says + "no lugar dela há um arquivo."},
        {"a folder others may read", [&] { ASSERT_TRUE(makeFolder(folder, 0755)); },
         says + "outros usuários têm acesso a ela."},
        {"a folder the group may write to", [&] { ASSERT_TRUE(makeFolder(folder, 0770)); },
         says + "outros usuários têm acesso a ela."},
        {"a folder all may write to", [&] { ASSERT_TRUE(makeFolder(folder, 01777)); },
         says + "outros usuários têm acesso a ela."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        struct stat before;
        ASSERT_EQ(::lstat(folder.c_str(), &before), 0);
        EXPECT_EQ(platform::folders::readyForWriting({folder + "/", true}), c.message);
        struct stat after;
        ASSERT_EQ(::lstat(folder.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_TRUE(QDir(QString::fromStdString(mine)).isEmpty());
        QFile::remove(QString::fromStdString(folder));
        QDir(QString::fromStdString(folder)).removeRecursively();
    }
}

TEST_F(TempFolderTest, AnOwnFolderOfAnotherUserIsNotUsed) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
    const std::string folder = shared + "/veluma-" + uid();
    ASSERT_TRUE(makeFolder(folder, 0700));
    const auto [otherUid, otherGid] = testsupport::nobody();
    ASSERT_EQ(::chown(folder.c_str(), otherUid, otherGid), 0);
    EXPECT_EQ(platform::folders::readyForWriting({folder + "/", true}),
              "A pasta temporária \"" + folder + "\" não pôde ser usada: ela pertence a outro usuário.");
}

TEST_F(TempFolderTest, AnOwnFolderThatCannotBeMadeIsNotUsed) {
    const std::string plain = base + "/plain";
    QFile f(QString::fromStdString(plain));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const std::string folder = plain + "/veluma-" + uid();
    const std::string m = platform::folders::readyForWriting({folder + "/", true});
    const std::string says =
        "A pasta temporária \"" + folder + "\" não pôde ser usada: ela não pôde ser criada (";
    EXPECT_EQ(m.substr(0, says.size()), says) << m;
    EXPECT_EQ(m.substr(m.size() - 2), ").");
}

} // namespace
