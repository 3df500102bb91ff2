// The vote-list printout's layout: where each text goes, the page heading rule,
// skipped rows and the title line.
#include <QDate>
#include <gtest/gtest.h>

#include "reports/VotePrintout.h"
#include "tests/support/TestSupport.h"

namespace vp = reports::voteprint;
using vp::Style;

namespace {

const std::array<QString, 6> kHeadings = {"Ano", "Cargo", "Venceu", "Nome", "Partido", "Texto"};

// W = 10; "X" is 20 high regular, 22 bold, 26 as title: line steps 30, 32 and 36.
vp::Metrics metrics(int pageHeight) {
    vp::Metrics m;
    m.w = 10;
    m.pageHeight = pageHeight;
    m.xHeight = {20, 22, 26};
    return m;
}

// The text box stands in as: one line per line break, none for an empty text.
QStringList byLineBreaks(const QString& text) {
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

struct Want {
    int x, y;
    const char* text;
    Style style;
};

void expectPage(const vp::Page& page, const std::vector<Want>& want) {
    ASSERT_EQ(page.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].text);
        EXPECT_EQ(page[i].x, want[i].x);
        EXPECT_EQ(page[i].y, want[i].y);
        EXPECT_EQ(page[i].text, QString::fromUtf8(want[i].text));
        EXPECT_EQ(page[i].style, want[i].style);
    }
}

const std::vector<vp::Row> kRows = {
    {"2006", "Governador", "S", "Ana", "PT", "linha 1\nlinha 2"},
    {"", "", "", "Zé", "PSDB", "não sai"}, // no year, office or won letter: not printed
    {" ", "\t", "", "Lia", "", ""},        // blanks count as empty
    {"1990", "", "", "Bia", "", ""},
};

// Heading of a page whose first text stands at y: title, then the headings two bold steps lower.
std::vector<Want> heading(int y) {
    const int h = y + 64;
    return {{300, y, "VELUMA - título", Style::Title},
            {30, h, "Ano", Style::Bold},
            {80, h, "Cargo", Style::Bold},
            {260, h, "Venceu", Style::Bold},
            {340, h, "Nome", Style::Bold},
            {710, h, "Partido", Style::Bold}};
}

TEST(VotePrintLayout, OnePageWithEntriesAndTheirTextLines) {
    const auto pages =
        vp::layout(kRows, kHeadings, QStringLiteral("VELUMA - título"), metrics(1000), byLineBreaks);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<Want> want = heading(30);
    const std::vector<Want> entries = {
        // First entry at 30 + 64 + 32; its letter at 28 W; text lines one step apart at 35 W.
        {30, 126, "2006", Style::Regular},
        {80, 126, "Governador", Style::Regular},
        {280, 126, "S", Style::Regular},
        {340, 126, "Ana", Style::Regular},
        {710, 126, "PT", Style::Regular},
        {350, 156, "linha 1", Style::Regular},
        {350, 186, "linha 2", Style::Regular},
        // The next printed entry one step below the last text line; an entry without text
        // would take one step too.
        {30, 216, "1990", Style::Regular},
        {340, 216, "Bia", Style::Regular},
    };
    want.insert(want.end(), entries.begin(), entries.end());
    expectPage(pages[0], want);
}

TEST(VotePrintLayout, APageHeadingComesBeforeAnEntryNearThePageFoot) {
    // Page 500 high: after the first entry the last text stands at 186, and 186 + 350 > 500.
    const auto pages =
        vp::layout(kRows, kHeadings, QStringLiteral("VELUMA - título"), metrics(500), byLineBreaks);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 6u + 7u);
    std::vector<Want> second = heading(30);
    second.push_back({30, 126, "1990", Style::Regular});
    second.push_back({340, 126, "Bia", Style::Regular});
    expectPage(pages[1], second);
}

TEST(VotePrintLayout, AnEntryAndAllItsLinesStayOnThePageItStartsOn) {
    std::vector<vp::Row> rows = {
        {"2006", "", "", "", "", QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn")}};
    const auto pages =
        vp::layout(rows, kHeadings, QStringLiteral("VELUMA - título"), metrics(300), byLineBreaks);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].back().text, QStringLiteral("n"));
    EXPECT_EQ(pages[0].back().y, 126 + 14 * 30); // past the page foot, on the same page
}

TEST(VotePrintLayout, NothingToPrintGivesNoPage) {
    const std::vector<vp::Row> rows = {{"", "", "", "Zé", "PSDB", "texto"}, {"", "", "", "", "", ""}};
    EXPECT_TRUE(vp::layout(rows, kHeadings, QStringLiteral("t"), metrics(1000), byLineBreaks).empty());
    EXPECT_TRUE(vp::layout({}, kHeadings, QStringLiteral("t"), metrics(1000), byLineBreaks).empty());
}

TEST(VotePrintLayout, TitleLine) {
    {
        testsupport::LocaleGuard pt(testsupport::ptBR());
        EXPECT_EQ(vp::title(QStringLiteral("Nome da Lista: C:\\listas\\eleicao.txt"), QDate(2010, 12, 14)),
                  QStringLiteral("VELUMA - Nome da Lista: C:\\listas\\eleicao.txt - data:14/12/2010"));
        EXPECT_EQ(vp::title(QStringLiteral("Nome Lista: "), QDate(2024, 3, 5)),
                  QStringLiteral("VELUMA - Nome Lista:  - data:05/03/2024"));
    }
    testsupport::LocaleGuard de(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(vp::title(QStringLiteral("x"), QDate(2010, 12, 14)),
              QStringLiteral("VELUMA - x - data:14.12.2010"));
}

TEST(VotePrintLayout, TheTitleIsBoldAndTwoPointsLarger) {
    QFont base(QStringLiteral("Arial"), 10);
    const auto f = vp::fonts(base);
    EXPECT_FALSE(f[0].bold());
    EXPECT_TRUE(f[1].bold());
    EXPECT_EQ(f[1].pointSizeF(), 10.0);
    EXPECT_TRUE(f[2].bold());
    EXPECT_EQ(f[2].pointSizeF(), 12.0);
}

} // namespace
