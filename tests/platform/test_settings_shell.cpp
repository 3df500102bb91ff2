// The machine-wide settings reader and the shell's interceptor. The system
// settings folder is redirected to a temporary folder, so nothing on the machine
// is read.
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Each test gets a fresh temporary folder that stands in as the system settings folder, so what
// the reader finds is only what the test wrote there.
class MachineSettings : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // This must run before any read, so that system-scope native settings resolve inside the
        // temporary folder and not in the machine's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_dir.path());
    }

    // Writes <folder>/<relative> with `content`.
    QString store(const QString& relative, const QByteArray& content) {
        const QString path = m_dir.filePath(relative);
        // Makes any parent folders, such as "narv", so that nested relative paths can be written.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }

    // Lists the top level and one level under "narv", hidden entries included, so that any file a
    // read leaves behind shows up.
    QStringList allFiles() const {
        QStringList out;
        QDir d(m_dir.path());
        for (const QFileInfo& fi : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            out << fi.fileName();
        if (d.cd("narv"))
            for (const QFileInfo& fi :
                 d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                out << "narv/" + fi.fileName();
        return out;
    }

    QTemporaryDir m_dir;
};

// The program's own value in the store.
std::string counter() {
    return platform::settings::readMachineValue("narv", "veluma", "verificacoes");
}

const char kAddress0[] = "https://www.example.com/veluma/versao?chk=0";
const char kAddress17[] = "https://www.example.com/veluma/versao?chk=17";

TEST_F(MachineSettings, MissingStoreOrValueReadsEmpty) {
    EXPECT_EQ(counter(), "");
    // Reading a missing store must not create any folder or file.
    EXPECT_TRUE(allFiles().isEmpty()) << "reading created " << allFiles().join(", ").toStdString();

    // A file that exists but lacks the key still reads as empty.
    store("narv/veluma.conf", "[General]\noutra=3\n");
    EXPECT_EQ(counter(), "");
}

TEST_F(MachineSettings, ReadsOnlyTheProgramsOwnKey) {
    // An organisation-wide file is not the program's key and is not consulted.
    store("narv.conf", "[General]\nverificacoes=5\n");
    EXPECT_EQ(counter(), "");
}

TEST_F(MachineSettings, StoredCounterIsReadAndLeftUnchanged) {
    const QByteArray content = "[General]\nverificacoes=17\n";
    const QString path = store("narv/veluma.conf", content);
    // The modification time is kept so the test can later prove the read did not rewrite the file.
    const QDateTime written = QFileInfo(path).lastModified();

    EXPECT_EQ(counter(), "17");
    // A second read gives the same value and still changes nothing.
    EXPECT_EQ(counter(), "17");

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), content);
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
    // Exactly the folder and the file, with nothing added beside them by reading.
    EXPECT_EQ(allFiles(), QStringList{"narv"} << "narv/veluma.conf");
}

// Only the newest live interceptor records an open. When an interceptor goes, recording returns to
// the one before it.
TEST(ShellInterceptor, RecordsInsteadOfOpening) {
    platform::shell::Interceptor outer;
    platform::shell::open(QUrl(kAddress0));
    {
        platform::shell::Interceptor inner;
        platform::shell::open(QUrl(kAddress17));
        platform::shell::open(QUrl::fromLocalFile("/tmp/Dados_Veluma.html"));
        EXPECT_EQ(inner.urls(),
                  (QList<QUrl>{QUrl(kAddress17), QUrl::fromLocalFile("/tmp/Dados_Veluma.html")}));
    }
    platform::shell::open(QUrl("https://www.example.com/veluma"));
    EXPECT_EQ(outer.urls(), (QList<QUrl>{QUrl(kAddress0), QUrl("https://www.example.com/veluma")}));
}

} // namespace
