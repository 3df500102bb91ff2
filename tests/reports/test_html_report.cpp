// The HTML list report: the document's exact bytes, the date, the editor's
// parameters, and writing the file as a new one renamed over the old.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "editor/EditorReport.h"
#include "reports/HtmlReport.h"

using namespace reports;

namespace {

// The head, written out by hand, blanks as they must stand.
const std::string kHead =
    "<html><HEAD><STYLE>"
    ".tit1 {FONT-WEIGHT: bold; FONT-SIZE: 14px; COLOR: #0707aa; FONT-FAMILY: Arial, Helvetica, sans-serif}"
    ".tit2 {FONT-WEIGHT: bold; FONT-SIZE: 14px; COLOR: #aaaaaa; FONT-FAMILY: Arial, Helvetica, sans-serif}"
    ".LinhaPar {FONT-WEIGHT: normal; COLOR: #000000; font-family: Arial; font-size:11px; BACKGROUND-COLOR: "
    "#E2FAF0;}"
    ".LinhaImpar {FONT-WEIGHT: normal; COLOR: #000000; font-family: Arial; font-size: 11px; "
    "BACKGROUND-COLOR: #F5FCF9;}"
    ".table1 {FONT-SIZE: 10px; COLOR: #000000; FONT-FAMILY: Verdana, Arial, Helvetica, sans-serif; "
    "BACKGROUND-COLOR: #a0a9cd; border-color: #a0a0c0; border-style: solid}"
    ".col2  {BORDER-RIGHT-STYLE: solid;  BORDER-RIGHT-COLOR: #000000; border-RIGHT-width: 1px;}"
    ".dados1 {text-align: left; padding:   1px 10px 1px 5px; FONT-WEIGHT: normal; FONT-SIZE: 12px; COLOR: "
    "#070707; FONT-FAMILY: Arial, Helvetica, sans-serif}"
    ".dados2 {text-align: center; padding: 1px 10px 1px 5px; FONT-WEIGHT: normal; FONT-SIZE: 12px; COLOR: "
    "#070707; FONT-FAMILY: Arial, Helvetica, sans-serif}"
    ".dados3 {text-align: right; padding:  1px 5px  1px 10px; FONT-WEIGHT: normal; FONT-SIZE: 13px; COLOR: "
    "#070707; FONT-FAMILY: Arial, Helvetica, sans-serif}"
    ".dados4 {text-align: left; padding:   1px 10px 1px 5px; FONT-WEIGHT: bold; FONT-SIZE: 12px; COLOR: "
    "#070707; FONT-FAMILY: Arial, Helvetica, sans-serif}"
    "</STYLE></HEAD><body><table>";

// A two-column grid whose texts contain raw bytes above 127, which must pass through unchanged.
// The third row's empty cell checks that an empty value still produces its `<td>`.
ListReport small() {
    ListReport r;
    r.fileName = "x.html";
    r.title = "VELUMA -  data:";
    r.columns = {{" Estado", CellClass::dados1}, {" \xc1rea", CellClass::dados3}};
    r.rows = {{" Acre", "1,5"}, {" Amap\xe1", "2"}, {" Bahia", ""}};
    return r;
}

TEST(HtmlReport, DocumentBytesOfASmallGrid) {
    // The date follows the title directly, with no separator. Data rows alternate between the odd
    // and even classes, and the first data row takes the odd class. Header cells all take the
    // header class, while data cells take their column's own class.
    const std::string want =
        kHead + "<span class=\"tit2\">VELUMA -  data:14/12/2010</span><br /><br />"
                "<THEAD><tr class=\"tit1\"><td class=\"tit1\"> Estado</td><td class=\"tit1\"> "
                "\xc1rea</td></tr></THEAD>"
                "<tr class=\"LinhaImpar\"><td class=\"dados1\"> Acre</td><td class=\"dados3\">1,5</td></tr>"
                "<tr class=\"LinhaPar\"><td class=\"dados1\"> Amap\xe1</td><td class=\"dados3\">2</td></tr>"
                "<tr class=\"LinhaImpar\"><td class=\"dados1\"> Bahia</td><td class=\"dados3\"></td></tr>";
    EXPECT_EQ(document(small(), "14/12/2010"), want);
}

TEST(HtmlReport, WithoutRowsTheDocumentEndsWithTheHeader) {
    ListReport r = small();
    r.rows.clear();
    const std::string doc = document(r, "01.02.2003");
    // With no rows, the document ends right after the header block. No line break of either kind
    // appears anywhere, so the whole output is one unbroken line.
    const std::string tail = "</span><br /><br /><THEAD><tr class=\"tit1\"><td class=\"tit1\"> Estado</td>"
                             "<td class=\"tit1\"> \xc1rea</td></tr></THEAD>";
    ASSERT_GE(doc.size(), tail.size());
    EXPECT_EQ(doc.substr(doc.size() - tail.size()), tail);
    EXPECT_EQ(doc.find('\n'), std::string::npos);
    EXPECT_EQ(doc.find('\r'), std::string::npos);
}

TEST(HtmlReport, MarkupCharactersShowAsTyped) {
    ListReport r = small();
    r.title = "A&B";
    r.columns[0].header = "<b>";
    r.rows = {{"A<B", "x > y & z"}};
    const std::string doc = document(r, "d");
    // Ampersands and angle brackets are escaped in the title, the headers and the cells alike.
    EXPECT_NE(doc.find("<span class=\"tit2\">A&amp;Bd</span>"), std::string::npos);
    EXPECT_NE(doc.find("<td class=\"tit1\">&lt;b&gt;</td>"), std::string::npos);
    EXPECT_NE(doc.find("<td class=\"dados1\">A&lt;B</td><td class=\"dados3\">x &gt; y &amp; z</td></tr>"),
              std::string::npos);
    // Quotes, apostrophes and bytes above 127 are left as they are.
    EXPECT_EQ(escaped("\"quoted\" 'a' \xe1"), "\"quoted\" 'a' \xe1");
}

TEST(HtmlReport, DateWithTheLocaleSeparator) {
    const QDate day(2010, 12, 14);
    // The separator follows the locale, while the order stays day, month, year. Day and month have
    // two digits and the year has four, so year 987 is padded to 0987.
    EXPECT_EQ(reportDate(day, QLocale(QLocale::Portuguese, QLocale::Brazil)), "14/12/2010");
    EXPECT_EQ(reportDate(day, QLocale(QLocale::German, QLocale::Germany)), "14.12.2010");
    EXPECT_EQ(reportDate(QDate(2003, 2, 1), QLocale(QLocale::German, QLocale::Germany)), "01.02.2003");
    EXPECT_EQ(reportDate(QDate(987, 1, 9), QLocale(QLocale::Portuguese, QLocale::Brazil)), "09/01/0987");
}

TEST(HtmlReport, EditorReportListsColumns0To7OfEveryRow) {
    // Grid row 0 holds the headers, and every later row becomes one report row. Columns 0 to 7 are
    // taken: columns 1 to 3 use the right-aligned class, and the others use the left-aligned
    // class.
    editor::Grid g(3);
    for (int c = 0; c < editor::kColumns; ++c) {
        g[0][c] = "h" + std::to_string(c);
        g[1][c] = "a" + std::to_string(c);
        g[2][c] = "b" + std::to_string(c);
    }
    const ListReport r = editor::editorReport(g);
    EXPECT_EQ(r.fileName, "Dados_Veluma.html");
    EXPECT_EQ(r.title, "VELUMA -  data:");
    const CellClass classes[] = {CellClass::dados1, CellClass::dados3, CellClass::dados3, CellClass::dados3,
                                 CellClass::dados1, CellClass::dados1, CellClass::dados1, CellClass::dados1};
    ASSERT_EQ(r.columns.size(), 8u);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(r.columns[c].header, "h" + std::to_string(c));
        EXPECT_EQ(r.columns[c].cells, classes[c]) << c;
    }
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0], (std::vector<std::string>{"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7"}));
    EXPECT_EQ(r.rows[1].back(), "b7");
}

std::string readAll(const QString& path) {
    QFile f(path);
    // On failure this returns a marker string, so a missing file shows up as a mismatch in the
    // comparison rather than as an empty read.
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<unreadable>");
}

TEST(HtmlReport, WritingReplacesTheOldFileWithoutAQuestion) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    ASSERT_TRUE(writeReplacing(folder, "r.html", "first"));
    // A second write over an existing file succeeds without asking anything. The listing below
    // includes hidden entries, so any leftover temporary or backup file would show up there.
    ASSERT_TRUE(writeReplacing(folder, "r.html", "second"));
    EXPECT_EQ(readAll(dir.filePath("r.html")), "second");
    // Nothing else is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"r.html"});
}

TEST(HtmlReport, ALinkUnderTheNameIsReplacedNotFollowed) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const QString victim = dir.filePath("victim.txt");
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    // A symbolic link under the report's name must be replaced by a regular file. The file the
    // link pointed to keeps its contents.
    ASSERT_TRUE(QFile::link(victim, dir.filePath("r.html")));
    ASSERT_TRUE(writeReplacing(folder, "r.html", "report"));
    EXPECT_EQ(readAll(victim), "precious");
    EXPECT_FALSE(QFileInfo(dir.filePath("r.html")).isSymLink());
    EXPECT_EQ(readAll(dir.filePath("r.html")), "report");
}

TEST(HtmlReport, AFailedWriteLeavesWhatStoodThere) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    // A folder under the report's name cannot be replaced by a file.
    ASSERT_TRUE(QDir(dir.path()).mkpath("r.html/inner"));
    // When the name is taken by a non-empty folder, the write reports failure and the folder is
    // left as it was.
    EXPECT_FALSE(writeReplacing(folder, "r.html", "report"));
    EXPECT_TRUE(QFileInfo(dir.filePath("r.html/inner")).isDir());
    // A folder that does not exist.
    EXPECT_FALSE(writeReplacing(folder + "missing/", "r.html", "report"));
    // Only the pre-existing entry remains in the listing, so neither failed write leaves a
    // temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"r.html"});
}

} // namespace
