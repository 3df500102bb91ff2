// The program's folders: special folders, the separator rule, creating folders and
// the choice of the data folder (the temporary folder: test_temp_folder.cpp). Runs
// as root in CI, where permissions do not stop writes, so unwritable places are made
// from names that cannot be files or folders; the tests that give a file to another
// user run only as root.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Folders_Fun.h"
#include "tests/support/SharedTemp.h"

namespace {

struct EnvGuard {
    explicit EnvGuard(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name)) {
        m_had = qEnvironmentVariableIsSet(name);
        qputenv(name, value);
    }
    ~EnvGuard() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

std::string str(const QString& s) {
    return s.toStdString();
}

void writeFile(const std::string& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readFile(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The names in a folder, one space between two.
std::string entries(const std::string& dir) {
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    return QDir(QString::fromStdString(dir)).entryList(all, QDir::Name).join(QLatin1Char(' ')).toStdString();
}

std::vector<std::string> g_notices;
void notice(const std::string& m) {
    g_notices.push_back(m);
}

class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        g_notices.clear();
        program = str(tmp.path()) + "/prog";
        dataHome = str(tmp.path()) + "/xdg-data";
        QDir().mkpath(QString::fromStdString(program));
    }
    QTemporaryDir tmp;
    std::string program, dataHome;
};

TEST(SpecialFolder, KindsAboveNineLeaveTheValueAndTheTopBitIsIgnored) {
    EnvGuard env("XDG_DATA_HOME", "/tmp/veluma-xdg-probe");
    std::string out = "untouched";
    platform::folders::specialFolder(10, out);
    EXPECT_EQ(out, "untouched");
    platform::folders::specialFolder(128 + 9, out);
    EXPECT_EQ(out, "/tmp/veluma-xdg-probe");
    platform::folders::specialFolder(9, out);
    EXPECT_EQ(out, "/tmp/veluma-xdg-probe");
    platform::folders::specialFolder(6, out); // favourites: nothing stands for it
    EXPECT_EQ(out, "");
    platform::folders::specialFolder(2, out);
    EXPECT_EQ(out, "/");
}

// The templates folder is the desktop's XDG user folder, which a Portuguese desktop
// names ~/Modelos; a folder that does not exist gives nothing.
TEST(SpecialFolder, TemplatesComeFromTheXdgUserFolders) {
    QTemporaryDir tmp;
    const QString modelos = tmp.filePath("Modelos");
    QDir().mkpath(tmp.filePath("config"));
    {
        QFile dirs(tmp.filePath("config/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write(("XDG_TEMPLATES_DIR=\"" + modelos + "\"\n").toUtf8());
    }
    EnvGuard env("XDG_CONFIG_HOME", tmp.filePath("config").toUtf8());
    std::string out = "untouched";
    platform::folders::specialFolder(7, out);
    EXPECT_EQ(out, "") << "a templates folder that does not exist";
    ASSERT_TRUE(QDir().mkpath(modelos));
    platform::folders::specialFolder(7, out);
    EXPECT_EQ(out, modelos.toStdString());
}

TEST(SeparatorRule, AppendsOnlyWhenMissing) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "/"}, {"/tmp", "/tmp/"}, {"/tmp/", "/tmp/"}, {"a/b", "a/b/"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(platform::folders::withSeparator(in), out) << in;
}

TEST_F(FoldersTest, ForceDirectoriesCreatesEveryMissingParent) {
    const std::string deep = str(tmp.path()) + "/a/b/c/";
    EXPECT_TRUE(platform::folders::forceDirectories(deep));
    EXPECT_TRUE(QDir(QString::fromStdString(deep)).exists());
    EXPECT_TRUE(platform::folders::forceDirectories(deep)); // already there
    QFile file(tmp.path() + "/plain");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(platform::folders::forceDirectories(str(tmp.path()) + "/plain/sub/"));
}

// The program folder is the data folder when it is the user's own and nobody else
// may write to it; the probe that shows it takes files leaves none behind, and the
// application-data folder is not made.
TEST_F(FoldersTest, OwnProgramFolderIsTheDataFolderAndNothingIsLeft) {
    EnvGuard env("XDG_DATA_HOME", QByteArray::fromStdString(dataHome));
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    const platform::folders::Folders f = platform::folders::setUp("Veluma", program, notice);
    EXPECT_EQ(f.program, program + "/");
    EXPECT_EQ(f.data, program + "/");
    EXPECT_EQ(f.dbPath, program + "/veluma.db");
    EXPECT_EQ(f.appData, dataHome + "/Narv/Veluma/");
    EXPECT_EQ(entries(program), "");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dataHome))) << "the data home was touched";
    EXPECT_TRUE(g_notices.empty());
}

// What stands under the probe's name "x.dat": a file of the user's own (left by an
// earlier run) is replaced by the probe and goes with it; anything else stays as it
// is, nothing is written through it, and the program folder is not the data folder.
TEST_F(FoldersTest, WhatStandsUnderTheProbesNameDecides) {
    EnvGuard env("XDG_DATA_HOME", QByteArray::fromStdString(dataHome));
    const std::string mine = str(tmp.path()) + "/mine.txt";
    const std::string unmade = str(tmp.path()) + "/unmade.txt";
    const std::string appData = dataHome + "/Narv/Veluma/";
    const struct {
        const char* what;
        std::function<void(const std::string& probe)> plant;
        bool programIsData;
        const char* left;
    } cases[] = {
        {"a file left by an earlier run", [](const std::string& x) { writeFile(x, "an earlier test file"); },
         true, ""},
        {"a folder", [](const std::string& x) { QDir().mkpath(QString::fromStdString(x)); }, false, "x.dat"},
        {"a link to a file of the user's",
         [&](const std::string& x) { ASSERT_EQ(::symlink(mine.c_str(), x.c_str()), 0); }, false, "x.dat"},
        {"a link to nothing yet",
         [&](const std::string& x) { ASSERT_EQ(::symlink(unmade.c_str(), x.c_str()), 0); }, false, "x.dat"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(mine, "my own secret");
        ASSERT_EQ(::chmod(mine.c_str(), 0600), 0);
        const std::string folder = str(tmp.path()) + "/prog" + std::to_string(++n);
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
        c.plant(folder + "/x.dat");
        const platform::folders::Folders f = platform::folders::setUp("Veluma", folder, notice);
        EXPECT_EQ(f.data, c.programIsData ? folder + "/" : appData);
        EXPECT_EQ(entries(folder), c.left);
        EXPECT_EQ(readFile(mine), "my own secret");
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(unmade)));
    }
    EXPECT_TRUE(g_notices.empty());
}

// A folder others may write to is not trusted with the data: another user could
// have put a veluma.db there, or a link under the probe's name. It is not probed.
TEST_F(FoldersTest, AProgramFolderOthersCanWriteToIsNotTheDataFolder) {
    EnvGuard env("XDG_DATA_HOME", QByteArray::fromStdString(dataHome));
    const std::string appData = dataHome + "/Narv/Veluma/";
    const struct {
        mode_t mode;
        bool programIsData;
    } cases[] = {
        {0700, true},  {0755, true},  {0500, false}, // read-only: the probe cannot be made
        {0775, false}, {0757, false}, {0777, false}, {01777, false}, {0720, false}, {0702, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode));
        const std::string folder = str(tmp.path()) + "/prog" + std::to_string(c.mode);
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
        writeFile(folder + "/veluma.db", "someone else's database");
        ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0);
        const platform::folders::Folders f = platform::folders::setUp("Veluma", folder, notice);
        EXPECT_EQ(entries(folder), "veluma.db");
        // Root writes to a read-only folder all the same: that case tells only as a user.
        if (c.mode == 0500 && ::geteuid() == 0) continue;
        EXPECT_EQ(f.data, c.programIsData ? folder + "/" : appData);
        EXPECT_EQ(f.dbPath, (c.programIsData ? folder + "/" : appData) + "veluma.db");
    }
}

TEST_F(FoldersTest, AProgramFolderOfAnotherUserIsNotTheDataFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
    EnvGuard env("XDG_DATA_HOME", QByteArray::fromStdString(dataHome));
    const auto [uid, gid] = testsupport::nobody();
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    ASSERT_EQ(::chown(program.c_str(), uid, gid), 0);
    const platform::folders::Folders f = platform::folders::setUp("Veluma", program, notice);
    EXPECT_EQ(f.data, dataHome + "/Narv/Veluma/");
    EXPECT_EQ(entries(program), "");
}

// A test file of another user under the probe's name, in the user's own folder, stays.
TEST_F(FoldersTest, AnotherUsersFileUnderTheProbesNameStays) {
    if (::geteuid() != 0) GTEST_SKIP() << "making another user's file needs root";
    EnvGuard env("XDG_DATA_HOME", QByteArray::fromStdString(dataHome));
    const auto [uid, gid] = testsupport::nobody();
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    writeFile(program + "/x.dat", "theirs");
    ASSERT_EQ(::chown((program + "/x.dat").c_str(), uid, gid), 0);
    const platform::folders::Folders f = platform::folders::setUp("Veluma", program, notice);
    EXPECT_EQ(f.data, dataHome + "/Narv/Veluma/");
    EXPECT_EQ(readFile(program + "/x.dat"), "theirs");
}

TEST_F(FoldersTest, UnwritableProgramFolderFallsBackToApplicationData) {
    EnvGuard env("XDG_DATA_HOME", QByteArray::fromStdString(dataHome));
    // A folder named x.dat cannot be opened as the test file, even by root.
    QDir().mkpath(QString::fromStdString(program + "/x.dat"));
    const platform::folders::Folders f = platform::folders::setUp("Veluma", program, notice);
    EXPECT_EQ(f.data, dataHome + "/Narv/Veluma/");
    EXPECT_EQ(f.dbPath, dataHome + "/Narv/Veluma/veluma.db");
    EXPECT_TRUE(QDir(QString::fromStdString(f.appData)).exists());
    EXPECT_TRUE(g_notices.empty());
}

// The application-data folder that cannot be made is told only when it is needed;
// start-up goes on either way.
TEST_F(FoldersTest, UncreatableApplicationDataFolderIsReportedWhenItIsNeeded) {
    // The data home lies below a plain file, so no folder can be made there.
    writeFile(dataHome, "");
    EnvGuard env("XDG_DATA_HOME", QByteArray::fromStdString(dataHome + "/below-a-file"));
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    platform::folders::Folders f = platform::folders::setUp("Veluma", program, notice);
    EXPECT_TRUE(g_notices.empty());
    EXPECT_EQ(f.data, program + "/");

    QDir().mkpath(QString::fromStdString(program + "/x.dat"));
    f = platform::folders::setUp("Veluma", program, notice);
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_EQ(g_notices[0], "Não é possivel salvar em Dados da Aplicação");
    EXPECT_EQ(f.data, dataHome + "/below-a-file/Narv/Veluma/");
}

} // namespace
