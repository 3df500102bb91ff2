// The map screen's boxes as the user meets them, answered with a click: the
// missing database at start and the import's OK, each shown once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sys/stat.h>

#include "storage/Text.h"
#include "tests/map/MapFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/RawSql.h"

using testsupport::ModalAnswerer;

namespace {

TEST(MapDialogs, AMissingDatabaseIsToldOnceAtStart) {
    QTemporaryDir folder;
    platform::msgbox::ShowForReal real;
    ModalAnswerer answers;
    answers.press(QStringLiteral("OK"));
    const TfrmMapa frm(folder.path().toStdString() + "/");
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Veluma"));
    EXPECT_EQ(answers.seen()[0].text,
              QStringLiteral("O banco de dados \"Veluma.db\" não foi encontrado na pasta do "
                             "programa.\nO programa vai funcionar parcialmente."));
    EXPECT_EQ(answers.seen()[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_FALSE(frm.databaseAvailable());
}

TEST(MapDialogs, TheImportSaysOKOnce) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    maptest::Screen s;
    QDir(QString::fromStdString(s.db.folder())).mkpath(QStringLiteral("Outros"));
    QFile csv(QString::fromStdString(s.db.folder() + "Outros/Estados_dados_atualizados.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("SP|S\xe3o Paulo|x|1234,5|100|248,2\r\n");
    csv.close();
    platform::msgbox::ShowForReal real;
    ModalAnswerer answers;
    answers.press(QStringLiteral("OK"));
    QTest::mouseDClick(s.frm->imgTitulo, Qt::LeftButton);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("OK"));
    EXPECT_TRUE(answers.seen()[0].buttons.contains(QStringLiteral("Cancelar")));
    EXPECT_EQ(testsupport::valueSql(s.db.path(), "select printf('%.15g', pib) from ESTADO where sigla='SP'"),
              "1234.5");
}

// A named pipe in the figures file's place: the import does not wait for a
// writer; it says once, in the standard error box, that the file is no file.
TEST(MapDialogs, TheImportOfANamedPipeSaysOnceItIsNoFile) {
    maptest::Screen s;
    QDir(QString::fromStdString(s.db.folder())).mkpath(QStringLiteral("Outros"));
    const QString pipe = QString::fromStdString(s.db.folder() + "Outros/Estados_dados_atualizados.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    platform::msgbox::ShowForReal real;
    ModalAnswerer answers;
    answers.press(QStringLiteral("OK"));
    QTest::mouseDClick(s.frm->imgTitulo, Qt::LeftButton);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.missing().isEmpty()) << answers.missing().join(",").toStdString();
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Veluma"));
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("O arquivo \"") + storage::text::quotePath(pipe) +
                                          QStringLiteral("\" não é um arquivo comum. Nada foi importado."));
}

} // namespace
