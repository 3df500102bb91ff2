// The data editor driven through its widgets: the form, typing into cells, the
// modified flag, leaving with and without the question, saving and the report.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QScreen>
#include <cmath>

#include "tests/editor/EditorFixture.h"
#include "tests/editor/EditorScreen.h"
#include "tests/support/SharedTemp.h"

using editortest::EditorScreen;
using editortest::kRowPB;
using editortest::kRowSP;
using editortest::kSiglas;
using editortest::snapshot;

namespace {

// Runs one query against the editor's working copy of the database and returns its single value as
// text, so tests can check what a save really stored instead of trusting what the grid shows.
std::string raw(const EditorScreen& e, const std::string& sql) {
    return testsupport::valueSql(e.copy.path(), sql);
}

// The exact text of the save question. The leave tests compare every shown box text against it, so
// a change of wording has to be made here as well.
const QString kQuestion = QStringLiteral("Deseja salvar os dados ?");

// The update runs before the form opens, so São Paulo has known figures to check. PIB is shown in
// thousands with the pt-BR comma: 1234567 / 1000 gives "1234,567". Area keeps its decimals with a
// comma: 248219.485 gives "248219,485".
TEST(EditorForm, LayoutAndTheLoadedGrid) {
    // Holds the pt-BR locale for the whole test, which is what makes commas the decimal separator
    // in the expected texts.
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen e("update ESTADO set pib=1234567, populacao=44411238, area=248219.485 where sigla='SP'");
    TfrmEditar& f = *e.frm;
    EXPECT_EQ(f.windowTitle(), "VELUMA - Edição de Dados");
    EXPECT_EQ(f.size(), QSize(933, 600));
    const QRect screen = f.screen()->geometry();
    // The form is centred on its screen with integer division. On a screen 1920 pixels wide, x =
    // (1920 - 933) / 2 = 493.
    EXPECT_EQ(f.x(), (screen.width() - 933) / 2);
    EXPECT_EQ(f.y(), (screen.height() - 600) / 2);
    EXPECT_EQ(f.grdUrna->geometry(), QRect(56, 5, 848, 548));
    EXPECT_EQ(f.grdUrna->objectName(), "grdUrna");
    // Widths are given only for the eight visible columns. The three key columns that follow are
    // hidden, so their widths are not checked.
    const int widths[] = {140, 80, 80, 80, 170, 50, 170, 50};
    const char* headers[] = {
        " Estado",           " Área",    " População", " PIB (mil)", " Governador", " Partido",
        " Prefeito Capital", " Partido", "UF",         "01",         "02"};
    ASSERT_EQ(f.grdUrna->columnCount(), 11);
    // All 11 headers are checked, the hidden ones included. Columns 8 and up must be hidden, and
    // columns 0 to 7 must be shown.
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(e.shown(c, 0), QString::fromUtf8(headers[c])) << c;
        EXPECT_EQ(f.grdUrna->isColumnHidden(c), c >= 8) << c;
        if (c < 8) {
            EXPECT_EQ(f.grdUrna->columnWidth(c), widths[c]) << c;
        }
    }
    EXPECT_EQ(f.grdUrna->rowHeight(5), 18);
    // One header row plus one row for each of the 27 units. The sigla in hidden column 8 ties each
    // row to its unit in kSiglas, whose index 0 goes with the header row.
    ASSERT_EQ(f.grdUrna->rowCount(), 28);
    for (int row = 1; row <= 27; ++row)
        EXPECT_EQ(f.cell(8, row), kSiglas[row]) << row;
    EXPECT_EQ(e.shown(0, kRowSP), " São Paulo");
    EXPECT_EQ(e.shown(1, kRowSP), "248219,485");
    EXPECT_EQ(e.shown(2, kRowSP), "44411238");
    EXPECT_EQ(e.shown(3, kRowSP), "1234,567");

    EXPECT_EQ(f.pnlMenu2->geometry(), QRect(4, 50, 40, 127));
    EXPECT_EQ(f.pnlMenu2->toolTip(), "Clique em uma das opções ou mova o mouse para fora");
    const struct {
        ImageButton* b;
        const char* name;
        int top;
        const char* hint;
    } buttons[] = {{f.cmdImprimir, "cmdImprimir", 11, "Imprimir a Lista atual"},
                   {f.cmdSalvar, "cmdSalvar", 49, "Salvar a Lista atual"},
                   {f.cmdVoltar, "cmdVoltar", 86, "Fechar esta tela"}};
    for (const auto& b : buttons) {
        EXPECT_EQ(b.b->objectName(), b.name);
        EXPECT_EQ(b.b->parentWidget(), f.pnlMenu2);
        EXPECT_EQ(b.b->geometry(), QRect(5, b.top, 31, 31)) << b.name;
        EXPECT_EQ(b.b->toolTip(), QString::fromUtf8(b.hint));
    }
    EXPECT_TRUE(f.cmdImprimir->isEnabled());
    // Right after loading there is nothing to save, so only printing is available.
    EXPECT_FALSE(f.cmdSalvar->isEnabled());
    // A clean load shows no message box at all.
    EXPECT_TRUE(e.boxes.shown().empty());
}

// The darkest pixel inside `r` of the picture, and the leftmost and rightmost columns holding ink.
struct Ink {
    // Defaults meaning "no ink found": darkest stays 255, and left and right stay -1 until the
    // first ink pixel is found.
    int darkest = 255, left = -1, right = -1;
};
// Scans every pixel of r, edges included, row by row. A pixel counts as ink when its smallest
// channel is 200 or less, so the white background and faint antialiasing are left out.
Ink inkIn(const QImage& img, const QRect& r) {
    Ink ink;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            const int v = std::min({qRed(p), qGreen(p), qBlue(p)});
            if (v > 200) continue;
            ink.darkest = std::min(ink.darkest, v);
            // The scan goes row by row, so the first ink pixel found need not be the leftmost one.
            // Each later pixel is compared against the current left.
            if (ink.left < 0 || x < ink.left) ink.left = x;
            ink.right = std::max(ink.right, x);
        }
    return ink;
}

TEST(EditorForm, CellsDrawnGreyFiguresFlushRightHeadersBlack) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen e("update ESTADO set populacao=44411238 where sigla='SP'");
    // Moves the current cell far from São Paulo's row, so its cells are drawn unfocused in the
    // ordinary data colours.
    e.frm->grdUrna->setCurrentCell(1, 1);
    const QImage img = e.frm->grdUrna->viewport()->grab().toImage();
    // Population of São Paulo: grey ink that ends at the cell's right edge.
    const QRect pop = e.cellRect(2, kRowSP);
    const Ink figure = inkIn(img, pop);
    // A darkest value of at least 100 means the figure is drawn in grey, not black.
    EXPECT_GE(figure.darkest, 100);
    // The rightmost ink must lie within one pixel of the cell's right edge, which shows the number
    // is drawn flush right.
    EXPECT_GE(figure.right, pop.right() - 1);
    EXPECT_LE(figure.right, pop.right());
    // The governor's name: grey ink from 2 pixels right of the cell's left edge.
    const Ink name = inkIn(img, e.cellRect(4, kRowSP));
    EXPECT_GE(name.darkest, 100);
    // Text cells are drawn from the left, starting 2 to 4 pixels inside the cell.
    EXPECT_GE(name.left, e.cellRect(4, kRowSP).left() + 2);
    EXPECT_LE(name.left, e.cellRect(4, kRowSP).left() + 4);
    // Header and unit name: black ink on silver.
    EXPECT_LT(inkIn(img, e.cellRect(2, 0)).darkest, 60);
    EXPECT_LT(inkIn(img, e.cellRect(0, kRowSP)).darkest, 60);
    const QRect fixed = e.cellRect(0, kRowSP);
    // Samples a pixel just inside the top-right corner of the fixed unit-name cell to check its
    // silver background. RGB_MASK drops the alpha byte from both sides before comparing.
    EXPECT_EQ(img.pixel(fixed.right() - 1, fixed.top() + 1) & RGB_MASK, qRgb(192, 192, 192) & RGB_MASK);
}

// WCAG's contrast ratio of two colours: (lighter + 0.05) / (darker + 0.05) of their
// relative luminances.
double luminance(QRgb c) {
    // Converts one 0–255 channel to linear light, using a straight line for very dark values and a
    // power curve above them. Pure white gives luminance 1 and pure black gives 0, so their
    // contrast is (1 + 0.05) / (0 + 0.05) = 21.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    // The result does not depend on argument order and is never below 1. Two identical colours
    // give exactly 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// The pixel of `r` that stands out most from the cell's background (its corner pixel).
double textContrast(const QImage& img, const QRect& r) {
    // Takes the pixel one step inside the top-left corner as the cell's background. The cell must
    // therefore have no text at that spot.
    const QRgb background = img.pixel(r.left() + 1, r.top() + 1);
    // Starts at 1, the ratio of equal colours, so an empty cell scores 1 and fails any threshold
    // above it.
    double best = 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, contrast(img.pixel(x, y), background));
    return best;
}

TEST(EditorForm, DataCellsAndTheFocusedCellAreReadable) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen e("update ESTADO set populacao=44411238 where sigla='SP'");
    // Note the argument order: setCurrentCell takes row then column, while the fixture's cellRect,
    // shown and clickCell take column then row. This puts the focus on São Paulo's population
    // cell.
    e.frm->grdUrna->setCurrentCell(kRowSP, 2);
    const QImage img = e.frm->grdUrna->viewport()->grab().toImage();
    // A data cell: grey on white at 4.5 : 1 at least.
    EXPECT_GE(textContrast(img, e.cellRect(4, kRowSP)), 4.5);
    // Checks the row above as well, which is unfocused, so an ordinary data cell is tested away
    // from the focused one.
    EXPECT_GE(textContrast(img, e.cellRect(2, kRowSP - 1)), 4.5);
    // The focused cell, on the selection colour: the highlighted-text colour, not grey
    // (grey there gave 1.07 : 1).
    const QRect focused = e.cellRect(2, kRowSP);
    // The focused cell must be painted with the palette's Highlight colour. Only then is the 3 : 1
    // check below measured against the selection background.
    EXPECT_EQ(img.pixel(focused.left() + 1, focused.top() + 1) & RGB_MASK,
              e.frm->grdUrna->palette().color(QPalette::Highlight).rgb() & RGB_MASK);
    EXPECT_GE(textContrast(img, focused), 3.0);
}

TEST(EditorForm, TypingIntoACellKeepsTheTextAndSwitchesTheFlagOn) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen e;
    // A fresh screen starts with the modified flag off. A click that only moves the focus leaves
    // it off too.
    EXPECT_FALSE(e.modified());
    e.clickCell(2, kRowSP); // the cell becomes the focused one
    EXPECT_FALSE(e.modified());
    // Typing opens the in-place editor. The flag switches on at once, before Enter hands the text
    // to the cell.
    e.type(QStringLiteral("12,5"));
    EXPECT_TRUE(e.modified());
    e.key(Qt::Key_Return);
    EXPECT_EQ(e.shown(2, kRowSP), "12,5");
    // Row first, then column, as Qt expects. The quotes and the accented letter typed next must
    // come back exactly as typed.
    e.frm->grdUrna->setCurrentCell(kRowPB, 4);
    e.type(QStringLiteral("João \"Zé\""));
    e.key(Qt::Key_Return);
    EXPECT_EQ(e.shown(4, kRowPB), "João \"Zé\"");
}

TEST(EditorForm, OpeningTheInPlaceEditorWithoutAChangeSwitchesTheFlagOn) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    // Runs twice on fresh screens: once opening the editor by a click on the already focused cell,
    // once with F2.
    for (const auto open : {0, 1}) {
        SCOPED_TRACE(open ? "click on the focused cell" : "F2");
        EditorScreen e;
        // shown takes column then row and setCurrentCell takes row then column, so both name the
        // same cell.
        const QString before = e.shown(5, 3);
        e.frm->grdUrna->setCurrentCell(3, 5);
        if (open) {
            // The click opens the editor once it cannot be the start of a double click:
            // with no interval for one, at the next turn of the event loop.
            const int interval = QApplication::doubleClickInterval();
            QApplication::setDoubleClickInterval(0);
            e.clickCell(5, 3);
            QCoreApplication::processEvents();
            // Puts the system interval back so that later tests get normal double-click timing.
            QApplication::setDoubleClickInterval(interval);
        } else {
            e.key(Qt::Key_F2);
        }
        // Merely opening the editor switches the flag on, even though Enter then hands back the
        // unchanged text.
        EXPECT_TRUE(e.modified());
        EXPECT_TRUE(e.frm->grdUrna->editing());
        e.key(Qt::Key_Return);
        EXPECT_EQ(e.shown(5, 3), before);
    }
}

// Column 0 holds the fixed unit names, row 0 the headers, and columns 8 and up the hidden keys.
// Each key press starts from an edge of the editable block and must land in columns 1 to 7 of a
// data row.
TEST(EditorForm, FixedCellsAndKeyColumnsAreNeverReachedNorEdited) {
    EditorScreen e;
    QTableWidget* g = e.frm->grdUrna;
    const struct {
        int row, column;
        Qt::Key key;
    } moves[] = {{kRowSP, 7, Qt::Key_Right}, {kRowSP, 7, Qt::Key_End}, {kRowSP, 1, Qt::Key_Left},
                 {kRowSP, 1, Qt::Key_Home},  {1, 3, Qt::Key_Up},       {1, 3, Qt::Key_PageUp},
                 {27, 7, Qt::Key_Tab}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.key);
        g->setCurrentCell(m.row, m.column);
        e.key(m.key);
        EXPECT_GE(g->currentColumn(), 1);
        EXPECT_LE(g->currentColumn(), 7);
        EXPECT_GE(g->currentRow(), 1);
    }
    g->setCurrentCell(kRowSP, 2);
    // A click on a fixed unit cell, a click on a header and a double click on a fixed cell must
    // neither open an editor nor switch the flag on.
    e.clickCell(0, kRowSP);
    e.clickCell(3, 0);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, e.cellRect(0, 4).center());
    EXPECT_FALSE(e.modified());
    EXPECT_FALSE(e.frm->grdUrna->editing());
}

struct Leaving {
    const char* what;
    bool edit;
    int answer;             // -1: no question expected, 0 No, 1 Yes
    const char* population; // what the save finds in the cell
    bool closes;
    const char* stored; // ESTADO.populacao of SP afterwards
};

// Button clicks cmdVoltar. Escape is pressed after Enter has handed back the typed text.
// EscapeWhileEditing presses Escape while the in-place editor still holds the text.
enum class Way { Button, Escape, EscapeWhileEditing };

TEST(EditorLeave, WithAndWithoutTheQuestion) {
    // "1.2.3" is not a number in pt-BR, so the Yes answer leads to a failed save: the form stays
    // open and the database keeps 44411238.
    const Leaving cases[] = {
        {"nothing edited", false, -1, "", true, "44411238"},
        {"edited, No", true, 0, "123", true, "44411238"},
        {"edited, Yes", true, 1, "123", true, "123"},
        {"edited, Yes, the save fails", true, 1, "1.2.3", false, "44411238"},
    };
    testsupport::LocaleGuard locale(testsupport::ptBR());
    // Each of the three ways is run with each of the four cases on a fresh screen, twelve runs in
    // all.
    for (const Way way : {Way::Button, Way::Escape, Way::EscapeWhileEditing}) {
        for (const Leaving& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(static_cast<int>(way));
            EditorScreen e("update ESTADO set populacao=44411238 where sigla='SP'");
            // The answer is queued before the leave, because the question box takes it the moment
            // it is shown. No answer is queued when no question is expected.
            if (c.answer >= 0) e.boxes.queueAnswer(c.answer == 1);
            if (c.edit) {
                e.frm->grdUrna->setCurrentCell(kRowSP, 2);
                e.type(QString::fromLatin1(c.population));
                // Typed text not yet handed back by Enter counts as well.
                if (way != Way::EscapeWhileEditing) e.key(Qt::Key_Return);
            }
            if (way == Way::Button)
                QTest::mouseClick(e.frm->cmdVoltar, Qt::LeftButton);
            else
                e.key(Qt::Key_Escape);
            std::vector<QString> texts;
            for (const auto& b : e.boxes.shown())
                texts.push_back(b.text);
            std::vector<QString> want;
            // The question, when asked, comes first. A failed save adds its own box after it,
            // naming the value, the column and the unit.
            if (c.answer >= 0) want.push_back(kQuestion);
            if (!c.closes)
                want.push_back(
                    "O valor \"1.2.3\" da coluna População de São Paulo não é um número. Nada foi salvo.");
            EXPECT_EQ(texts, want);
            for (const auto& b : e.boxes.shown())
                EXPECT_EQ(b.caption, "Veluma");
            EXPECT_EQ(e.frm->isVisible(), !c.closes);
            // printf with %.15g prints the stored real without a trailing ".0", so 44411238 and
            // 123 compare as plain digits.
            EXPECT_EQ(raw(e, "select printf('%.15g', populacao) from ESTADO where sigla='SP'"), c.stored);
            if (!c.closes) {
                // The edits are kept and the flag stays on: leaving asks again.
                EXPECT_TRUE(e.modified());
                EXPECT_EQ(e.shown(2, kRowSP), "1.2.3");
                // Clears the boxes recorded so far, so the next check counts only the question
                // asked by the second leave.
                e.boxes.clear();
                e.boxes.queueAnswer(false);
                QTest::mouseClick(e.frm->cmdVoltar, Qt::LeftButton);
                ASSERT_EQ(e.boxes.shown().size(), 1u);
                EXPECT_EQ(e.boxes.shown()[0].text, kQuestion);
                EXPECT_FALSE(e.frm->isVisible());
            }
        }
    }
}

TEST(EditorSave, TheButtonStoresTheGridAndSwitchesTheFlagOff) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen e;
    // The spaces around the number are accepted. The check queries populacao = 1234567, so what is
    // stored is the bare number.
    e.edit(2, kRowSP, QStringLiteral(" 1234567 "));
    e.edit(5, kRowSP, QStringLiteral("\"PT\""));
    e.edit(4, kRowPB, QStringLiteral("José \"da\" Silva"));
    ASSERT_TRUE(e.modified());
    QTest::mouseClick(e.frm->cmdSalvar, Qt::LeftButton);
    EXPECT_TRUE(e.boxes.shown().empty());
    EXPECT_FALSE(e.modified());
    // Each check reads a database value back as "1" or a name. The grid is not consulted for any
    // of them.
    EXPECT_EQ(raw(e, "select populacao = 1234567 from ESTADO where sigla='SP'"), "1");
    EXPECT_EQ(raw(e, "select codigo_partido = (select codigo from PARTIDO where sigla='PT') from POLITICO "
                     "where codigo_cargo=2 and codigo_estado=35"),
              "1");
    // The quotes typed around "da" are dropped in the stored name, while the grid keeps them as
    // typed.
    EXPECT_EQ(raw(e, "select nome from POLITICO where codigo_cargo=2 and codigo_estado=25"), "José da Silva");
    // The grid is not read again: the quotes stay as typed.
    EXPECT_EQ(e.shown(5, kRowSP), "\"PT\"");
    EXPECT_EQ(e.shown(4, kRowPB), "José \"da\" Silva");
    // Leaving now closes at once.
    QTest::mouseClick(e.frm->cmdVoltar, Qt::LeftButton);
    // After a successful save the flag is off, so leaving shows no question and the form closes at
    // once.
    EXPECT_TRUE(e.boxes.shown().empty());
    EXPECT_FALSE(e.frm->isVisible());
}

TEST(EditorSave, TheButtonSavesWhatIsStillBeingTyped) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen e;
    e.frm->grdUrna->setCurrentCell(kRowSP, 1);
    // The text stays in the open in-place editor, with no Enter. The save must take it as well.
    e.type(QStringLiteral("7,25"));
    QTest::mouseClick(e.frm->cmdSalvar, Qt::LeftButton);
    // The stored area uses a decimal point, while the grid keeps showing the comma as typed.
    EXPECT_EQ(raw(e, "select area from ESTADO where sigla='SP'"), "7.25");
    EXPECT_EQ(e.shown(1, kRowSP), "7,25");
}

TEST(EditorSave, NoEditsChangeNothingInTheDatabase) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen e("update POLITICO set codigo_partido=44 where codigo_cargo=3 and codigo_cidade=50308");
    // The snapshot covers the whole database and is taken after the preparing update, so only the
    // save could make it differ.
    const std::string before = snapshot(e.copy.path());
    e.frm->grdUrna->setCurrentCell(kRowSP, 7);
    // Opens the editor on the capital's party cell and closes it with Enter unchanged. The flag is
    // on, yet the save must write nothing and then switch the flag off.
    e.key(Qt::Key_F2);
    e.key(Qt::Key_Return);
    QTest::mouseClick(e.frm->cmdSalvar, Qt::LeftButton);
    EXPECT_TRUE(e.boxes.shown().empty());
    EXPECT_FALSE(e.modified());
    EXPECT_EQ(snapshot(e.copy.path()), before);
}

TEST(EditorSave, AFailedSaveShowsWhyStoresNothingAndKeepsTheFlag) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen e;
    const std::string before = snapshot(e.copy.path());
    // Row 1's edit is valid. The empty PIB in row 14 makes the whole save fail, so even the valid
    // edit must not be stored.
    e.edit(2, 1, QStringLiteral("5"));
    e.edit(3, 14, QStringLiteral("")); // row 14: an empty PIB
    QTest::mouseClick(e.frm->cmdSalvar, Qt::LeftButton);
    ASSERT_EQ(e.boxes.shown().size(), 1u);
    EXPECT_EQ(e.boxes.shown()[0].caption, "Veluma");
    EXPECT_EQ(e.boxes.shown()[0].text, "O valor \"\" da coluna PIB (mil) de Rio Grande do Norte não é um "
                                       "número com o separador decimal \",\". "
                                       "Nada foi salvo.");
    // A failed save keeps the flag on and the form open, so the edits can be corrected and saved
    // again.
    EXPECT_TRUE(e.modified());
    EXPECT_EQ(snapshot(e.copy.path()), before);
    EXPECT_TRUE(e.frm->isVisible());
}

TEST(EditorSave, CharactersTheDatabaseCannotKeepAreRefusedAndNothingIsStored) {
    const struct {
        int column;
        const char* typed;
        const char* message;
    } cases[] = {
        {4, "Łukasz",
         "O texto \"Łukasz\" da coluna Governador de São Paulo tem o caractere \"Ł\", que o banco de dados "
         "não "
         "guarda. Nada foi salvo."},
        {6, "Café €",
         "O texto \"Café €\" da coluna Prefeito Capital de São Paulo tem o caractere \"€\", que o banco de "
         "dados "
         "não guarda. Nada foi salvo."},
    };
    testsupport::LocaleGuard locale(testsupport::ptBR());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EditorScreen e;
        const std::string before = snapshot(e.copy.path());
        // Each case types into São Paulo's row on a fresh screen. The message quotes the whole
        // text and the first character that is refused.
        e.edit(c.column, kRowSP, QString::fromUtf8(c.typed));
        QTest::mouseClick(e.frm->cmdSalvar, Qt::LeftButton);
        ASSERT_EQ(e.boxes.shown().size(), 1u);
        EXPECT_EQ(e.boxes.shown()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(snapshot(e.copy.path()), before);
        EXPECT_TRUE(e.modified());
        // The refused text stays in the grid cell exactly as typed.
        EXPECT_EQ(e.frm->grdUrna->item(kRowSP, c.column)->text(), QString::fromUtf8(c.typed));
    }
}

TEST(EditorSave, AnotherProgramWritingTheFileMakesTheSaveFailCleanly) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen e;
    e.edit(2, kRowSP, QStringLiteral("9"));
    const std::string before = snapshot(e.copy.path());
    {
        // A second connection takes the write lock with "begin immediate" while the save runs. The
        // inner scope closes that connection before the second save.
        testsupport::RawSql other(e.copy.path());
        other.exec("begin immediate");
        QTest::mouseClick(e.frm->cmdSalvar, Qt::LeftButton);
        other.exec("rollback");
    }
    ASSERT_EQ(e.boxes.shown().size(), 1u);
    // The box carries the database's own lock error text inside it.
    EXPECT_NE(e.boxes.shown()[0].text.indexOf("database is locked"), -1);
    EXPECT_TRUE(e.modified());
    EXPECT_EQ(snapshot(e.copy.path()), before);
    // Once the other program is done, the same edits save.
    QTest::mouseClick(e.frm->cmdSalvar, Qt::LeftButton);
    EXPECT_EQ(raw(e, "select printf('%.15g', populacao) from ESTADO where sigla='SP'"), "9");
}

TEST(EditorLoad, AFailureShowsTheErrorAndTheRowsReadSoFar) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    // With Rondônia's PIB set to NULL, loading stops at that unit. It shows the conversion error,
    // and the grid keeps only the rows read up to that point.
    EditorScreen e("update ESTADO set pib=NULL where sigla='RO'");
    ASSERT_EQ(e.boxes.shown().size(), 1u);
    EXPECT_EQ(e.boxes.shown()[0].text, "'' is not a valid floating point value");
    // The header row, three units, and the row being read when the error came.
    EXPECT_EQ(e.frm->grdUrna->rowCount(), 5);
    EXPECT_EQ(e.frm->cell(8, 3), "AC");
    EXPECT_EQ(e.shown(0, 4), " Rondônia");
    // Rondônia's row has its name but an empty PIB.
    EXPECT_EQ(e.shown(3, 4), "");
    EXPECT_TRUE(e.frm->isVisible());
}

// Counts every start of a row tag whose class begins with "Linha". Each search resumes one byte
// after the previous hit, and a document without such rows gives 0.
int rowsIn(const std::string& doc) {
    int n = 0;
    for (std::size_t at = doc.find("<tr class=\"Linha"); at != std::string::npos;
         at = doc.find("<tr class=\"Linha", at + 1))
        ++n;
    return n;
}

TEST(EditorReport, ListsTheGridAsItStandsAndOpensTheFile) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen e("update ESTADO set nome='São <Paulo>' where sigla='SP'");
    // This edit is not saved. The report must list it, because it prints the grid as it stands and
    // not the database.
    e.edit(2, kRowSP, QStringLiteral("1,5"));
    const std::string before = snapshot(e.copy.path());
    QTest::mouseClick(e.frm->cmdImprimir, Qt::LeftButton);
    const QString path = e.temp.filePath("Dados_Veluma.html");
    // The shell fixture records the URLs it was asked to open. Exactly one must be recorded,
    // pointing at the written file.
    ASSERT_EQ(e.shell.urls().size(), 1);
    EXPECT_EQ(e.shell.urls()[0], QUrl::fromLocalFile(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string doc = f.readAll().toStdString();
    const std::string date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    // The title carries today's date in dd/MM/yyyy, with two spaces before "data:".
    EXPECT_NE(doc.find("<span class=\"tit2\">VELUMA -  data:" + date + "</span>"), std::string::npos);
    EXPECT_NE(doc.find("<td class=\"tit1\"> Popula\xe7\xe3o</td><td class=\"tit1\"> PIB (mil)</td>"),
              std::string::npos);
    // The < and > in the unit's name must be escaped as HTML entities.
    EXPECT_NE(doc.find("<td class=\"dados1\"> S\xe3o &lt;Paulo&gt;</td><td class=\"dados3\">"),
              std::string::npos);
    EXPECT_NE(doc.find("</td><td class=\"dados3\">1,5</td>"), std::string::npos);
    // One data row for each of the 27 units. The header row uses a different class and is not
    // counted.
    EXPECT_EQ(rowsIn(doc), 27);
    // The hidden key columns are not listed: no cell holds their header or a sigla.
    EXPECT_EQ(doc.find(">UF<"), std::string::npos);
    EXPECT_EQ(doc.find(">SP<"), std::string::npos);
    // The file ends right after the last row's closing tag.
    EXPECT_EQ(doc.substr(doc.size() - 5), "</tr>");
    // The report changes neither the database nor the flag.
    EXPECT_TRUE(e.modified());
    EXPECT_EQ(snapshot(e.copy.path()), before);
    // A null override cursor means any busy cursor set during printing was taken down again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(e.boxes.shown().empty());
}

TEST(EditorReport, AFolderThatCannotTakeTheFileGivesTheMessage) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen other;
    // Points the temporary folder at a subfolder that does not exist, then builds a second form
    // over the same database and folders.
    other.folders.temp.path = other.temp.path().toStdString() + "/missing/";
    TfrmEditar frm(*other.db, other.folders);
    QTest::mouseClick(frm.cmdImprimir, Qt::LeftButton);
    ASSERT_EQ(other.boxes.shown().size(), 1u);
    EXPECT_EQ(other.boxes.shown()[0].text, "Não foi possível imprimir em arquivo em html.");
    EXPECT_EQ(other.boxes.shown()[0].caption, "Veluma");
    EXPECT_TRUE(other.shell.urls().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// On a computer with the shared /tmp and no runtime folder, the list goes to the
// user's own folder in it, made for the user alone.
TEST(EditorReport, WithTheSharedTemporaryFolderTheListGoesToTheUsersOwnFolder) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    EditorScreen other; // its own folders lie outside the shared one
    testsupport::SharedTemp tmp;
    // tempFolder is read after SharedTemp has set up the shared folder, so it resolves into that
    // folder.
    other.folders.temp = platform::folders::tempFolder();
    TfrmEditar frm(*other.db, other.folders);
    QTest::mouseClick(frm.cmdImprimir, Qt::LeftButton);
    const QString path = tmp.ownFolder() + QStringLiteral("/Dados_Veluma.html");
    EXPECT_EQ(other.shell.urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_TRUE(QFileInfo(path).isFile());
    // Only owner and current-user bits: the folder is closed to group and others.
    EXPECT_EQ(QFileInfo(tmp.ownFolder()).permissions(), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner | QFile::ReadUser |
                                                            QFile::WriteUser | QFile::ExeUser);
    // Hidden entries are included in the listing. The user's folder must be the only thing left in
    // the shared folder.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QFileInfo(tmp.ownFolder()).fileName()});
    EXPECT_TRUE(other.boxes.shown().empty());
}

// A folder under the user's folder's name that others may write to is not used:
// the message says so and nothing is written or opened.
TEST(EditorReport, AnOwnFolderOpenToOthersGivesTheMessageAndWritesNothing) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    testsupport::SharedTemp tmp;
    ASSERT_TRUE(QDir().mkdir(tmp.ownFolder()));
    // QFile::Permissions(0x7777) sets every read, write and execute flag for owner, user, group
    // and others.
    ASSERT_TRUE(QFile::setPermissions(tmp.ownFolder(), QFile::Permissions(0x7777)));
    EditorScreen other;
    other.folders.temp = platform::folders::tempFolder();
    TfrmEditar frm(*other.db, other.folders);
    QTest::mouseClick(frm.cmdImprimir, Qt::LeftButton);
    ASSERT_EQ(other.boxes.shown().size(), 1u);
    EXPECT_EQ(other.boxes.shown()[0].text, QStringLiteral("Não foi possível imprimir em arquivo em html.\n"
                                                          "A pasta temporária \"") +
                                               tmp.ownFolder() +
                                               QStringLiteral("\" não pôde ser usada: outros usuários têm "
                                                              "acesso a ela."));
    EXPECT_EQ(other.boxes.shown()[0].caption, "Veluma");
    EXPECT_TRUE(other.shell.urls().empty());
    // The file was not written into the refused folder.
    EXPECT_TRUE(QDir(tmp.ownFolder()).isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
