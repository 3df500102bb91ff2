// The program's folders: special folders, the separator rule, creating folders and
// the choice of the data folder. Runs as root in CI, where permissions do not stop
// writes, so unwritable places are made from names that cannot be files or folders.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Folders_Fun.h"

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

TEST(TempFolder, TmpdirWhereItExistsOtherwiseTheSystemsOwn) {
    QTemporaryDir mine;
    const struct {
        const char* what;
        QByteArray tmpdir;
        std::string folder;
    } cases[] = {
        {"an existing folder", mine.path().toLocal8Bit(), mine.path().toStdString()},
        {"the same with a trailing slash", mine.path().toLocal8Bit() + "/", mine.path().toStdString()},
        {"a folder that does not exist", "/nonexistent/veluma-tmp", "/tmp"},
        {"empty", "", "/tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnvGuard tmpdir("TMPDIR", c.tmpdir);
        EXPECT_EQ(platform::folders::tempFolder(), c.folder);
    }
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

TEST_F(FoldersTest, WritableProgramFolderIsTheDataFolder) {
    EnvGuard env("XDG_DATA_HOME", QByteArray::fromStdString(dataHome));
    const platform::folders::Folders f = platform::folders::setUp("Veluma", program, notice);
    EXPECT_EQ(f.program, program + "/");
    EXPECT_EQ(f.data, program + "/");
    EXPECT_EQ(f.dbPath, program + "/veluma.db");
    EXPECT_EQ(f.appData, dataHome + "/Narv/Veluma/");
    EXPECT_TRUE(QDir(QString::fromStdString(f.appData)).exists());
    EXPECT_EQ(f.temp.back(), '/');
    QFile x(QString::fromStdString(program + "/x.dat"));
    EXPECT_EQ(x.size(), 1);
    EXPECT_TRUE(g_notices.empty());
}

TEST_F(FoldersTest, SecondStartEmptiesAndRewritesTheTestFile) {
    EnvGuard env("XDG_DATA_HOME", QByteArray::fromStdString(dataHome));
    QFile x(QString::fromStdString(program + "/x.dat"));
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    x.write("a much longer earlier content");
    x.close();
    platform::folders::setUp("Veluma", program, notice);
    EXPECT_EQ(x.size(), 1);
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

TEST_F(FoldersTest, UncreatableApplicationDataFolderIsReportedAndStartGoesOn) {
    // The data home lies below a plain file, so no folder can be made there.
    QFile file(QString::fromStdString(dataHome));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EnvGuard env("XDG_DATA_HOME", QByteArray::fromStdString(dataHome + "/below-a-file"));
    const platform::folders::Folders f = platform::folders::setUp("Veluma", program, notice);
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_EQ(g_notices[0], "Não é possivel salvar em Dados da Aplicação");
    EXPECT_EQ(f.data, program + "/"); // the data-folder test still ran
}

} // namespace
