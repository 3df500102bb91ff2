// The editor's button that brings the governors and the capitals' mayors from
// the electoral court's candidates file: where it is, the file it asks for, the
// list shown before anything is stored, "Gravar" and "Cancelar", the grid that
// shows the new names at once, and a file it cannot use. Once with the real
// list, answered by a click.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QTemporaryDir>

#include "platform/widgets/ChangesDialog.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/MessageBox.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/EditorScreen.h"
#include "tests/editor/TseFixture.h"
#include "tests/support/ModalAnswerer.h"

using editortest::EditorScreen;
using editortest::snapshot;
using tsetest::candidate;

namespace {

// Grid rows of the three units the file touches; shown and edit take the column first and the row
// second, the reverse of setCurrentCell.
constexpr int kRowAM = 1, kRowMA = 11, kRowSP = 21;

// A general election's file: São Paulo's governor changes, Amazonas's stays;
// a municipal one's: São Luís's mayor changes.
const std::vector<tsetest::Row> kFile = {
    candidate("AM", 3, "AMAZONAS", "WILSON LIMA", 44, "UNIÃO"),
    candidate("SP", 3, "SÃO PAULO", "FULANO DE TAL", 22, "PL", 2),
    candidate("MA", 11, "SÃO LUÍS", "BELTRANA DA SILVA", 40, "PSB"),
};

// An editor screen plus, in a temporary folder, a zip holding one candidates CSV in the 2024
// layout built from kFile; fixtureSql goes to EditorScreen, and the test that deletes politician
// 20 sees an empty cell, so it acts before the grid is filled.
struct TseScreen {
    explicit TseScreen(const std::string& fixtureSql = {}) : e(fixtureSql) {
        // The constructor body runs after every member is built, so the folder exists here; the
        // zip's file name is what heads the list shown.
        path = dir.filePath(QStringLiteral("consulta_cand_2026.zip"));
        tsetest::writeZip(path, {{"consulta_cand_2026_BRASIL.csv", tsetest::csv(tsetest::k2024, kFile)}});
    }
    // What a click leads to depends on the answers queued beforehand in files and lists.
    void click() { QTest::mouseClick(e.frm->cmdTse, Qt::LeftButton); }
    // Members are built in declaration order, the locale first, and destroyed in reverse.
    testsupport::LocaleGuard locale{testsupport::ptBR()};
    QTemporaryDir dir;
    QString path;
    EditorScreen e;
    // Answers file dialogs with queued paths and records each request; with nothing queued, no
    // file is chosen and no list follows.
    platform::filedialog::Answerer files;
    // Records each list shown; with no answer queued the list is answered as Gravar, as the test
    // that stores shows.
    platform::changes::Recorder lists;
};

TEST(TseButton, StandsAboveTheReportButtonWithItsHint) {
    TseScreen t;
    TfrmEditar& f = *t.e.frm;
    const auto* panel = testsupport::control<QFrame>(&f, "pnlMenu3");
    EXPECT_EQ(panel->geometry(), QRect(4, 5, 40, 41));
    EXPECT_EQ(f.cmdTse->parentWidget(), panel);
    EXPECT_EQ(f.cmdTse->geometry(), QRect(5, 5, 31, 31));
    EXPECT_EQ(f.cmdTse->toolTip(), "Atualizar governadores e prefeitos (arquivo do TSE)");
    EXPECT_TRUE(f.cmdTse->isEnabled());
    // It lies on the form beside the menu, touching neither it nor the grid.
    const QRect onForm(panel->mapTo(&f, QPoint(0, 0)), panel->size());
    EXPECT_FALSE(onForm.intersects(f.pnlMenu2->geometry()));
    EXPECT_FALSE(onForm.intersects(f.grdUrna->geometry()));
}

TEST(TseButton, GravarStoresEveryChangeAndTheGridShowsThem) {
    TseScreen t;
    EditorScreen& e = t.e;
    t.files.queue(t.path);
    t.click();
    ASSERT_EQ(t.files.requests().size(), 1u);
    EXPECT_EQ(t.files.requests()[0].caption, "Arquivo de candidatos do TSE (consulta_cand)");
    EXPECT_EQ(t.files.requests()[0].filter, "Arquivos do TSE (*.zip *.csv);;Todos os arquivos (*)");
    ASSERT_EQ(t.lists.shown().size(), 1u);
    const platform::changes::Shown& list = t.lists.shown()[0];
    EXPECT_EQ(list.heading, "Arquivo \"consulta_cand_2026.zip\" (eleição de 2026, gerado em 30/10/2026):");
    // Names appear in the database's case, not the file's capitals; Amazonas's governor is
    // unchanged, so it is left out of the lines and counted in the footer.
    EXPECT_EQ(list.lines,
              QStringList({"MA — Prefeito: Eduardo Braide (PSD) → Beltrana da Silva (PSB)",
                           "SP — Governador: Tarcísio de Freitas (REPUBLICANOS) → Fulano de Tal (PL)"}));
    EXPECT_EQ(list.footer, "Continuam os mesmos: 1 governador e nenhum prefeito.");
    // No message box: the run shows only the file dialog and the list.
    EXPECT_TRUE(e.boxes.shown().empty());
    // The grid at once.
    EXPECT_EQ(e.shown(4, kRowSP), "Fulano de Tal");
    EXPECT_EQ(e.shown(5, kRowSP), "PL");
    EXPECT_EQ(e.shown(6, kRowMA), "Beltrana da Silva");
    EXPECT_EQ(e.shown(7, kRowMA), "PSB");
    EXPECT_EQ(e.shown(4, kRowAM), "Wilson Lima");
    // Gravar writes to the database itself, so the editor holds no unsaved change afterwards.
    EXPECT_FALSE(e.modified()); // stored already: leaving asks nothing
    // POLITICO rows 20 and 35 take the new names and party numbers.
    EXPECT_EQ(testsupport::valueSql(e.copy.path(),
                                    "select nome || '|' || codigo_partido from POLITICO where codigo=20"),
              "Fulano de Tal|22");
    EXPECT_EQ(testsupport::valueSql(e.copy.path(),
                                    "select nome || '|' || codigo_partido from POLITICO where codigo=35"),
              "Beltrana da Silva|40");
}

TEST(TseButton, CancelarOrNoFileStoresNothing) {
    // false picks no file, so the list never comes up; true picks the file and answers the list
    // with the queued Cancelar.
    for (const bool pickFile : {false, true}) {
        SCOPED_TRACE(pickFile ? "Cancelar" : "no file");
        TseScreen t;
        EditorScreen& e = t.e;
        const std::string before = snapshot(e.copy.path());
        if (pickFile) t.files.queue(t.path);
        t.lists.queueAnswer(false);
        t.click();
        EXPECT_EQ(t.lists.shown().size(), pickFile ? 1u : 0u);
        EXPECT_EQ(snapshot(e.copy.path()), before);
        EXPECT_EQ(e.shown(4, kRowSP), "Tarcísio de Freitas");
        EXPECT_TRUE(e.boxes.shown().empty());
        // No ATUALIZADO row is written to CONSTANTE either.
        EXPECT_EQ(
            testsupport::valueSql(e.copy.path(), "select count(*) from CONSTANTE where chave='ATUALIZADO'"),
            "0");
    }
}

TEST(TseButton, UnsavedEditsOfOtherCellsStayAndAUnitWithoutARowGetsItsKey) {
    // With politician 20 deleted, São Paulo's governor cell starts empty.
    TseScreen t("delete from POLITICO where codigo = 20");
    EditorScreen& e = t.e;
    EXPECT_EQ(e.shown(4, kRowSP), "");
    // An unsaved area edit for Amazonas, written with a decimal comma under the pt-BR locale.
    e.edit(1, kRowAM, QStringLiteral("1559255,9"));
    ASSERT_TRUE(e.modified());
    t.files.queue(t.path);
    t.click();
    // The unsaved edit and the modified state survive the import; only the holders' cells change.
    EXPECT_EQ(e.shown(1, kRowAM), "1559255,9");
    EXPECT_TRUE(e.modified());
    EXPECT_EQ(e.shown(4, kRowSP), "Fulano de Tal");
    // Column 10 shows the key of the row created for the new holder, 54 here.
    EXPECT_EQ(e.shown(10, kRowSP), "54"); // the row added for São Paulo's governor
    // A save now writes the new holder's row with the rest.
    e.frm->cmdSalvarClick();
    EXPECT_TRUE(e.boxes.shown().empty());
    EXPECT_EQ(testsupport::valueSql(e.copy.path(),
                                    "select nome || '|' || codigo_cargo || '|' || codigo_estado "
                                    "from POLITICO where codigo=54"),
              "Fulano de Tal|2|35");
    EXPECT_EQ(testsupport::valueSql(e.copy.path(), "select area from ESTADO where sigla='AM'"), "1559255.9");
}

TEST(TseButton, AFileItCannotUseIsRefusedInABox) {
    TseScreen t;
    EditorScreen& e = t.e;
    const std::string before = snapshot(e.copy.path());
    // A CSV whose header is not the candidates file's, written beside the zip.
    const QString other = t.dir.filePath(QStringLiteral("lista.csv"));
    tsetest::writeFile(other, "\"nome\";\"idade\"\r\n\"Ana\";\"30\"\r\n");
    t.files.queue(other);
    t.click();
    EXPECT_TRUE(t.lists.shown().empty());
    ASSERT_EQ(e.boxes.shown().size(), 1u);
    // The refusal names the full path chosen, while the list's heading shows only the file name.
    EXPECT_EQ(e.boxes.shown()[0].caption, "Veluma");
    EXPECT_EQ(
        e.boxes.shown()[0].text,
        "O arquivo \"" + other +
            "\" não é um arquivo de candidatos do TSE (consulta_cand): a sua primeira linha não traz os "
            "nomes das colunas desse arquivo. Nada foi gravado.");
    EXPECT_EQ(snapshot(e.copy.path()), before);
}

TEST(TseButtonReal, TheListShowsOnceAndGravarStores) {
    TseScreen t;
    EditorScreen& e = t.e;
    t.files.queue(t.path);
    // With ShowForReal alive the list comes up as a real dialog, which ModalAnswerer answers with
    // Gravar.
    platform::changes::ShowForReal real;
    testsupport::ModalAnswerer answers;
    answers.press(QStringLiteral("Gravar"));
    t.click();
    // One dialog only: the file dialog is still answered by the queued path and never shown.
    ASSERT_EQ(answers.seen().size(), 1);
    const testsupport::SeenDialog& seen = answers.seen()[0];
    EXPECT_EQ(seen.kind, testsupport::SeenDialog::Kind::Dialog);
    EXPECT_EQ(seen.title, "Veluma");
    // The dialog's text is the heading, the lines and the footer joined by line breaks.
    EXPECT_EQ(seen.text, "Arquivo \"consulta_cand_2026.zip\" (eleição de 2026, gerado em 30/10/2026):\n"
                         "MA — Prefeito: Eduardo Braide (PSD) → Beltrana da Silva (PSB)\n"
                         "SP — Governador: Tarcísio de Freitas (REPUBLICANOS) → Fulano de Tal (PL)\n"
                         "Continuam os mesmos: 1 governador e nenhum prefeito.");
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("Gravar")));
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("Cancelar")));
    EXPECT_TRUE(answers.missing().isEmpty());
    EXPECT_EQ(e.shown(4, kRowSP), "Fulano de Tal");
    EXPECT_EQ(testsupport::valueSql(e.copy.path(), "select nome from POLITICO where codigo=20"),
              "Fulano de Tal");
}

TEST(TseButtonReal, EscIsCancelar) {
    TseScreen t;
    EditorScreen& e = t.e;
    const std::string before = snapshot(e.copy.path());
    t.files.queue(t.path);
    platform::changes::ShowForReal real;
    testsupport::ModalAnswerer answers;
    // Esc closes the list without a button and stores nothing, as Cancelar does.
    answers.escape();
    t.click();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(snapshot(e.copy.path()), before);
    EXPECT_EQ(e.shown(4, kRowSP), "Tarcísio de Freitas");
}

// The command's every dialog for real, each seen once: the file dialog, then the
// list ("Cancelar" stores nothing); a file it cannot use, then its refusal.
TEST(TseButtonReal, TheFileDialogTheListAndTheRefusalShowOnceEach) {
    TseScreen t;
    EditorScreen& e = t.e;
    const std::string before = snapshot(e.copy.path());
    // All three ShowForReal objects live through both clicks, so each goes through real dialogs.
    platform::filedialog::ShowForReal realFiles;
    platform::changes::ShowForReal realList;
    platform::msgbox::ShowForReal realBoxes;
    {
        testsupport::ModalAnswerer answers;
        // The path is chosen in the real file dialog with its Abrir button, then the list gets
        // Cancelar.
        answers.chooseFile(t.path, QStringLiteral("Abrir"));
        answers.press(QStringLiteral("Cancelar"));
        t.click();
        ASSERT_EQ(answers.seen().size(), 2);
        EXPECT_EQ(answers.seen()[0].kind, testsupport::SeenDialog::Kind::FileDialog);
        EXPECT_EQ(answers.seen()[1].kind, testsupport::SeenDialog::Kind::Dialog);
        EXPECT_TRUE(answers.seen()[1].text.startsWith(QStringLiteral("Arquivo \"consulta_cand_2026.zip\"")))
            << answers.seen()[1].text.toStdString();
        EXPECT_TRUE(answers.missing().isEmpty());
    }
    EXPECT_EQ(snapshot(e.copy.path()), before);
    const QString bad = t.dir.filePath(QStringLiteral("consulta_cand_2026.csv"));
    {
        // A file named like the candidates CSV holding one plain line; f closes at the end of the
        // block, before the click reads it.
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("isto não é uma lista de candidatos\r\n");
    }
    {
        testsupport::ModalAnswerer answers;
        answers.chooseFile(bad, QStringLiteral("Abrir"));
        // OK dismisses the refusal box; the database must still match the first snapshot.
        answers.press(QStringLiteral("OK"));
        t.click();
        ASSERT_EQ(answers.seen().size(), 2);
        EXPECT_EQ(answers.seen()[1].kind, testsupport::SeenDialog::Kind::MessageBox);
        EXPECT_EQ(answers.seen()[1].title, QStringLiteral("Veluma"));
        EXPECT_TRUE(answers.seen()[1].text.endsWith(QStringLiteral("Nada foi gravado.")))
            << answers.seen()[1].text.toStdString();
        EXPECT_TRUE(answers.missing().isEmpty());
    }
    EXPECT_EQ(snapshot(e.copy.path()), before);
}

// Pictures of the list and of the grid after "Gravar", for looking at them:
// run with --gtest_also_run_disabled_tests and VELUMA_PICTURES=<folder>.
TEST(TseButtonReal, DISABLED_Pictures) {
    // Pictures go to VELUMA_PICTURES, or to the system temporary folder when it is unset.
    const QString folder = qEnvironmentVariable("VELUMA_PICTURES", QDir::tempPath());
    TseScreen t;
    EditorScreen& e = t.e;
    t.files.queue(t.path);
    platform::changes::ShowForReal real;
    testsupport::ModalAnswerer answers;
    // inspect saves a picture of the list's widget, with Gravar pressed as the answer.
    answers.inspect = [&](QWidget& w) { w.grab().save(folder + QStringLiteral("/tse-preview.png")); };
    answers.press(QStringLiteral("Gravar"));
    t.click();
    // Selects São Paulo's governor cell and waits 50 ms so the grid repaints before it is grabbed.
    e.frm->grdUrna->setCurrentCell(kRowSP, 4);
    QTest::qWait(50);
    ASSERT_TRUE(e.frm->grab().save(folder + QStringLiteral("/tse-grid-after.png")));
}

} // namespace
