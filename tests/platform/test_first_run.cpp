// First run of an installed copy: the pristine database is copied into the data
// folder when that holds none, whole or not at all, and never over a user's file.
// Runs as root in CI, so unwritable places are made from names that cannot be folders.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/FirstRun.h"

namespace {

using platform::firstrun::Outcome;

std::string str(const QString& s) {
    return s.toStdString();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Bytes that differ from one position to the next and span several read buffers.
QByteArray pattern(int size) {
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return b;
}

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

class FirstRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        pristine = tmp.path() + "/share/veluma/veluma.db";
        data = tmp.path() + "/data";
        target = data + "/veluma.db";
        QDir().mkpath(data);
    }
    QTemporaryDir tmp;
    QString pristine, data, target;
};

TEST(PristinePath, LiesInTheShareFolderBesideTheExecutablesFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {"/usr/bin/", "/usr/share/veluma/veluma.db"},
        {"/opt/veluma/bin/", "/opt/veluma/share/veluma/veluma.db"},
        {"/home/zé silva/.local/bin/", "/home/zé silva/.local/share/veluma/veluma.db"},
    };
    for (const auto& [program, want] : cases)
        EXPECT_EQ(platform::firstrun::pristinePath(program), want) << program;
}

TEST_F(FirstRunTest, CopiesThePristineDatabaseWholeAndLeavesNoTemporaryFile) {
    const QByteArray bytes = pattern(200 * 1024 + 17);
    writeFile(pristine, bytes);
    const auto r = platform::firstrun::copyWhenMissing(str(pristine), str(target));
    EXPECT_EQ(r.outcome, Outcome::Copied);
    EXPECT_TRUE(r.message.empty());
    EXPECT_EQ(readFile(target), bytes);
    EXPECT_EQ(entries(data), QStringList{"veluma.db"});
    EXPECT_EQ(readFile(pristine), bytes);
}

TEST_F(FirstRunTest, NeverReplacesADatabaseAlreadyInTheDataFolder) {
    writeFile(pristine, pattern(4096));
    for (const QByteArray& mine : {QByteArray("my own data"), QByteArray()}) {
        writeFile(target, mine);
        const auto r = platform::firstrun::copyWhenMissing(str(pristine), str(target));
        EXPECT_EQ(r.outcome, Outcome::AlreadyThere);
        EXPECT_EQ(readFile(target), mine);
        EXPECT_EQ(entries(data), QStringList{"veluma.db"});
    }
}

TEST_F(FirstRunTest, WithoutAPristineFileNothingIsCreated) {
    const QString plain = tmp.path() + "/plain";
    writeFile(plain, "x");
    QDir().mkpath(tmp.path() + "/folder.db");
    // Missing, under a name that is a file, and a folder in its place.
    for (const QString& from : {pristine, plain + "/veluma.db", tmp.path() + "/folder.db"}) {
        SCOPED_TRACE(str(from));
        const auto r = platform::firstrun::copyWhenMissing(str(from), str(target));
        EXPECT_EQ(r.outcome, Outcome::NoPristine);
        EXPECT_TRUE(r.message.empty());
        EXPECT_TRUE(entries(data).isEmpty());
    }
}

TEST_F(FirstRunTest, AFailedCopySaysWhereAndLeavesNothing) {
    writeFile(pristine, pattern(4096));
    const QString plain = tmp.path() + "/plain";
    writeFile(plain, "x");
    const std::string unreachable = str(plain) + "/veluma.db"; // its folder is a file
    const auto r = platform::firstrun::copyWhenMissing(str(pristine), unreachable);
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.message.rfind("Não foi possível copiar o banco de dados \"" + str(pristine) + "\" para \"" +
                                  unreachable + "\".\n",
                              0),
              0u)
        << r.message;
    EXPECT_GT(r.message.size(), r.message.find('\n') + 1); // the system's reason follows
    EXPECT_EQ(readFile(plain), QByteArray("x"));
    EXPECT_EQ(entries(tmp.path()), (QStringList{"data", "plain", "share"}));
}

TEST_F(FirstRunTest, TheProgramsFoldersNameBothEnds) {
    writeFile(pristine, pattern(1000));
    platform::folders::Folders f;
    f.program = str(tmp.path()) + "/bin/";
    f.data = str(data) + "/";
    f.dbPath = str(target);
    EXPECT_EQ(platform::firstrun::provideDatabase(f), "");
    EXPECT_EQ(readFile(target), pattern(1000));
    EXPECT_EQ(platform::firstrun::provideDatabase(f), ""); // second start: already there

    f.dbPath = str(tmp.path()) + "/share/veluma/veluma.db/veluma.db"; // a file where a folder should be
    EXPECT_NE(platform::firstrun::provideDatabase(f).find("Não foi possível copiar"), std::string::npos);
}

} // namespace
