// The vote list's commands with their real modal dialogs, answered as a person
// would (a click on a named button, or Esc): each dialog shows once, each
// command runs once, whatever the focus is when the dialog goes, and the
// dialogs speak Portuguese.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/Shell.h"
#include "platform/widgets/Printer.h"
#include "storage/Text.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SharedTemp.h"
#include "tests/votes/UrnaFixture.h"
#include "votes/ListFile.h"

using testsupport::ModalAnswerer;
using testsupport::SeenDialog;
using urnatest::Screen;

namespace {

// A list named `name` in the screen's folder with one unsaved entry (row 2: row 1
// stays empty), made with the test hooks; the grid has the focus.
void listWithAnEntry(Screen& s, const char* name) {
    s.dialogs.queue(s.path(name));
    s.click(s.frm->spdSomar);
    s.addEntry("2010", "Gov", "S", QStringLiteral("Ana"), "", QString());
    s.frm->grdUrna->setFocus();
    ASSERT_TRUE(s.frm->cmdSalvar->isEnabled());
    s.boxes.clear();
}

// A saved list with one entry, the grid focused: nothing unsaved.
void savedListWithAnEntry(Screen& s, const char* name) {
    listWithAnEntry(s, name);
    s.click(s.frm->cmdSalvar);
    s.frm->grdUrna->setFocus();
}

// Real dialogs from here on, the test hooks out of the way.
struct RealDialogs {
    platform::msgbox::ShowForReal boxes;
    platform::filedialog::ShowForReal files;
    ModalAnswerer answers;
};

// The dialogs seen, for failure messages.
QStringList titles(const ModalAnswerer& a) {
    QStringList out;
    for (const SeenDialog& d : a.seen())
        out << (d.kind == SeenDialog::Kind::FileDialog ? QStringLiteral("file dialog ") + d.title : d.text);
    return out;
}

TEST(UrnaDialogs, CtrlOWithTheGridFocusedAndTheDialogCancelledShowsOneDialog) {
    Screen s;
    savedListWithAnEntry(s, "lista.txt");
    RealDialogs real;
    real.answers.escape();
    s.key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(real.answers.seen().size(), 1) << titles(real.answers).join(" | ").toStdString();
    const SeenDialog& d = real.answers.seen()[0];
    EXPECT_EQ(d.kind, SeenDialog::Kind::FileDialog);
    EXPECT_EQ(d.title, QStringLiteral("Abrir uma Lista"));
    EXPECT_TRUE(d.buttons.contains(QStringLiteral("Abrir"))) << d.buttons.join(",").toStdString();
    EXPECT_TRUE(d.buttons.contains(QStringLiteral("Cancelar"))) << d.buttons.join(",").toStdString();
    EXPECT_FALSE(d.buttons.contains(QStringLiteral("Cancel")));
    EXPECT_FALSE(d.text.contains(QStringLiteral("Look in"))) << d.text.toStdString();
    EXPECT_FALSE(d.text.contains(QStringLiteral("File name"))) << d.text.toStdString();
    // Nothing changed: the list is still the one saved.
    EXPECT_EQ(s.frm->currentListFile(), s.path("lista.txt"));
    EXPECT_EQ(s.cell(3, 2), "Ana");
}

TEST(UrnaDialogs, CtrlOTakesTheNameOfAMissingFileAndSaysItIsNotThere) {
    Screen s;
    savedListWithAnEntry(s, "lista.txt");
    RealDialogs real;
    real.answers.chooseFile(s.path("sumiu.txt"), QStringLiteral("Abrir"));
    real.answers.press(QStringLiteral("OK"));
    s.key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(real.answers.seen().size(), 2) << titles(real.answers).join(" | ").toStdString();
    EXPECT_TRUE(real.answers.missing().isEmpty()) << real.answers.missing().join(",").toStdString();
    EXPECT_EQ(real.answers.seen()[1].kind, SeenDialog::Kind::MessageBox);
    EXPECT_EQ(real.answers.seen()[1].title, QStringLiteral("Veluma"));
    EXPECT_EQ(real.answers.seen()[1].text, QStringLiteral("Arquivo não encontrado."));
    EXPECT_EQ(s.frm->currentListFile(), s.path("sumiu.txt"));
    EXPECT_EQ(s.frm->openedListFile(), s.path("sumiu.txt"));
}

// A named pipe that someone sent as a list: the open command neither waits for a
// writer nor reads; it says so once and the list stays.
// Ctrl+O on `path` with the real dialogs, the box after it answered with OK: the
// file dialog and then exactly one box are seen. Gives that box.
SeenDialog refusedOpen(Screen& s, const QString& path) {
    RealDialogs real;
    real.answers.chooseFile(path, QStringLiteral("Abrir"));
    real.answers.press(QStringLiteral("OK"));
    s.key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(real.answers.seen().size(), 2) << titles(real.answers).join(" | ").toStdString();
    EXPECT_TRUE(real.answers.missing().isEmpty()) << real.answers.missing().join(",").toStdString();
    if (real.answers.seen().size() < 2) return SeenDialog{};
    const SeenDialog box = real.answers.seen()[1];
    EXPECT_EQ(box.kind, SeenDialog::Kind::MessageBox);
    EXPECT_EQ(box.title, QStringLiteral("Veluma"));
    return box;
}

TEST(UrnaDialogs, CtrlOOnANamedPipeSaysOnceItIsNoFileAndWaitsForNothing) {
    Screen s;
    savedListWithAnEntry(s, "lista.txt");
    const QString pipe = s.path("recado.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const SeenDialog box = refusedOpen(s, pipe);
    EXPECT_EQ(box.text, QStringLiteral("O arquivo \"") + storage::text::quotePath(pipe) +
                            QStringLiteral("\" não é um arquivo comum. Nada foi aberto."));
    EXPECT_EQ(s.frm->currentListFile(), s.path("lista.txt"));
    EXPECT_EQ(s.frm->openedListFile(), s.path("lista.txt"));
    EXPECT_EQ(s.cell(3, 2), "Ana");
}

// A class list opened by mistake: Ctrl+O says once that it is no list and opens
// nothing; the save of a new entry then asks for a name instead of writing over it.
TEST(UrnaDialogs, CtrlOOnAFileThatIsNotAListSaysSoOnceAndTheSaveLeavesIt) {
    Screen s;
    const QString classList = s.path("lista_alunos.txt");
    const QByteArray bytes("Lista de alunos 7o ano\r\nAna\r\nBruno\r\nCarla\r\n");
    ASSERT_EQ(bytes.size(), 43);
    urnatest::putBytes(classList, bytes);
    EXPECT_EQ(refusedOpen(s, classList).text,
              QStringLiteral("O arquivo \"") + storage::text::quotePath(classList) +
                  QStringLiteral("\" não é uma lista de votos. Nada foi aberto."));
    EXPECT_EQ(s.frm->grdUrna->rowCount(), 2);
    EXPECT_EQ(s.frm->grdUrna->rowTexts(1), std::vector<std::string>(6));
    EXPECT_EQ(s.frm->lblNomeArquivo->text(), QStringLiteral("Nome Lista: "));
    EXPECT_TRUE(s.frm->currentListFile().isEmpty());
    // An entry without a list: Enter opens the panel on row 1.
    s.key(Qt::Key_Return);
    QTest::keyClicks(s.frm->txtNome, QStringLiteral("Ana"));
    s.click(s.frm->cmdAtualizar);
    {
        RealDialogs real;
        real.answers.escape();
        s.key(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(real.answers.seen().size(), 1) << titles(real.answers).join(" | ").toStdString();
        EXPECT_EQ(real.answers.seen()[0].kind, SeenDialog::Kind::FileDialog);
        EXPECT_EQ(real.answers.seen()[0].title, QStringLiteral("Salvar a Lista"));
    }
    EXPECT_EQ(urnatest::fileBytes(classList), bytes);
}

TEST(UrnaDialogs, CtrlNWithUnsavedEntriesAsksOnceThenShowsOneFileDialog) {
    Screen s;
    listWithAnEntry(s, "lista.txt");
    RealDialogs real;
    real.answers.press(QStringLiteral("Não"));
    real.answers.escape();
    s.key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(real.answers.seen().size(), 2) << titles(real.answers).join(" | ").toStdString();
    const SeenDialog& question = real.answers.seen()[0];
    EXPECT_EQ(question.text, QStringLiteral("Dados foram atualizados. Deseja salvar ?"));
    EXPECT_TRUE(question.buttons.contains(QStringLiteral("Sim")));
    EXPECT_TRUE(question.buttons.contains(QStringLiteral("Não")));
    EXPECT_EQ(real.answers.seen()[1].kind, SeenDialog::Kind::FileDialog);
    EXPECT_EQ(real.answers.seen()[1].title, QStringLiteral("Nova Lista"));
    EXPECT_TRUE(real.answers.seen()[1].buttons.contains(QStringLiteral("Cancelar")));
    // Cancelled: the list and its entry are as they were.
    EXPECT_EQ(s.frm->currentListFile(), s.path("lista.txt"));
    EXPECT_EQ(s.cell(3, 2), "Ana");
}

TEST(UrnaDialogs, AFailedCtrlSSaysSoOnce) {
    Screen s;
    const QByteArray old =
        QByteArray::fromStdString(votes::listfile::encode({{"1998", "", "N", "Velho", "", ""}}));
    urnatest::putBytes(s.path("protegida.txt"), old);
    QFile::setPermissions(s.path("protegida.txt"), QFile::ReadOwner | QFile::ReadUser);
    s.dialogs.queue(s.path("protegida.txt"));
    s.click(s.frm->cmdAbrir);
    s.boxes.clear();
    s.addEntry("2010", "Gov", "S", QStringLiteral("Ana"), "", QString());
    s.frm->grdUrna->setFocus();
    {
        RealDialogs real;
        real.answers.press(QStringLiteral("OK"));
        s.key(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(real.answers.seen().size(), 1) << titles(real.answers).join(" | ").toStdString();
        EXPECT_EQ(real.answers.seen()[0].text, QStringLiteral("Não é possivel gravar os dados"));
    }
    EXPECT_EQ(urnatest::fileBytes(s.path("protegida.txt")), old);
    EXPECT_TRUE(s.frm->cmdSalvar->isEnabled());
    QFile::setPermissions(s.path("protegida.txt"), QFile::ReadOwner | QFile::WriteOwner);
}

TEST(UrnaDialogs, CtrlPWithoutAPrinterSaysSoOnceAndOpensOnePdf) {
    Screen s;
    savedListWithAnEntry(s, "lista.txt");
    QTemporaryDir temp;
    const testsupport::EnvVar tmpdir("TMPDIR", temp.path().toLocal8Bit());
    platform::printer::Redirect printer(temp.filePath(QStringLiteral("unused.pdf")),
                                        platform::printer::Redirect::Mode::NoPrinter);
    platform::shell::Interceptor shell;
    {
        RealDialogs real;
        real.answers.press(QStringLiteral("OK"));
        s.key(Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(real.answers.seen().size(), 1) << titles(real.answers).join(" | ").toStdString();
        EXPECT_TRUE(real.answers.seen()[0].text.startsWith(QStringLiteral("Não há impressora instalada.")))
            << real.answers.seen()[0].text.toStdString();
    }
    EXPECT_EQ(shell.urls().size(), 1);
    EXPECT_EQ(QDir(temp.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
}

// Without a printer and with a temporary folder it cannot use: one box says both.
TEST(UrnaDialogs, CtrlPWithAnUnusableTemporaryFolderSaysSoOnce) {
    Screen s;
    savedListWithAnEntry(s, "lista.txt");
    testsupport::SharedTemp tmp;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), tmp.ownFolder()));
    platform::printer::Redirect printer(elsewhere.filePath(QStringLiteral("unused.pdf")),
                                        platform::printer::Redirect::Mode::NoPrinter);
    platform::shell::Interceptor shell;
    {
        RealDialogs real;
        real.answers.press(QStringLiteral("OK"));
        s.key(Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(real.answers.seen().size(), 1) << titles(real.answers).join(" | ").toStdString();
        EXPECT_EQ(real.answers.seen()[0].text,
                  QStringLiteral("Não há impressora instalada.\nA pasta temporária \"") + tmp.ownFolder() +
                      QStringLiteral("\" não pôde ser usada: no lugar dela há um link simbólico."));
    }
    EXPECT_TRUE(shell.urls().empty());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST(UrnaDialogs, EnterAtTheSaveQuestionSavesTheList) {
    Screen s;
    listWithAnEntry(s, "lista.txt");
    RealDialogs real;
    real.answers.enter();
    s.key(Qt::Key_Escape);
    ASSERT_EQ(real.answers.seen().size(), 1) << titles(real.answers).join(" | ").toStdString();
    EXPECT_EQ(real.answers.seen()[0].text, QStringLiteral("Dados foram atualizados. Deseja salvar ?"));
    EXPECT_FALSE(s.frm->isVisible());
    EXPECT_TRUE(QFile::exists(s.path("lista.txt")));
}

TEST(UrnaDialogs, EscWithUnsavedEntriesAsksOnceAndNoClosesTheScreen) {
    Screen s;
    listWithAnEntry(s, "lista.txt");
    RealDialogs real;
    real.answers.press(QStringLiteral("Não"));
    s.key(Qt::Key_Escape);
    ASSERT_EQ(real.answers.seen().size(), 1) << titles(real.answers).join(" | ").toStdString();
    EXPECT_EQ(real.answers.seen()[0].text, QStringLiteral("Dados foram atualizados. Deseja salvar ?"));
    EXPECT_EQ(real.answers.seen()[0].title, QStringLiteral("Veluma"));
    EXPECT_FALSE(s.frm->isVisible());
    EXPECT_FALSE(QFile::exists(s.path("lista.txt")));
}

} // namespace
