// The help page from the map screen: key 5 and the menu's version button write
// "Ajuda_Veluma.html" into the temporary folder set up at start and hand it to the
// desktop, saying how old the data are and where they are kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "platform/Shell.h"
#include "platform/widgets/ImageButton.h"
#include "tests/map/MapFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SharedTemp.h"

using maptest::Screen;

namespace {

const char kSaved[] = "insert into CONSTANTE (chave,valor) values ('ATUALIZADO','2026-03-05T14:07:31');";

std::string fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
}

bool has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

// A map screen started with TMPDIR naming a temporary folder of the test's own.
struct Started {
    explicit Started(const std::string& fixture = {}, bool withDb = true) {
        const testsupport::EnvVar tmpdir("TMPDIR", temp.path().toLocal8Bit());
        screen.emplace(fixture, withDb);
    }
    QString page() const { return temp.filePath(QStringLiteral("Ajuda_Veluma.html")); }
    QTemporaryDir temp;
    std::optional<Screen> screen;
};

void clickVersionButton(Screen& s) {
    auto* button = testsupport::control<ImageButton>(s.frm.get(), "spdBaixar");
    QTest::mouseMove(testsupport::control<QFrame>(s.frm.get(), "pnlMenu1"), {3, 3});
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, {10, 10});
}

TEST(HelpFromMap, Key5AndTheVersionButtonOpenTheHelpPage) {
    const struct {
        const char* what;
        std::function<void(Screen&)> open;
    } ways[] = {
        {"key 5", [](Screen& s) { QTest::keyClick(s.frm.get(), Qt::Key_5); }},
        {"the version button", clickVersionButton},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.what);
        Started st(kSaved);
        Screen& s = *st.screen;
        platform::shell::Interceptor shell;
        w.open(s);
        EXPECT_EQ(shell.urls(), QList<QUrl>{QUrl::fromLocalFile(st.page())});
        const std::string html = fileText(st.page());
        EXPECT_TRUE(has(html, "<title>Veluma 6.1.0 — ajuda</title>")) << html;
        EXPECT_TRUE(has(html, "Última gravação ou importação dos dados: 05/03/2026 às 14:07."));
        // The test's program folder is the user's own: it is the data folder.
        EXPECT_TRUE(has(html, "<td class=\"caminho\">" + s.db.folder() + "</td>"));
        EXPECT_TRUE(has(html, "<td class=\"caminho\">" + s.db.path() + "</td>"));
        EXPECT_TRUE(has(html, "<td class=\"caminho\">" + st.temp.path().toStdString() + "/</td>"));
        EXPECT_TRUE(s.boxes.shown().empty());
        EXPECT_FALSE(QApplication::overrideCursor());
    }
}

// The button keeps its hint: the page it opens shows the version to check.
TEST(HelpFromMap, TheVersionButtonKeepsItsHint) {
    Screen s;
    EXPECT_EQ(testsupport::control<ImageButton>(s.frm.get(), "spdBaixar")->toolTip(),
              QStringLiteral("Verificar Versão"));
}

TEST(HelpFromMap, TheKeypadsFiveDoesNothing) {
    Started st;
    platform::shell::Interceptor shell;
    QTest::keyClick(st.screen->frm.get(), Qt::Key_5, Qt::KeypadModifier);
    EXPECT_TRUE(shell.urls().empty());
    EXPECT_FALSE(QFile::exists(st.page()));
}

// Without a database the page still opens and says so.
TEST(HelpFromMap, WithoutADatabaseThePageSaysSo) {
    Started st({}, false);
    Screen& s = *st.screen;
    s.boxes.clear(); // the start's message about the missing database
    platform::shell::Interceptor shell;
    QTest::keyClick(s.frm.get(), Qt::Key_5);
    EXPECT_EQ(shell.urls(), QList<QUrl>{QUrl::fromLocalFile(st.page())});
    EXPECT_TRUE(
        has(fileText(st.page()), "Nenhum banco de dados foi encontrado: o programa funciona parcialmente."));
    EXPECT_TRUE(s.boxes.shown().empty());
}

// A temporary folder the page cannot go to is told once, in the real box, and nothing opens.
TEST(HelpFromMap, AnUnusableTemporaryFolderIsToldOnce) {
    testsupport::SharedTemp tmp;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), tmp.ownFolder()));
    Screen s;
    platform::shell::Interceptor shell;
    platform::msgbox::ShowForReal real;
    testsupport::ModalAnswerer answers;
    answers.press(QStringLiteral("OK"));
    QTest::keyClick(s.frm.get(), Qt::Key_5);
    ASSERT_EQ(answers.seen().size(), 1);
    const testsupport::SeenDialog& box = answers.seen()[0];
    EXPECT_EQ(box.title, QStringLiteral("Veluma"));
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    // The program's message, then why the folder was not used.
    const QStringList lines = box.text.split(u'\n');
    ASSERT_EQ(lines.size(), 2) << box.text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Não foi possível imprimir em arquivo em html."));
    EXPECT_EQ(lines[1], "A pasta temporária \"" + tmp.ownFolder() +
                            "\" não pôde ser usada: no lugar dela há um link simbólico.");
    EXPECT_TRUE(shell.urls().empty());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_FALSE(QApplication::overrideCursor());
}

} // namespace
