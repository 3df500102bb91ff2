// Printing the vote list: the printout rendered to a PDF through the same routine
// as a print job, its text positions read back with poppler's pdftotext -bbox;
// the fallback to a PDF when there is no printer or the job fails.
#include <QDate>
#include <QFileInfo>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/Shell.h"
#include "platform/widgets/Printer.h"
#include "tests/support/SharedTemp.h"
#include "tests/votes/UrnaFixture.h"

using urnatest::putBytes;
using urnatest::Screen;

namespace {

std::string pad(const std::string& s, std::size_t w) {
    return s + std::string(w - s.size(), ' ');
}
std::string record(const std::string& year, const std::string& office, const std::string& won,
                   const std::string& name, const std::string& party, const std::string& text) {
    return pad(year, 4) + pad(office, 30) + pad(won, 1) + pad(name, 80) + pad(party, 60) + pad(text, 500);
}

struct Word {
    double x, y;
    QString text;
};
using PdfPage = std::vector<Word>;

// The words of each page with the top-left corners pdftotext gives them, in points.
std::vector<PdfPage> pdfWords(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<PdfPage> pages;
    static const QRegularExpression tag(QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                       "xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            pages.emplace_back();
            continue;
        }
        QString text = m.captured(3);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"))
            .replace(QLatin1String("&lt;"), QLatin1String("<"));
        pages.back().push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), text});
    }
    return pages;
}

// The first word of that text, or the first one at height y (within a tenth of a point).
const Word* find(const PdfPage& page, const QString& text, double y = -1) {
    for (const Word& w : page)
        if (w.text == text && (y < 0 || std::abs(w.y - y) < 0.1)) return &w;
    return nullptr;
}

// The printout's measures on a 600-dpi page, in points: W, the regular line step, the left margin.
struct Measures {
    double w, step, margin;
};
Measures measures() {
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("m.pdf")));
    writer.setResolution(600);
    const QFont base(QStringLiteral("Arial"), 10);
    const double toPoints = 72.0 / 600.0;
    return {QFontMetrics(base, &writer).horizontalAdvance(QLatin1Char('X')) * toPoints,
            (QFontMetrics(base, &writer).height() + 10) * toPoints, 6.35 / 25.4 * 72.0};
}

// The lines the text box shows, read line by line with its own cursor.
QStringList shownLines(QPlainTextEdit* box) {
    QStringList lines;
    QTextCursor c(box->document());
    box->setTextCursor(c);
    for (;;) {
        QTextCursor line = box->textCursor();
        line.movePosition(QTextCursor::StartOfLine);
        line.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        lines << line.selectedText().trimmed();
        const int before = box->textCursor().position();
        box->moveCursor(QTextCursor::Down);
        if (box->textCursor().position() == before) break;
    }
    return lines;
}

class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        std::string bytes = record("2006", "Governador", "S", "Ana", "PT - Partido dos Trabalhadores", "") +
                            record("", "", "", "Fantasma", "PSDB", "Invisivel") +
                            record("2018", "Prefeito", "N", "Jo\xE3o", "UNI\xC3O - Uni\xE3o Brasil",
                                   "Prometeu pra\xE7"
                                   "as\r\nE \xF4nibus");
        std::string longText;
        for (int i = 1; i <= 45; ++i)
            longText += "palavra" + std::string(i < 10 ? "0" : "") + std::to_string(i) + " ";
        bytes += record("2022", "Senador", "", "Longo", "", longText.substr(0, 449));
        putBytes(list(), QByteArray::fromStdString(bytes));
        s.dialogs.queue(list());
        s.click(s.frm->cmdAbrir);
        ASSERT_EQ(s.frm->grdUrna->rowCount(), 6);
    }

    Screen s;
    // The list's path is in the title: a short one fits on the page.
    QTemporaryDir shortDir{QDir::tempPath() + QStringLiteral("/v-XXXXXX")};
    QString list() const { return shortDir.filePath(QStringLiteral("e.txt")); }
    QString pdf() const { return s.path("impressao.pdf"); }
};

TEST_F(Printing, TitleHeadingsEntriesAndTextLinesStandAtTheirColumns) {
    platform::printer::Redirect printer(pdf());
    s.click(s.frm->cmdImprimir);
    EXPECT_EQ(printer.jobs(), 1);
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(s.frm->txtTexto->toPlainText().isEmpty());

    const auto pages = pdfWords(pdf());
    ASSERT_EQ(pages.size(), 1u);
    const PdfPage& page = pages[0];
    const Measures m = measures();
    auto at = [&](const char* text, double y = -1) {
        const Word* w = find(page, QString::fromUtf8(text), y);
        EXPECT_NE(w, nullptr) << text;
        return w ? *w : Word{-1000, -1000, {}};
    };
    auto expectColumn = [&](const char* text, int ws, double y = -1) {
        EXPECT_NEAR(at(text, y).x, m.margin + ws * m.w, 0.6) << text << " at " << ws << " W";
    };

    // Title: VELUMA - Nome da Lista: <path> - data:dd/mm/yyyy
    expectColumn("VELUMA", 30);
    const QDate today = QDate::currentDate();
    const QString date = QStringLiteral("data:%1/%2/%3")
                             .arg(today.day(), 2, 10, QLatin1Char('0'))
                             .arg(today.month(), 2, 10, QLatin1Char('0'))
                             .arg(today.year());
    EXPECT_NE(find(page, date), nullptr) << date.toStdString();
    EXPECT_NE(find(page, list()), nullptr);

    const std::pair<const char*, int> headings[] = {
        {"Ano", 3}, {"Cargo", 8}, {"Venceu", 26}, {"Nome", 34}, {"Partido", 71}};
    const double headingY = at("Ano").y;
    EXPECT_GT(headingY, at("VELUMA").y);
    for (const auto& [h, ws] : headings)
        expectColumn(h, ws, headingY);
    EXPECT_EQ(find(page, QStringLiteral("Texto")), nullptr);

    const std::pair<const char*, int> entry[] = {
        {"2006", 3}, {"Governador", 8}, {"S", 28}, {"Ana", 34}, {"PT", 71}};
    for (const auto& [t, ws] : entry) {
        expectColumn(t, ws);
        EXPECT_NEAR(at(t).y, at("2006").y, 0.1) << t;
    }
    // A row without year, office or won letter is not printed.
    EXPECT_EQ(find(page, QStringLiteral("Fantasma")), nullptr);
    EXPECT_EQ(find(page, QStringLiteral("Invisivel")), nullptr);
    // An entry without text: the next entry one line step below it.
    EXPECT_NEAR(at("2018").y - at("2006").y, m.step, 0.1);
    // Text lines one step apart at 35 W, below their entry.
    expectColumn("João", 34);
    expectColumn("N", 28);
    expectColumn("Prometeu", 35);
    expectColumn("E", 35);
    EXPECT_NEAR(at("Prometeu").y - at("2018").y, m.step, 0.1);
    EXPECT_NEAR(at("E").y - at("Prometeu").y, m.step, 0.1);
    EXPECT_NE(find(page, QStringLiteral("ônibus")), nullptr);
    EXPECT_NEAR(at("2022").y - at("E").y, m.step, 0.1);

    // The long text: the lines the text box shows for it, one step apart.
    s.frm->grdUrna->setFocus();
    for (int i = 0; i < 3; ++i)
        s.key(Qt::Key_Down);
    s.key(Qt::Key_Return);
    ASSERT_EQ(s.frm->txtNome->text(), QStringLiteral("Longo"));
    const QStringList lines = shownLines(s.frm->txtTexto);
    ASSERT_GT(lines.size(), 1);
    double y = at("2022").y;
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const QString first = line.section(QLatin1Char(' '), 0, 0);
        const QString last = line.section(QLatin1Char(' '), -1);
        const Word* w = find(page, first);
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->x, m.margin + 35 * m.w, 0.6);
        EXPECT_NEAR(w->y - y, m.step, 0.1);
        const Word* end = find(page, last);
        ASSERT_NE(end, nullptr);
        EXPECT_NEAR(end->y, w->y, 0.1); // the line ends where the box ends it
        y = w->y;
    }
}

TEST_F(Printing, PrintingWithTheEditPanelOpenLeavesItsTextBoxEmpty) {
    platform::printer::Redirect printer(pdf());
    s.frm->grdUrna->setFocus();
    s.key(Qt::Key_Down);
    s.key(Qt::Key_Down);
    s.key(Qt::Key_Return);
    ASSERT_TRUE(s.frm->pnlEdicao->isVisible());
    ASSERT_FALSE(s.frm->txtTexto->toPlainText().isEmpty());
    s.key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printer.jobs(), 1);
    EXPECT_TRUE(s.frm->txtTexto->toPlainText().isEmpty());
    EXPECT_TRUE(s.frm->pnlEdicao->isVisible());
    // The wrapped lines do not depend on whether the panel was ever shown.
    const auto open = pdfWords(pdf());
    Screen fresh;
    fresh.dialogs.queue(list());
    fresh.click(fresh.frm->cmdAbrir);
    platform::printer::Redirect again(fresh.path("p.pdf"));
    fresh.click(fresh.frm->cmdImprimir);
    const auto closed = pdfWords(fresh.path("p.pdf"));
    ASSERT_EQ(open.size(), 1u);
    ASSERT_EQ(closed.size(), 1u);
    auto texts = [](const PdfPage& p, double fromY) {
        QStringList out;
        for (const Word& w : p)
            if (w.y >= fromY) out << w.text + QStringLiteral("@") + QString::number(w.y, 'f', 1);
        return out;
    };
    EXPECT_EQ(texts(open[0], find(open[0], QStringLiteral("2022"))->y),
              texts(closed[0], find(closed[0], QStringLiteral("2022"))->y));
}

TEST_F(Printing, AnEntryStartingNearThePageFootGoesToANewPageWithItsHeading) {
    std::string bytes;
    for (int i = 10; i < 40; ++i)
        bytes += record("2000", "Vereador", "S", "Cand" + std::to_string(i), "",
                        "Linha" + std::to_string(i) + "a\r\nLinha" + std::to_string(i) + "b\r\nLinha" +
                            std::to_string(i) + "c");
    putBytes(s.path("longa.txt"), QByteArray::fromStdString(bytes));
    s.dialogs.queue(s.path("longa.txt"));
    s.click(s.frm->cmdAbrir);
    platform::printer::Redirect printer(pdf());
    s.click(s.frm->cmdImprimir);
    const auto pages = pdfWords(pdf());
    ASSERT_GE(pages.size(), 2u);
    const Measures m = measures();
    const double pageFoot = 210.0 / 25.4 * 72.0 - m.margin; // A4 landscape
    int printed = 0;
    for (const PdfPage& page : pages) {
        ASSERT_FALSE(page.empty());
        EXPECT_EQ(page.front().text, QStringLiteral("VELUMA")); // each page opens with its title
        EXPECT_NE(find(page, QStringLiteral("Partido")), nullptr);
        for (int i = 10; i < 40; ++i) {
            const Word* name = find(page, QStringLiteral("Cand%1").arg(i));
            if (!name) continue;
            ++printed;
            // The entry and its three lines on one page; the entry started above the margin.
            EXPECT_NE(find(page, QStringLiteral("Linha%1c").arg(i)), nullptr) << i;
            EXPECT_LT(name->y, pageFoot);
        }
    }
    EXPECT_EQ(printed, 30);
    // A page ends because its last text stood within 350 device pixels of the foot of
    // the printable page; otherwise the next entry would have followed on it.
    const double margin350 = 350 * 72.0 / 600.0;
    for (std::size_t i = 0; i + 1 < pages.size(); ++i) {
        double lastTop = 0;
        for (const Word& w : pages[i])
            lastTop = std::max(lastTop, w.y);
        EXPECT_GT(lastTop + margin350, pageFoot - 1.0) << "page " << i + 1;
    }
}

TEST_F(Printing, WithoutAPrinterOrWhenTheJobFailsTheListOpensAsAPdf) {
    const struct {
        platform::printer::Redirect::Mode mode;
        const char* says;
    } cases[] = {
        {platform::printer::Redirect::Mode::NoPrinter, "Não há impressora instalada."},
        {platform::printer::Redirect::Mode::Fails, "Não foi possível imprimir a lista."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        QTemporaryDir temp;
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.path().toLocal8Bit());
        platform::printer::Redirect printer(pdf(), c.mode);
        platform::shell::Interceptor shell;
        s.boxes.clear();
        s.click(s.frm->cmdImprimir);
        qputenv("TMPDIR", oldTmp);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        ASSERT_EQ(s.boxes.shown().size(), 1u);
        const QString text = s.boxes.shown()[0].text;
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.says))) << text.toStdString();
        EXPECT_EQ(s.boxes.shown()[0].caption, QStringLiteral("Veluma"));
        ASSERT_EQ(shell.urls().size(), 1);
        const QString file = shell.urls()[0].toLocalFile();
        EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
        EXPECT_TRUE(text.contains(file));
        const auto pages = pdfWords(file);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NE(find(pages[0], QStringLiteral("Governador")), nullptr);
        EXPECT_TRUE(s.frm->txtTexto->toPlainText().isEmpty());
    }
}

// On a computer with the shared /tmp and no runtime folder, the PDF goes to the
// user's own folder in it.
TEST_F(Printing, WithTheSharedTemporaryFolderThePdfGoesToTheUsersOwnFolder) {
    testsupport::SharedTemp tmp;
    platform::printer::Redirect printer(pdf(), platform::printer::Redirect::Mode::NoPrinter);
    platform::shell::Interceptor shell;
    s.boxes.clear();
    s.click(s.frm->cmdImprimir);
    ASSERT_EQ(shell.urls().size(), 1);
    const QString file = shell.urls()[0].toLocalFile();
    EXPECT_EQ(QFileInfo(file).absolutePath(), tmp.ownFolder());
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("Veluma_Lista_"))) << file.toStdString();
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_TRUE(s.boxes.shown()[0].text.contains(file));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QFileInfo(tmp.ownFolder()).fileName()});
}

// A link under the user's folder's name: no PDF, and the message says why.
TEST_F(Printing, ALinkInPlaceOfTheUsersFolderIsNotUsedForThePdf) {
    testsupport::SharedTemp tmp;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), tmp.ownFolder()));
    platform::printer::Redirect printer(pdf(), platform::printer::Redirect::Mode::NoPrinter);
    platform::shell::Interceptor shell;
    s.boxes.clear();
    s.click(s.frm->cmdImprimir);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text,
              QStringLiteral("Não há impressora instalada.\nA pasta temporária \"") + tmp.ownFolder() +
                  QStringLiteral("\" não pôde ser usada: no lugar dela há um link simbólico."));
    EXPECT_EQ(s.boxes.shown()[0].caption, QStringLiteral("Veluma"));
    EXPECT_TRUE(shell.urls().empty());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
