// The editor's questions and failures with their real modal boxes, answered with
// a click as a person would: each box shows once and in Portuguese.
#include <gtest/gtest.h>

#include "tests/editor/EditorFixture.h"
#include "tests/editor/EditorScreen.h"
#include "tests/support/ModalAnswerer.h"

using editortest::EditorScreen;
using editortest::kRowSP;
using editortest::snapshot;
using testsupport::ModalAnswerer;

namespace {

TEST(EditorDialogs, EscWithUnsavedEditsAsksOnceAndNoLeavesWithoutSaving) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen e;
    const std::string before = snapshot(e.copy.path());
    e.edit(2, kRowSP, QStringLiteral("123"));
    platform::msgbox::ShowForReal real;
    ModalAnswerer answers;
    answers.press(QStringLiteral("Não"));
    e.key(Qt::Key_Escape);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Veluma"));
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("Deseja salvar os dados ?"));
    EXPECT_TRUE(answers.seen()[0].buttons.contains(QStringLiteral("Sim")));
    EXPECT_TRUE(answers.seen()[0].buttons.contains(QStringLiteral("Não")));
    EXPECT_FALSE(e.frm->isVisible());
    EXPECT_EQ(snapshot(e.copy.path()), before);
}

TEST(EditorDialogs, EnterAtTheLeavingQuestionSaves) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen e;
    e.edit(2, kRowSP, QStringLiteral("123"));
    platform::msgbox::ShowForReal real;
    ModalAnswerer answers;
    answers.enter();
    e.key(Qt::Key_Escape);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("Deseja salvar os dados ?"));
    EXPECT_FALSE(e.frm->isVisible());
    EXPECT_EQ(testsupport::valueSql(e.copy.path(),
                                    "select printf('%.15g', populacao) from ESTADO where sigla='SP'"),
              "123");
}

TEST(EditorDialogs, AFailingSaveFromTheLeavingQuestionSaysWhyOnceAndStays) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen e;
    const std::string before = snapshot(e.copy.path());
    e.edit(2, kRowSP, QStringLiteral("1.2.3"));
    platform::msgbox::ShowForReal real;
    ModalAnswerer answers;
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
    EXPECT_EQ(snapshot(e.copy.path()), before);
}

} // namespace
