// List files: the record layout byte for byte, reading with its remnant rule and
// limits, the atomic write, and the entry helpers of the edit panel.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "votes/Entry.h"
#include "votes/ListFile.h"

using votes::listfile::Entry;
namespace lf = votes::listfile;

namespace {

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// The example entry of the format: 2006, Governador, S, Ana, a party label of 23
// characters, no text. Written out field by field.
const std::string kLabel23 = "ABCDE - Partido Exemplo";
// Field widths are year 4, office 30, won 1, name 80, party 60 and text 500, at offsets 0, 4, 34,
// 35, 115 and 175: 675 bytes per record.
const std::string kExampleRecord =
    "2006" + ("Governador" + blanks(20)) + "S" + ("Ana" + blanks(77)) + (kLabel23 + blanks(37)) + blanks(500);

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // A failed open only marks the test failed; the function then returns an empty array and the
    // test goes on.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void putBytes(const QString& path, const std::string& bytes) {
    QFile f(path);
    // A fatal assertion in a void helper returns only from the helper, so the calling test keeps
    // running after a failed write.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

// A list of n entries that differ in every field.
std::vector<Entry> numbered(int n) {
    std::vector<Entry> rows;
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(i);
        // Years cycle through 1990 to 2019, won alternates starting with "N" at i = 0, and the
        // name and text carry single bytes above 127, with a CR LF in each text.
        rows.push_back({std::to_string(1990 + i % 30), "Cargo " + k, i % 2 ? "S" : "N", "Candidat\xE3o " + k,
                        "P" + k + " - Partido " + k, "Linha um " + k + "\r\nlinha dois \xE7\xE9"});
    }
    return rows;
}

TEST(ListFile, TheExampleEntryIsTheRecordOfTheFormat) {
    ASSERT_EQ(kExampleRecord.size(), 675u);
    // One entry encodes to exactly one record, with no separator or terminator.
    EXPECT_EQ(lf::encode({{"2006", "Governador", "S", "Ana", kLabel23, ""}}), kExampleRecord);
}

TEST(ListFile, WrittenRecords) {
    struct Case {
        const char* what;
        std::vector<Entry> rows;
        std::string bytes;
    };
    // Only the middle row has a value, so the two fully empty rows add no bytes and the
    // office-only row is padded with blanks in every other field.
    const std::string officeOnly =
        blanks(4) + "Prefeito" + blanks(22) + blanks(1) + blanks(80) + blanks(60) + blanks(500);
    const Case cases[] = {
        {"no entries: an empty file", {}, ""},
        {"empty rows are skipped",
         {{"", "", "", "", "", ""}, {"", "Prefeito", "", "", "", ""}, {"", "", "", "", "", ""}},
         officeOnly},
        {"accented letters are one byte each",
         {{"2022", "Senador", "N", "Jo\xE3o A\xE7\xED", "UNI\xC3O - Uni\xE3o Brasil", "\x80"}},
         "2022" + ("Senador" + blanks(23)) + "N" + ("Jo\xE3o A\xE7\xED" + blanks(72)) +
             ("UNI\xC3O - Uni\xE3o Brasil" + blanks(40)) + ("\x80" + blanks(499))},
        {"labels longer than their fields are cut, the next fields stay in place",
         {{"2018", std::string(35, 'c'), "S", "Ana", std::string(70, 'p'), "t"}},
         "2018" + std::string(30, 'c') + "S" + ("Ana" + blanks(77)) + std::string(60, 'p') +
             ("t" + blanks(499))},
        {"an empty won text is one blank; line breaks stay in the text",
         {{"2014", "", "", "Bia", "", "um\r\ndois"}},
         "2014" + blanks(30) + " " + ("Bia" + blanks(77)) + blanks(60) + ("um\r\ndois" + blanks(492))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lf::encode(c.rows), c.bytes);
    }
}

TEST(ListFile, ReadRecords) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<Entry> entries;
    };
    const Entry example = {"2006", "Governador", "S", "Ana", kLabel23, ""};
    // A remnant after the last whole record is read only if it has two characters or more: 676
    // bytes give one entry, 677 give a second entry holding year "19". Reading trims blanks and
    // tabs at both ends of a value, including a trailing CR LF of the text, while a CR LF inside
    // it is kept.
    const Case cases[] = {
        {"an empty file", "", {}},
        {"one record", kExampleRecord, {example}},
        {"676 characters: the last one is ignored", kExampleRecord + "2", {example}},
        {"677 characters: two more make an entry",
         kExampleRecord + "19",
         {example, {"19", "", "", "", "", ""}}},
        {"a lone character", "2", {}},
        {"values are trimmed, line breaks inside a text remain",
         "06  " + ("  Vereador" + blanks(20)) + " " + ("\tBia  " + blanks(74)) + blanks(60) +
             ("  um\r\ndois\r\n" + blanks(488)),
         {{"06", "Vereador", "", "Bia", "", "um\r\ndois"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const lf::Decoded d = lf::decode(c.text);
        EXPECT_EQ(d.entries, c.entries);
        // None of these inputs is over the entry limit, so none is cut.
        EXPECT_FALSE(d.cut);
        EXPECT_EQ(d.status, lf::Status::List);
    }
}

// A list is what the writer makes, or the start of it: every byte read stands
// where the writer could have put it. Anything else is no list and gives nothing.
TEST(ListFile, WhatIsAndWhatIsNotAList) {
    // The example record with its field at `at` (of `width`) made `text`, padded with blanks.
    auto with = [](std::size_t at, std::size_t width, const std::string& text) {
        std::string r = kExampleRecord;
        // `text` must be no longer than `width`; for example with(34, 1, "N") replaces only the
        // won byte.
        return r.replace(at, width, text + blanks(width - text.size()));
    };
    const std::string record = kExampleRecord;
    struct Case {
        const char* what;
        std::string text;
        bool list;
    };
    // The rules these cases pin down: a year is four digits, two digits then blanks, or all
    // blanks, never starting with a blank. Won is "S", "N" or a blank. Tab, CR and LF may appear
    // in the name and the text but not in the office or the party. NUL is refused in every field,
    // padding included, and a remnant is checked by the same rules as far as it goes.
    const Case cases[] = {
        {"an empty file", "", true},
        {"one record", record, true},
        {"the writer's records: accents, CR LF in the text", lf::encode(numbered(3)), true},
        {"a blank remnant of one character", record + " ", true},
        {"two digits of a year cut short", record + "19", true},
        {"a remnant that reaches into the office", record + "2019Sen", true},
        {"a year of four blanks", with(0, 4, ""), true},
        {"a year of two digits (a cut-short year saved again)", with(0, 4, "19"), true},
        {"won: N", with(34, 1, "N"), true},
        {"won: blank", with(34, 1, ""), true},
        {"any byte from 127 up in the office and the party",
         with(115, 60, "\x80\x81\x8D\x9D\xA0\xFF - Partido").replace(4, 6, "\xC7\xE3o \x7F "), true},
        {"a pasted tab or line break in the name", with(35, 80, "Ana\tMaria\n"), true},
        {"tabs and lone CR or LF in the text", with(175, 500, "um\ttab\rdois\ntr\xEAs\r"), true},
        {"leading blanks in a name and a text", with(35, 80, "  Ana").replace(175, 6, " texto"), true},

        {"a class list", "Lista de alunos 7o ano\r\nAna\r\nBruno\r\nCarla\r\n", false},
        {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x02\x79", 20), false},
        {"a year with a letter", with(0, 4, "2O06"), false},
        {"a year that starts with a blank", with(0, 4, " 06"), false},
        {"a year with a blank between digits", with(0, 4, "20 6"), false},
        {"a year of a sign and digits", with(0, 4, "-200"), false},
        {"won: a lower-case s", with(34, 1, "s"), false},
        {"won: X", with(34, 1, "X"), false},
        {"won: a tab", with(34, 1, "\t"), false},
        {"a line break in the office", with(4, 30, "Gover\r\nnador"), false},
        {"a tab in the party", with(115, 60, "PT\t- Partido"), false},
        {"a control character in the office", with(4, 30, "Sen\x01"), false},
        {"a NUL in the name", with(35, 80, std::string("An\0a", 4)), false},
        {"a NUL in the text", with(175, 500, std::string("t\0", 2)), false},
        {"a NUL in the padding of the text", record.substr(0, 674) + std::string(1, '\0'), false},
        {"a bad second record", record + with(34, 1, "x"), false},
        {"a remnant of one letter", record + "X", false},
        {"a remnant of a digit and a letter", record + "1X", false},
        {"a remnant with a bad won", record + "2019" + blanks(30) + "?", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const lf::Decoded d = lf::decode(c.text);
        EXPECT_EQ(d.status, c.list ? lf::Status::List : lf::Status::NotAList);
        // A file that is not a list yields no entries at all, not the records read before the bad
        // byte.
        if (!c.list) {
            EXPECT_TRUE(d.entries.empty());
        }
        EXPECT_FALSE(d.cut);
    }
}

TEST(ListFile, AFileThatIsNotAListIsNotRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista_alunos.txt"));
    putBytes(path, "Lista de alunos 7o ano\r\nAna\r\nBruno\r\nCarla\r\n");
    // Reading from disk reaches the same verdict as decode on the same bytes.
    const lf::Decoded d = lf::read(path);
    EXPECT_EQ(d.status, lf::Status::NotAList);
    EXPECT_TRUE(d.entries.empty());
}

TEST(ListFile, ListsOf48And74EntriesComeBackExactly) {
    QTemporaryDir dir;
    for (int n : {1, 48, 74}) {
        SCOPED_TRACE(n);
        const QString path = dir.filePath(QStringLiteral("lista%1.txt").arg(n));
        const std::vector<Entry> rows = numbered(n);
        ASSERT_TRUE(lf::write(path, rows));
        // 1, 48 and 74 entries give 675, 32,400 and 49,950 bytes.
        EXPECT_EQ(fileBytes(path).size(), n * 675);
        const lf::Decoded d = lf::read(path);
        EXPECT_EQ(d.entries, rows);
        EXPECT_FALSE(d.cut);
    }
}

TEST(ListFile, ReadingStopsAtThe74thEntryAndSaysSo) {
    QTemporaryDir dir;
    const std::string record = lf::encode(numbered(1));
    std::string seventyFour;
    for (int i = 0; i < 74; ++i)
        seventyFour += record;
    std::string megabyte;
    // The loop stops at the first size of at least 1,048,576 bytes: 1,554 records, 1,048,950
    // bytes.
    while (megabyte.size() < (1u << 20))
        megabyte += record;
    struct Case {
        const char* what;
        std::string bytes;
        bool cut;
    };
    // 74 records are 49,950 bytes. One extra character is an ignored remnant, so nothing is cut;
    // two characters would be a 75th entry, so `cut` is set. Every case stops at 74 entries.
    const Case cases[] = {
        {"74 records and one character (49,951 bytes)", seventyFour + "2", false},
        {"74 records and two characters (49,952 bytes)", seventyFour + "20", true},
        {"75 records (50,625 bytes, past the read limit)", seventyFour + record, true},
        {"a megabyte of records", megabyte, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("grande.txt"));
        // The same file name is reused for each case; putBytes truncates it first.
        putBytes(path, c.bytes);
        const lf::Decoded d = lf::read(path);
        EXPECT_EQ(d.entries.size(), 74u);
        EXPECT_EQ(d.cut, c.cut);
    }
}

TEST(ListFile, AFileThatCannotBeReadGivesAnEmptyList) {
    QTemporaryDir dir;
    // /proc/self/mem is a regular file whose reading fails, even for root.
    for (const QString& path :
         {dir.filePath(QStringLiteral("nao_existe.txt")), QStringLiteral("/proc/self/mem")}) {
        SCOPED_TRACE(path.toStdString());
        // Both a missing file and a file whose read fails give Unreadable, not NotAList.
        const lf::Decoded d = lf::read(path);
        EXPECT_EQ(d.status, lf::Status::Unreadable);
        EXPECT_TRUE(d.entries.empty());
        EXPECT_FALSE(d.cut);
    }
}

// A pipe without a writer would hold an ordinary open up, /dev/zero never ends:
// neither is read, nor is a folder.
TEST(ListFile, APipeADeviceOrAFolderIsNotRead) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("recado.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.txt"));
    // The link is followed, so a name that is itself a symbolic link to a device is expected to be
    // refused as NotRegular.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    for (const QString& path : {zero, dir.path(), pipe}) {
        SCOPED_TRACE(path.toStdString());
        const lf::Decoded d = lf::read(path);
        EXPECT_EQ(d.status, lf::Status::NotRegular);
        EXPECT_TRUE(d.entries.empty());
        EXPECT_FALSE(d.cut);
    }
}

TEST(ListFile, WritingReplacesTheWholeOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.txt"));
    putBytes(path, std::string(5000, 'z'));
    // The old file is 5,000 bytes, longer than the 675 written, so an equal result shows no tail
    // of the old bytes remains.
    ASSERT_TRUE(lf::write(path, {{"2006", "Governador", "S", "Ana", kLabel23, ""}}));
    EXPECT_EQ(fileBytes(path).toStdString(), kExampleRecord);
    // Writing an empty list leaves a zero-byte file rather than keeping the old content.
    ASSERT_TRUE(lf::write(path, {}));
    EXPECT_EQ(fileBytes(path).size(), 0);
}

TEST(ListFile, AFailedWriteLeavesTheOldFileByteForByte) {
    const std::string old = kExampleRecord + "resto antigo";
    struct Case {
        const char* what;
        QFile::Permissions file, folder;
    };
    const auto rw = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const auto folderRw = rw | QFile::ExeOwner | QFile::ExeUser;
    // The first case leaves the file without write permission in a writable folder. The second
    // keeps the file writable but takes write permission from the folder, so nothing new can be
    // created beside it.
    const Case cases[] = {
        {"read-only file", QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther,
         folderRw},
        {"read-only folder", rw, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("listas"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/lista.txt");
        putBytes(path, old);
        QFile::setPermissions(path, c.file);
        QFile::setPermissions(folder, c.folder);
        EXPECT_FALSE(lf::write(path, numbered(3)));
        // Write permission comes back before the file is read and before the temporary folders are
        // removed.
        QFile::setPermissions(folder, folderRw);
        QFile::setPermissions(path, rw);
        EXPECT_EQ(fileBytes(path).toStdString(), old);
        // Hidden names are listed too, so any leftover file beside the list, even one whose name
        // starts with a dot, would show here.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("lista.txt")});
    }
    QTemporaryDir dir;
    // A name that is a folder, and a name whose folder does not exist, both make write return
    // false.
    EXPECT_FALSE(lf::write(dir.path(), numbered(1))) << "a folder's name";
    EXPECT_FALSE(lf::write(dir.filePath(QStringLiteral("sem/pasta.txt")), numbered(1))) << "a missing folder";
}

TEST(EntryText, TheTextBoxTextAsStored) {
    struct Case {
        QString box;
        std::string stored;
    };
    // LF and a lone CR are both stored as CR LF, and a character outside the single-byte set
    // becomes one '?'. The limit is 500 bytes: 499 'a' then a line break would need bytes 500 and
    // 501, so the break and the 'b' are dropped, while 498 'a' leave room for the whole CR LF.
    const Case cases[] = {
        {QStringLiteral("um\ndois"), "um\r\ndois"},
        {QStringLiteral("um\r\ndois"), "um\r\ndois"},
        {QStringLiteral("um\rdois\n"), "um\r\ndois\r\n"},
        {QStringLiteral("ação €"), "a\xE7\xE3o \x80"},
        {QStringLiteral("日本"), "??"},
        {QString(600, u'a'), std::string(500, 'a')},
        {QString(499, u'a') + QStringLiteral("\nb"), std::string(499, 'a')}, // half a line break is none
        {QString(498, u'a') + QStringLiteral("\nb"), std::string(498, 'a') + "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.left(20).toStdString());
        EXPECT_EQ(votes::entry::textFromBox(c.box), c.stored);
    }
    for (const Case& c : cases) {
        // Only the short cases are checked here, because the 600-character and the roughly
        // 500-character boxes are cut and their stored length is not that of the whole box.
        if (c.box.size() < 100) { // the ones not cut
            EXPECT_EQ(votes::entry::storedLength(c.box), c.stored.size()) << c.stored;
        }
    }
    // CR LF, a lone CR and a lone LF all come back to the box as one '\n'.
    EXPECT_EQ(votes::entry::textToBox("um\r\ndois\rtr\xEAs\nquatro"),
              QStringLiteral("um\ndois\ntrês\nquatro"));
}

// Typed or pasted text beyond 500 stored characters: only the part of the
// insertion that does not fit is taken back.
TEST(EntryText, AnEditIsKeptWithinTheLimit) {
    // The cursor comes back at the end of the kept part of the insertion. In the middle paste, 300
    // + 100 leave room for 100 of the 200 inserted, so the cursor is at 400. A '\n' counts as 2
    // stored bytes: 498 + 2 = 500, so it fits with the cursor at 499. A CR LF after 499 would need
    // 501, so it is dropped whole.
    const QString a490(490, u'a'), x300(300, u'x'), y100(100, u'y');
    const struct {
        const char* what;
        QString before, after, kept;
        int cursor; // -1: the edit fits and stands as it is
    } cases[] = {
        {"a paste of 600 into an empty box", {}, QString(600, u'p'), QString(500, u'p'), 500},
        {"typed at the end", a490, a490 + QString(20, u'b'), a490 + QString(10, u'b'), 500},
        {"pasted in the middle", x300 + y100, x300 + QString(200, u'p') + y100,
         x300 + QString(100, u'p') + y100, 400},
        {"a line break takes two", QString(498, u'a'), QString(498, u'a') + QStringLiteral("\nbc"),
         QString(498, u'a') + QStringLiteral("\n"), 499},
        {"a CR LF is never split", QString(499, u'a'), QString(499, u'a') + QStringLiteral("\r\nb"),
         QString(499, u'a'), 499},
        {"nothing fits", QString(500, u'a'), QString(250, u'a') + QStringLiteral("z") + QString(250, u'a'),
         QString(500, u'a'), 250},
        {"an edit that fits", QStringLiteral("abc"), QStringLiteral("aZZc"), QStringLiteral("aZZc"), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int cursor = -1;
        EXPECT_EQ(votes::entry::limitedEdit(c.before, c.after, cursor), c.kept);
        EXPECT_EQ(cursor, c.cursor);
        // Every kept text fits within kTextLimit, whether or not the edit was cut.
        EXPECT_LE(votes::entry::storedLength(c.kept), votes::entry::kTextLimit);
    }
}

TEST(EntryText, NewListNamesGetTheExtensionUnlessTheyHoldIt) {
    // A name holding ".txt" anywhere, even in a folder part, stays as it is. The match is
    // case-sensitive, so "LISTA.TXT" still gets ".txt" appended.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("lista"), QStringLiteral("lista.txt")},
        {QStringLiteral("LISTA.TXT"), QStringLiteral("LISTA.TXT.txt")},
        {QStringLiteral("c:\\dados.txt\\lista"), QStringLiteral("c:\\dados.txt\\lista")},
        {QStringLiteral("/home/ana/votos.txt"), QStringLiteral("/home/ana/votos.txt")},
    };
    for (const auto& [name, want] : cases)
        EXPECT_EQ(votes::entry::withListExtension(name), want);
}

TEST(EntryText, Years) {
    auto range = [](int from, int to) {
        std::vector<std::string> out;
        // An inclusive range that counts up or down depending on which end is larger.
        for (int y = from; from <= to ? y <= to : y >= to; y += from <= to ? 1 : -1)
            out.push_back(std::to_string(y));
        return out;
    };
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // With `true`, the four years after the given one follow the descending list. Descending lists
    // end at 1982, so 2010 gives 29 years, 1980 gives none of its own, and 1982 gives exactly one.
    EXPECT_EQ(votes::entry::years(2010, true), join(range(2010, 1982), {"2011", "2012", "2013", "2014"}));
    EXPECT_EQ(votes::entry::years(2010, false), range(2010, 1982));
    EXPECT_EQ(votes::entry::years(2010, false).size(), 29u);
    EXPECT_EQ(votes::entry::years(1980, true), (std::vector<std::string>{"1981", "1982", "1983", "1984"}));
    EXPECT_TRUE(votes::entry::years(1980, false).empty());
    EXPECT_EQ(votes::entry::years(1982, false), std::vector<std::string>{"1982"});
}

} // namespace
