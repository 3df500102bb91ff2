// The editor's questions and failures with their real modal boxes, answered with
// a click as a person would: each box shows once and in Portuguese.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/editor/EditorFixture.h"
#include "tests/editor/EditorScreen.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SharedTemp.h"

using editortest::EditorScreen;
using editortest::kRowSP;
using editortest::snapshot;
using testsupport::ModalAnswerer;

namespace {

// An editor with São Paulo's population typed as `population`, its real boxes
// answered by `answers`.
struct Edited {
    // Members are built in declaration order before this body runs: the pt-BR locale, the editor,
    // the snapshot of the untouched copy, then real boxes and the answerer. So `before` predates
    // the edit, and typing happens with boxes already shown for real.
    explicit Edited(const char* population) { e.edit(2, kRowSP, QString::fromLatin1(population)); }
    // Declared first, so the locale is in place before the editor is built and is restored only
    // after everything else is gone.
    testsupport::LocaleGuard locale{testsupport::ptBR()};
    EditorScreen e;
    const std::string before = snapshot(e.copy.path());
    platform::msgbox::ShowForReal real;
    ModalAnswerer answers;
};

TEST(EditorDialogs, EscWithUnsavedEditsAsksOnceAndNoLeavesWithoutSaving) {
    Edited t("123");
    EditorScreen& e = t.e;
    ModalAnswerer& answers = t.answers;
    answers.press(QStringLiteral("Não"));
    // "Não" answers the leaving question: the window closes and the stored values match the
    // snapshot.
    e.key(Qt::Key_Escape);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Veluma"));
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("Deseja salvar os dados ?"));
    EXPECT_TRUE(answers.seen()[0].buttons.contains(QStringLiteral("Sim")));
    EXPECT_TRUE(answers.seen()[0].buttons.contains(QStringLiteral("Não")));
    EXPECT_FALSE(e.frm->isVisible());
    EXPECT_EQ(snapshot(e.copy.path()), t.before);
}

TEST(EditorDialogs, EnterAtTheLeavingQuestionSaves) {
    Edited t("123");
    EditorScreen& e = t.e;
    ModalAnswerer& answers = t.answers;
    // Enter presses the box's default button; the save that follows shows that the default is the
    // one that saves.
    answers.enter();
    e.key(Qt::Key_Escape);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("Deseja salvar os dados ?"));
    EXPECT_FALSE(e.frm->isVisible());
    // printf's %.15g prints the stored real 123.0 as "123".
    EXPECT_EQ(testsupport::valueSql(e.copy.path(),
                                    "select printf('%.15g', populacao) from ESTADO where sigla='SP'"),
              "123");
}

// "1.2.3" is not a number, so the save answered with "Sim" fails: a second box gives the reason,
// the window stays open and the Save button stays enabled.
TEST(EditorDialogs, AFailingSaveFromTheLeavingQuestionSaysWhyOnceAndStays) {
    Edited t("1.2.3");
    EditorScreen& e = t.e;
    ModalAnswerer& answers = t.answers;
    answers.press(QStringLiteral("Sim"));
    answers.press(QStringLiteral("OK"));
    e.key(Qt::Key_Escape);
    ASSERT_EQ(answers.seen().size(), 2);
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("Deseja salvar os dados ?"));
    EXPECT_EQ(answers.seen()[1].text,
              QStringLiteral(
                  "O valor \"1.2.3\" da coluna População de São Paulo não é um número. Nada foi salvo."));
    EXPECT_EQ(answers.seen()[1].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(e.frm->isVisible());
    EXPECT_TRUE(e.modified());
    EXPECT_EQ(snapshot(e.copy.path()), t.before);
}

// A text pasted into a cell is quoted by the refusal cut to 60 characters, so the
// box stays within a 1366 x 768 screen and its OK button on it.
TEST(EditorDialogs, ARefusalQuotingAPastedTextFitsOnA768PixelScreen) {
    // A pasted paragraph: words that the box would wrap into a hundred lines.
    const QString pasted = QStringLiteral("palavra ").repeated(700).trimmed();
    // Each case pastes a long text into a different column whose check refuses it with its own
    // message.
    struct Case {
        const char* what;
        int column;
        QString text;
        const char* startsWith; // the message's first words
    };
    const Case cases[] = {
        {"area that is not a number", 1, pasted, "O valor \"palavra palavra"},
        {"population grouped", 2, QStringLiteral("1") + QStringLiteral(".000").repeated(1400),
         "A população \"1.000.000"},
        {"unknown party", 5, pasted, "O partido \"palavra palavra"},
        {"character the database does not keep", 4, pasted + QStringLiteral("€"),
         "O texto \"palavra palavra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LocaleGuard locale{testsupport::ptBR()};
        EditorScreen e;
        e.paste(c.column, kRowSP, c.text);
        // The cell shows the whole pasted text, so any shortening in the message comes from the
        // refusal.
        ASSERT_EQ(e.shown(c.column, kRowSP).size(), c.text.size());
        const std::string before = snapshot(e.copy.path());
        platform::msgbox::ShowForReal real;
        ModalAnswerer answers;
        QSize size;
        // Records the box's outer size while it is on screen, before the answerer clicks OK.
        answers.inspect = [&](QWidget& box) { size = box.frameGeometry().size(); };
        answers.press(QStringLiteral("OK"));
        QTest::mouseClick(e.frm->cmdSalvar, Qt::LeftButton);
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_TRUE(answers.seen()[0].text.startsWith(QString::fromUtf8(c.startsWith)))
            << answers.seen()[0].text.left(80).toStdString();
        // Under 300 characters: a 60-character quote plus the sentence around it.
        EXPECT_LT(answers.seen()[0].text.size(), 300) << answers.seen()[0].text.left(200).toStdString();
        EXPECT_LE(size.height(), 768);
        EXPECT_LE(size.width(), 1366);
        EXPECT_EQ(snapshot(e.copy.path()), before);
    }
}

// The list's message about a temporary folder it cannot use, in its real box: once, with OK.
TEST(EditorDialogs, AnUnusableTemporaryFolderIsToldOnce) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    testsupport::SharedTemp tmp;
    QTemporaryDir elsewhere;
    // Puts a symbolic link, to another folder, in the place of the program's own temporary folder.
    ASSERT_TRUE(QFile::link(elsewhere.path(), tmp.ownFolder()));
    EditorScreen e;
    // Swaps the fixture's private temporary folder for the platform's one, where the link now
    // stands.
    e.folders.temp = platform::folders::tempFolder();
    // A second editor built with the changed folders, whose Print button meets the link.
    TfrmEditar frm(*e.db, e.folders);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    platform::msgbox::ShowForReal real;
    ModalAnswerer answers;
    answers.press(QStringLiteral("OK"));
    QTest::mouseClick(frm.cmdImprimir, Qt::LeftButton);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Veluma"));
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("Não foi possível imprimir em arquivo em html.\n"
                                                     "A pasta temporária \"") +
                                          tmp.ownFolder() +
                                          QStringLiteral("\" não pôde ser usada: no lugar dela há um link "
                                                         "simbólico."));
    EXPECT_EQ(answers.seen()[0].buttons, QStringList{QStringLiteral("OK")});
    // Refused before anything is handed to the desktop or written through the link into the other
    // folder.
    EXPECT_TRUE(e.shell.urls().empty());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_TRUE(frm.isVisible());
}

} // namespace
