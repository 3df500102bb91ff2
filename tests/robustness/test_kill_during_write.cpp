// Nothing lost when the machine stops in the middle of a write: a helper process
// performs one of the program's writes in a loop and is killed (SIGKILL) at random
// moments. After every kill the database passes its integrity check and holds one
// save whole (all the old or all the new values, never a mix), and a vote-list
// file is one of the two lists, byte for byte.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/robustness/States.h"
#include "tests/support/RawSql.h"
#include "tests/support/TestSupport.h"

namespace {

// Kills per writer: a few dozen in the test command, more through VELUMA_KILLS.
int kills() {
    const char* n = std::getenv("VELUMA_KILLS");
    return n ? std::atoi(n) : 25;
}

// Starts the writer, waits until its first write is complete, lets it run for
// `delayUs` more and kills it.
void runAndKill(const std::string& kind, const std::string& path, unsigned delayUs) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(VELUMA_WRITER, VELUMA_WRITER, kind.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char buf[16] = {};
    const ssize_t n = read(out[0], buf, sizeof buf - 1);
    close(out[0]);
    ASSERT_GT(n, 0) << kind << ": the writer ended before its first write";
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << kind << ": the writer stopped by itself, status " << status;
}

class KillDuringWrite : public ::testing::Test {
protected:
    // Random moments, the same in every run.
    std::mt19937 rng{20261217};
    unsigned delay() { return std::uniform_int_distribution<unsigned>(0, 30000)(rng); }
};

// Read-write: a journal left by the killed writer is rolled back on opening.
std::string integrity(const std::string& db) {
    return testsupport::RawSql(db).value("PRAGMA integrity_check");
}

TEST_F(KillDuringWrite, OptionsSave) {
    testsupport::DbCopy db;
    for (int k = 0; k < kills(); ++k) {
        runAndKill("options", db.path(), delay());
        ASSERT_EQ(integrity(db.path()), "ok") << "kill " << k;
        const auto rows =
            testsupport::RawSql(db.path()).rows("select valor from CONSTANTE where chave='OPCOES'");
        ASSERT_EQ(rows.size(), 1u) << "kill " << k << ": the record lost or doubled";
        ASSERT_TRUE(rows[0][0] == robust::optionsRecord(0) || rows[0][0] == robust::optionsRecord(1))
            << "kill " << k << ": " << rows[0][0];
    }
}

// Runs the writer for exactly `writes` writes, to its own end.
void runFor(const std::string& kind, const std::string& path, int writes) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const std::string n = std::to_string(writes);
        execl(VELUMA_WRITER, VELUMA_WRITER, kind.c_str(), path.c_str(), n.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << kind << ": status " << status;
}

// The two states the kills stop between are both what the writer stores: one write
// leaves the first record, two the second (without timing anything).
TEST(Writer, OneWriteLeavesTheFirstRecordTwoTheSecond) {
    for (int writes : {1, 2, 3}) {
        testsupport::DbCopy db;
        runFor("options", db.path(), writes);
        EXPECT_EQ(testsupport::RawSql(db.path()).value("select valor from CONSTANTE where chave='OPCOES'"),
                  robust::optionsRecord((writes - 1) % 2))
            << writes << " writes";
    }
}

TEST_F(KillDuringWrite, EditorSaveOfAllRows) {
    testsupport::DbCopy db;
    for (int k = 0; k < kills(); ++k) {
        runAndKill("editor", db.path(), delay());
        ASSERT_EQ(integrity(db.path()), "ok") << "kill " << k;
        const auto rows = testsupport::RawSql(db.path()).rows(
            "select count(*), min(populacao), max(populacao) from ESTADO where codigo_estado<>0");
        ASSERT_EQ(rows[0][0], "27");
        ASSERT_EQ(rows[0][1], rows[0][2]) << "kill " << k << ": a mix of two saves";
        const std::string pop = rows[0][1].substr(0, 3);
        ASSERT_TRUE(pop == "111" || pop == "222") << rows[0][1];
        const std::string wanted = robust::governor(pop == "222");
        ASSERT_EQ(testsupport::valueSql(db.path(),
                                        "select count(*) from POLITICO where codigo_cargo=2 and nome<>'" +
                                            wanted + "'"),
                  "0")
            << "kill " << k << ": governors of the other save";
    }
}

TEST_F(KillDuringWrite, FiguresImport) {
    testsupport::DbCopy db;
    for (int k = 0; k < kills(); ++k) {
        runAndKill("import", db.folder(), delay());
        ASSERT_EQ(integrity(db.path()), "ok") << "kill " << k;
        const auto rows =
            testsupport::RawSql(db.path()).rows("select count(distinct pib||' '||populacao||' '||area), "
                                                "min(pib) from ESTADO where codigo_estado<>0");
        ASSERT_EQ(rows[0][0], "1") << "kill " << k << ": a mix of two imports";
        ASSERT_TRUE(rows[0][1].rfind("1000", 0) == 0 || rows[0][1].rfind("1001", 0) == 0) << rows[0][1];
    }
}

TEST_F(KillDuringWrite, VoteListSave) {
    QTemporaryDir dir;
    const QString file = dir.filePath("lista.txt");
    const std::string a = votes::listfile::encode(robust::list(0)),
                      b = votes::listfile::encode(robust::list(1));
    for (int k = 0; k < kills(); ++k) {
        runAndKill("list", file.toStdString(), delay());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "kill " << k << ": the list file is gone";
        const std::string bytes = f.readAll().toStdString();
        ASSERT_TRUE(bytes == a || bytes == b) << "kill " << k << ": " << bytes.size() << " bytes";
    }
}

} // namespace
