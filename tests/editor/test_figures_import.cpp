// The figures import: the pipe file of the program folder into its veluma.db, in one
// transaction, every failure storing nothing.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

#include "editor/FiguresImport.h"
#include "storage/Database.h"
#include "storage/Text.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/TestSupport.h"

using editortest::snapshot;

namespace {

// Creates the Outros subfolder and writes exactly the given bytes, with the length passed
// explicitly. A failed open ends only this helper, through ASSERT, not the calling test.
void writeFile(const testsupport::DbCopy& copy, const std::string& bytes) {
    QDir(QString::fromStdString(copy.folder())).mkpath(QStringLiteral("Outros"));
    QFile f(QString::fromStdString(copy.folder() + editor::kFiguresFile));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// quote() prints a real with its decimal point, so "100.0" shows the figure was stored as a real.
// A NULL prints as NULL.
std::string figures(const testsupport::DbCopy& copy, const char* sigla) {
    return testsupport::valueSql(copy.path(), std::string("select quote(pib)||' '||quote(populacao)||' '||"
                                                          "quote(area) from ESTADO where sigla='") +
                                                  sigla + "'");
}

// Returns the text of the exception thrown by the import, or an empty string when the import
// succeeded.
std::string importError(const testsupport::DbCopy& copy) {
    try {
        editor::importFigures(copy.folder());
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST(FiguresImport, LinesEndInAnyBreak) {
    using V = std::vector<std::string>;
    // Splits on "\r\n", "\n" and a lone "\r". A final break adds no empty line, while two breaks
    // in a row make one empty line: "a\r\rb" gives a, "", b.
    EXPECT_EQ(editor::lines(""), V{});
    EXPECT_EQ(editor::lines("a"), V{"a"});
    EXPECT_EQ(editor::lines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(editor::lines("a\r\n"), V{"a"});
    EXPECT_EQ(editor::lines("a\n\nb\n"), (V{"a", "", "b"}));
    EXPECT_EQ(editor::lines("\r\n"), V{""});
    EXPECT_EQ(editor::lines("a\r\rb"), (V{"a", "", "b"}));
}

// Field 0 is the sigla, fields 1 and 2 are ignored, and fields 3 to 5 are PIB, population and
// area. Any fields after those are ignored as well.
TEST(FiguresImport, SetsTheFiguresOfTheListedUnits) {
    struct Case {
        const char* what;
        const char* file;
        const char* sigla;
        const char* figures; // quote(pib) quote(populacao) quote(area)
    } cases[] = {
        {"commas are decimal points", "SP|x|y|1234,5|100|248,2\r\n", "SP", "1234.5 100.0 248.2"},
        {"points too, any line ending, fields after 5 unused",
         "AM|||131531038|3941613|1559255.881|z|w\rSP|a|b|1|2|3\n", "AM", "131531038.0 3941613.0 1559255.881"},
        {"the last line of several", "AM|||1|1|1\nSP|a|b|7|8|9.5", "SP", "7.0 8.0 9.5"},
        {"a later line for the same unit wins", "SP|||1|1|1\nSP|||2|2|2\n", "SP", "2.0 2.0 2.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::DbCopy copy;
        writeFile(copy, c.file);
        EXPECT_EQ(importError(copy), "");
        EXPECT_EQ(figures(copy, c.sigla), c.figures);
    }
}

TEST(FiguresImport, SiglasThatMatchNoUnitChangeNothing) {
    // The sigla must match exactly: an unknown one, lower case, a trailing space and an empty file
    // all succeed without changing anything.
    for (const char* file : {"XX|||1|2|3\n", "sp|||1|2|3\n", "SP |||1|2|3\n", ""}) {
        SCOPED_TRACE(file);
        testsupport::DbCopy copy;
        writeFile(copy, file);
        const std::string before = snapshot(copy.path());
        EXPECT_EQ(importError(copy), "");
        EXPECT_EQ(snapshot(copy.path()), before);
    }
}

// Each bad line comes after good ones, so "stores nothing" is what the rollback does.
TEST(FiguresImport, FailuresStoreNothing) {
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {
        {"SP|||1|2|3\n\nAM|||1|2|3\n", "A linha 2 do arquivo Outros/Estados_dados_atualizados.csv tem 1 "
                                       "campo; são necessários 6, separados por "
                                       "\"|\". Nada foi importado."},
        {"SP|||1|2|3\nAM|||1|2\n", "A linha 2 do arquivo Outros/Estados_dados_atualizados.csv tem 5 campos; "
                                   "são necessários 6, separados por "
                                   "\"|\". Nada foi importado."},
        {"SP|||1|2|3\nAM|||1.234.567|2|3\n", "A linha 2 do arquivo Outros/Estados_dados_atualizados.csv traz "
                                             "o PIB \"1.234.567\", que não é um número. "
                                             "Nada foi importado."},
        // Quoted as it stands in the file, not with its comma made a point.
        {"SP|||1|2|3\nAM|||1.234,5|2|3\n", "A linha 2 do arquivo Outros/Estados_dados_atualizados.csv traz o "
                                           "PIB \"1.234,5\", que não é um número. "
                                           "Nada foi importado."},
        {"SP|||1|2|3\nAM|||1|dois|3\n", "A linha 2 do arquivo Outros/Estados_dados_atualizados.csv traz a "
                                        "população \"dois\", que não é um número. "
                                        "Nada foi importado."},
        {"SP|||1|2|3\nAM|||1|2|\n",
         "A linha 2 do arquivo Outros/Estados_dados_atualizados.csv traz a área \"\", que não é um número. "
         "Nada foi importado."},
        {"SP|||1|2|3\nAM|||1|2|\xe1rea\n", "A linha 2 do arquivo Outros/Estados_dados_atualizados.csv traz a "
                                           "área \"área\", que não é um número. "
                                           "Nada foi importado."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testsupport::DbCopy copy;
        writeFile(copy, c.file);
        const std::string before = snapshot(copy.path());
        // Each expected message quotes the offending field exactly as it stands in the file.
        EXPECT_EQ(importError(copy), c.message);
        EXPECT_EQ(snapshot(copy.path()), before);
    }
}

TEST(FiguresImport, RecordsTheMomentOfTheImportAndAFailureNothing) {
    testsupport::DbCopy copy;
    writeFile(copy, "SP|||1|2|3\n");
    EXPECT_EQ(importError(copy), "");
    // A successful import stores its moment in CONSTANTE under ATUALIZADO as an ISO date and time,
    // which must parse back as valid.
    EXPECT_TRUE(
        QDateTime::fromString(QString::fromStdString(testsupport::valueSql(
                                  copy.path(), "select valor from CONSTANTE where chave='ATUALIZADO'")),
                              Qt::ISODate)
            .isValid());
    testsupport::DbCopy failed;
    writeFile(failed, "SP|||1|2|3\nAM|||1|2\n");
    EXPECT_NE(importError(failed), "");
    // The failed import on its own copy leaves no ATUALIZADO row behind.
    EXPECT_EQ(testsupport::valueSql(failed.path(), "select count(*) from CONSTANTE where chave='ATUALIZADO'"),
              "0");
}

TEST(FiguresImport, AUtf8ByteOrderMarkAtTheStartIsSkipped) {
    testsupport::DbCopy copy;
    // The leading bytes must be skipped, so the first field still matches SP exactly. The "\r\n"
    // breaks end both lines.
    writeFile(copy, "\xEF\xBB\xBFSP|||1|2|3\r\nAM|||4|5|6\r\n");
    EXPECT_EQ(importError(copy), "");
    EXPECT_EQ(figures(copy, "SP"), "1.0 2.0 3.0");
    EXPECT_EQ(figures(copy, "AM"), "4.0 5.0 6.0");
}

std::string figuresPath(const testsupport::DbCopy& copy) {
    return copy.folder() + editor::kFiguresFile;
}

std::string quoted(const std::string& path) {
    // Wraps the quotePath form in double quotes, as the import's messages show file paths.
    return "\"" + storage::text::quotePath(QString::fromStdString(path)).toStdString() + "\"";
}

// In the figures file's place, what someone may have put there: a named pipe (no
// writer: an ordinary open would wait for one), a link to /dev/zero (endless) or
// a folder. None is read; the import says so and stores nothing.
TEST(FiguresImport, APipeADeviceOrAFolderIsNotRead) {
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
    } cases[] = {
        {"a link to /dev/zero", [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); }},
        {"a folder", [](const QString& p) { return QDir().mkpath(p); }},
        {"a named pipe",
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::DbCopy copy;
        QDir(QString::fromStdString(copy.folder())).mkpath(QStringLiteral("Outros"));
        ASSERT_TRUE(c.make(QString::fromStdString(figuresPath(copy))));
        const std::string before = snapshot(copy.path());
        EXPECT_EQ(importError(copy),
                  "O arquivo " + quoted(figuresPath(copy)) + " não é um arquivo comum. Nada foi importado.");
        EXPECT_EQ(snapshot(copy.path()), before);
    }
}

// 27 lines of figures take about 2 KB; the import reads up to 64 KiB and refuses a
// longer file unread.
TEST(FiguresImport, AFileOver64KiBIsRefused) {
    // The limit is 65536 bytes, which the message writes in pt-BR grouping as "65.536".
    const std::size_t cap = 64 * 1024;
    // One line padded in its unused field 1 so that the file has `size` bytes.
    auto file = [](std::size_t size) {
        const std::string rest = "|x|1|2|3\nAM|||4|5|6\n";
        // "SP|" is 3 bytes and rest is 20, so the padding is size - 23 'n's in field 1. For the
        // limit that is 65513, giving a two-line file of exactly 65536 bytes.
        return "SP|" + std::string(size - 3 - rest.size(), 'n') + rest;
    };
    ASSERT_EQ(file(cap).size(), cap);
    {
        testsupport::DbCopy copy;
        writeFile(copy, file(cap));
        // A file of exactly the limit is read, and its second line is applied.
        EXPECT_EQ(importError(copy), "");
        EXPECT_EQ(figures(copy, "AM"), "4.0 5.0 6.0");
    }
    // One byte over the limit and 16 MiB (1 << 24) are both refused, and the database stays as it
    // was.
    for (std::size_t size : {cap + 1, std::size_t(1) << 24}) {
        SCOPED_TRACE(size);
        testsupport::DbCopy copy;
        writeFile(copy, file(size));
        const std::string before = snapshot(copy.path());
        EXPECT_EQ(importError(copy), "O arquivo " + quoted(figuresPath(copy)) +
                                         " tem mais de 65.536 bytes: é grande demais para as linhas dos "
                                         "27 estados. Nada foi importado.");
        EXPECT_EQ(snapshot(copy.path()), before);
    }
}

// The file's path in a message is cut to 60 characters when longer, the first an
// ellipsis, so the file's own name is still read.
TEST(FiguresImport, AMissingOrUnreadableFileIsNamedCutShort) {
    const QTemporaryDir root(QDir::tempPath() + QStringLiteral("/uma-pasta-com-um-nome-bem-comprido-XXXXXX"));
    const std::string folder = root.path().toStdString() + "/";
    const std::string path = folder + editor::kFiguresFile;
    ASSERT_GT(path.size(), 60u);
    // The ellipsis plus the last 59 characters make the 60 shown characters, inside the quotes.
    const std::string shown = "\"\u2026" + path.substr(path.size() - 59) + "\"";
    ASSERT_TRUE(shown.ends_with("Outros/Estados_dados_atualizados.csv\""));
    auto error = [&] {
        try {
            editor::importFigures(folder);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(error(), "O arquivo " + shown +
                           " não foi encontrado: é nele que o programa procura os números dos estados. "
                           "Nada foi importado.");
    // A link to a regular file whose reading fails, even for root.
    QDir(root.path()).mkpath(QStringLiteral("Outros"));
    // The link makes the path resolve to a file that opens but cannot be read. The message carries
    // the system's error text.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), QString::fromStdString(path)));
    EXPECT_EQ(error(),
              "Não foi possível ler o arquivo " + shown + ": Input/output error. Nada foi importado.");
}

// The program folder where it holds a database (a copy of its own), otherwise the
// data folder (an installed copy, whose executable lies in /usr/bin).
TEST(FiguresImport, TheFolderIsTheProgramsWhereItHoldsADatabase) {
    testsupport::DbCopy program;
    QTemporaryDir empty;
    const std::string emptyFolder = empty.path().toStdString() + "/";
    // The program folder holds a database, so it is chosen over the data folder.
    EXPECT_EQ(editor::importFolder(program.folder(), "/data/"), program.folder());
    // An empty program folder falls back to the data folder, here the copy's own folder.
    EXPECT_EQ(editor::importFolder(emptyFolder, program.folder()), program.folder());
}

TEST(FiguresImport, AMissingFileOrDatabaseOrTableStoresNothing) {
    {
        testsupport::DbCopy copy;
        const std::string before = snapshot(copy.path());
        // A short path is shown whole in the message, not cut.
        EXPECT_EQ(importError(copy),
                  "O arquivo \"" + copy.folder() +
                      "Outros/Estados_dados_atualizados.csv\" não foi encontrado: é nele que o "
                      "programa procura os números dos estados. Nada foi importado.");
        EXPECT_EQ(snapshot(copy.path()), before);
    }
    {
        testsupport::DbCopy copy;
        writeFile(copy, "SP|||1|2|3\n");
        QFile::remove(QString::fromStdString(copy.path()));
        // rfind(prefix, 0) == 0 tests that the message starts with the prefix. Removing the
        // database file makes the open fail.
        EXPECT_EQ(importError(copy).rfind("Failed to open database", 0), 0u);
    }
    {
        testsupport::DbCopy copy;
        writeFile(copy, "SP|||1|2|3\n");
        // Without the ESTADO table the import fails at its SQL step.
        copy.exec("drop table ESTADO");
        EXPECT_EQ(importError(copy).rfind("Error executing SQL", 0), 0u);
    }
    {
        // Another program writing the database: the import fails and stores nothing.
        testsupport::DbCopy copy;
        writeFile(copy, "SP|||1|2|3\n");
        const std::string before = snapshot(copy.path());
        testsupport::RawSql other(copy.path());
        // The other connection holds the write lock while the import runs. After the rollback, the
        // snapshot shows nothing was stored.
        other.exec("begin immediate");
        EXPECT_NE(importError(copy).find("database is locked"), std::string::npos);
        other.exec("rollback");
        EXPECT_EQ(snapshot(copy.path()), before);
    }
}

} // namespace
