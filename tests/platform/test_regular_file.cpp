// Reading a file a user names: a regular file up to a limit, and nothing else; a
// pipe without a writer and an endless device come back at once, unread.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/RegularFile.h"

namespace {

using platform::regularfile::Status;

void writeFile(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

// Bytes that differ from one position to the next.
std::string pattern(std::size_t size) {
    std::string b(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return b;
}

TEST(RegularFile, ARegularFileIsReadUpToTheLimit) {
    QTemporaryDir dir;
    const std::string big = pattern(40000); // more than one read of the reader's buffer
    const std::string odd("abc\0\r\n\xff", 7);
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t limit;
        std::string read;
        bool longer;
    } cases[] = {
        {"an empty file", "", 10, "", false},
        {"shorter than the limit, any bytes", odd, 10, odd, false},
        {"as long as the limit", "0123456789", 10, "0123456789", false},
        {"one byte longer", "0123456789X", 10, "0123456789", true},
        {"much longer", big, 10, big.substr(0, 10), true},
        {"several reads, whole", big, 50000, big, false},
        {"several reads, cut", big, 39999, big.substr(0, 39999), true},
        {"a limit of nothing", "a", 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("f"));
        writeFile(path, c.bytes);
        const platform::regularfile::Result r = platform::regularfile::read(path, c.limit);
        EXPECT_EQ(r.status, Status::Read);
        EXPECT_EQ(r.bytes, c.read);
        EXPECT_EQ(r.longer, c.longer);
        EXPECT_EQ(r.error, "");
    }
}

TEST(RegularFile, ALinkToARegularFileIsFollowed) {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("lista.txt")), "conteudo");
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("lista.txt")), dir.filePath(QStringLiteral("link"))));
    const platform::regularfile::Result r =
        platform::regularfile::read(dir.filePath(QStringLiteral("link")), 100);
    EXPECT_EQ(r.status, Status::Read);
    EXPECT_EQ(r.bytes, "conteudo");
}

// Each of these comes back at once: a pipe with no writer would hold up an
// ordinary open (and its read), /dev/zero would fill any memory.
TEST(RegularFile, AnythingButARegularFileIsLeftUnread) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zeroLink = dir.filePath(QStringLiteral("zero.csv"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeroLink));
    const QString fifoLink = dir.filePath(QStringLiteral("fifo.txt"));
    ASSERT_TRUE(QFile::link(fifo, fifoLink));
    const QString socketPath = dir.filePath(QStringLiteral("sock"));
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray sockName = QFile::encodeName(socketPath);
    ASSERT_LT(static_cast<std::size_t>(sockName.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, sockName.constData(), static_cast<std::size_t>(sockName.size()));
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);

    for (const QString& path : {fifo, fifoLink, zeroLink, QStringLiteral("/dev/zero"),
                                QStringLiteral("/dev/null"), dir.path(), socketPath}) {
        SCOPED_TRACE(path.toStdString());
        const platform::regularfile::Result r = platform::regularfile::read(path, 1000);
        EXPECT_EQ(r.status, Status::NotRegular);
        EXPECT_EQ(r.bytes, "");
    }
    ::close(s);
}

TEST(RegularFile, MissingAndUnreadableFilesSaySo) {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("arquivo")), "x");
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("sumiu")), dir.filePath(QStringLiteral("quebrado"))));
    for (const QString& path :
         {dir.filePath(QStringLiteral("sumiu")), dir.filePath(QStringLiteral("quebrado")),
          dir.filePath(QStringLiteral("arquivo/dentro")), QString()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(platform::regularfile::read(path, 10).status, Status::Missing);
    }
    // A regular file whose reading fails, even for root: the memory of a process
    // at address 0, which no process maps.
    const platform::regularfile::Result r = platform::regularfile::read(QStringLiteral("/proc/self/mem"), 10);
    EXPECT_EQ(r.status, Status::Failed);
    EXPECT_EQ(r.error, "Input/output error");
    EXPECT_EQ(r.bytes, "");
}

} // namespace
