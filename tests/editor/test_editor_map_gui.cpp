// The editor from the map screen: opened modally from the menu, a new one each
// time, the national totals read again when it closes, refused without a database;
// and the figures import on a double click of the title.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "editor/TfrmEditar.h"
#include "platform/widgets/ImageButton.h"
#include "tests/editor/EditorFixture.h"
#include "tests/map/MapFixture.h"

using maptest::Screen;

namespace {

// Runs `work` on the editor once it is shown modally, then makes sure it has closed.
void withEditor(Screen& s, const std::function<void(TfrmEditar&)>& work,
                QPointer<TfrmEditar>* seen = nullptr) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* ed = qobject_cast<TfrmEditar*>(QApplication::activeModalWidget());
        ASSERT_NE(ed, nullptr);
        ran = true;
        if (seen) *seen = ed;
        EXPECT_TRUE(ed->isModal());
        EXPECT_EQ(ed->parentWidget(), s.frm.get());
        work(*ed);
        if (ed->isVisible()) ed->done(0);
    });
    s.frm->pnlMenu2->show();
    QTest::mouseClick(s.frm->cmdEdicao, Qt::LeftButton);
    EXPECT_TRUE(ran);
}

void edit(TfrmEditar& ed, int column, int row, const char* text) {
    ed.grdUrna->setCurrentCell(row, column);
    ed.grdUrna->setFocus();
    QTest::keyClick(ed.grdUrna, Qt::Key_F2);
    auto* le = qobject_cast<QLineEdit*>(ed.grdUrna->indexWidget(ed.grdUrna->currentIndex()));
    ASSERT_NE(le, nullptr);
    le->setText(QString::fromUtf8(text));
    QTest::keyClick(le, Qt::Key_Return);
    QCoreApplication::processEvents();
}

float rawTotal(Screen& s, const char* column) {
    return std::stof(testsupport::valueSql(s.db.path(), std::string("select sum(") + column +
                                                            ") from ESTADO where codigo_estado<>0"));
}

// Every unit of 1 000 000 people, then São Paulo saved at 88 000 000: the national
// total is 26 000 000 + 88 000 000 = 114 000 000, and São Paulo's bar
// round(88 / 114 x 201) = round(155.16) = 155 pixels high.
TEST(EditorFromMap, ASavedEditReachesTheTotalsThePanelAndTheBars) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    Screen s("update ESTADO set populacao=1000000;");
    ASSERT_TRUE(s.frm->cmdEdicao->isEnabled());
    QPointer<TfrmEditar> editor;
    withEditor(
        s,
        [&](TfrmEditar& ed) {
            EXPECT_EQ(ed.cell(8, editortest::kRowSP), "SP");
            edit(ed, 2, editortest::kRowSP, "88000000");
            edit(ed, 5, editortest::kRowSP, "PT");
            QTest::mouseClick(ed.cmdSalvar, Qt::LeftButton);
            QTest::mouseClick(ed.cmdVoltar, Qt::LeftButton);
            EXPECT_FALSE(ed.isVisible());
        },
        &editor);
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor.isNull()); // destroyed when it closed
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_FALSE(s.frm->pnlMenu2->isVisible()); // the menu closed as the editor opened
    EXPECT_EQ(
        testsupport::valueSql(s.db.path(), "select printf('%.15g', populacao) from ESTADO where sigla='SP'"),
        "88000000");
    EXPECT_EQ(s.frm->totals().v[map::bars::kPop], rawTotal(s, "populacao"));
    // Picking São Paulo shows the new party and the new population.
    s.pickSlot(editortest::kRowSP);
    EXPECT_EQ(s.frm->lblPartidoGov->text(), "PT");
    EXPECT_EQ(s.frm->figures(editortest::kRowSP).population, 88000000.0);
    EXPECT_EQ(s.frm->totals().v[map::bars::kPop], 114000000.0f);
    EXPECT_EQ(s.frm->running().heights[map::bars::kPop], 155);
}

TEST(EditorFromMap, EveryOpeningMakesANewEditorAndReloadsTheTotals) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    Screen s;
    // Changed behind the map's back: only the reload after the editor brings it in.
    s.db.exec("update ESTADO set area = area + 1000 where sigla='AM'");
    EXPECT_NE(s.frm->totals().v[map::bars::kArea], rawTotal(s, "area"));
    QPointer<TfrmEditar> first, second;
    withEditor(
        s, [](TfrmEditar&) {}, &first);
    EXPECT_EQ(s.frm->totals().v[map::bars::kArea], rawTotal(s, "area"));
    s.db.exec("update ESTADO set area = area + 1000 where sigla='AM'");
    withEditor(
        s, [](TfrmEditar& ed) { QTest::keyClick(&ed, Qt::Key_Escape); }, &second);
    EXPECT_EQ(s.frm->totals().v[map::bars::kArea], rawTotal(s, "area"));
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST(EditorFromMap, APinnedMenuStaysOpen) {
    Screen s;
    s.frm->spdMenuFixoClick();
    withEditor(s, [](TfrmEditar&) {});
    EXPECT_TRUE(s.frm->pnlMenu2->isVisible());
}

TEST(EditorFromMap, WithoutADatabaseTheEditorDoesNotOpen) {
    Screen s({}, false);
    s.boxes.clear(); // the missing-database notice of start-up
    s.frm->pnlMenu2->show();
    QTest::mouseClick(s.frm->cmdEdicao, Qt::LeftButton);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].caption, "Veluma");
    EXPECT_EQ(
        s.boxes.shown()[0].text,
        "Sem o banco de dados a edição de dados não está disponível: o programa funciona parcialmente.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(s.frm->pnlMenu2->isVisible());
}

void writeFigures(Screen& s, const char* bytes) {
    QDir(QString::fromStdString(s.db.folder())).mkpath(QStringLiteral("Outros"));
    QFile f(QString::fromStdString(s.db.folder() + "Outros/Estados_dados_atualizados.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(FiguresImportFromMap, DoubleClickOnTheTitleImportsAndSaysOK) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    Screen s;
    writeFigures(s, "SP|S\xe3o Paulo|x|1234,5|100|248,2\r\n");
    s.pickSlot(3);
    ASSERT_EQ(s.frm->highlightedUnit(), 3);
    const map::bars::Totals before = s.frm->totals();
    // A double click as the mouse makes it: a click, then a second press that is a double click.
    QTest::mouseClick(s.frm->imgTitulo, Qt::LeftButton);
    QTest::mouseDClick(s.frm->imgTitulo, Qt::LeftButton);
    // The first click cleared the selection; the double click imported.
    EXPECT_EQ(s.frm->highlightedUnit(), 0);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].caption, " ");
    EXPECT_EQ(s.boxes.shown()[0].text, "OK");
    EXPECT_EQ(testsupport::valueSql(
                  s.db.path(),
                  "select printf('%.15g %.15g %.15g', pib, populacao, area) from ESTADO where sigla='SP'"),
              "1234.5 100 248.2");
    // Nothing on the map is read again.
    EXPECT_EQ(s.frm->totals().v, before.v);
}

TEST(FiguresImportFromMap, AFailureIsShownAndStoresNothing) {
    Screen s;
    writeFigures(s, "SP|||1|2|3\nRJ|||1|2\n");
    const std::string before = editortest::snapshot(s.db.path());
    QTest::mouseDClick(s.frm->imgTitulo, Qt::LeftButton);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].caption, "Veluma");
    EXPECT_EQ(s.boxes.shown()[0].text,
              "A linha 2 do arquivo Outros/Estados_dados_atualizados.csv tem 5 campos; são "
              "necessários 6, separados por \"|\". Nada foi importado.");
    EXPECT_EQ(editortest::snapshot(s.db.path()), before);
}

} // namespace
