// The vote-list screen through its real widgets: layout, pick lists, the edit
// panel, the keyboard table, the enabled states, new, open, save and close.
#include <QBuffer>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

#include "platform/widgets/ImageBox.h"
#include "storage/Text.h"
#include "tests/votes/UrnaFixture.h"
#include "votes/ListFile.h"

using urnatest::fileBytes;
using urnatest::putBytes;
using urnatest::Screen;

namespace {

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

QStringList items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// A record written out field by field.
std::string record(const std::string& year, const std::string& office, const std::string& won,
                   const std::string& name, const std::string& party, const std::string& text) {
    auto pad = [](const std::string& s, std::size_t w) { return s + blanks(w - s.size()); };
    return pad(year, 4) + pad(office, 30) + pad(won, 1) + pad(name, 80) + pad(party, 60) + pad(text, 500);
}

// A list file of `n` entries "Nome 0", "Nome 1", ...
std::string numberedList(int n) {
    std::string bytes;
    for (int i = 0; i < n; ++i)
        bytes += record("2000", "Vereador", "S", "Nome " + std::to_string(i), "", "");
    return bytes;
}

// Opens a list file of `n` numbered entries, written as `name` in the screen's folder.
void openNumbered(Screen& s, int n, const char* name = "lista.txt") {
    putBytes(s.path(name), QByteArray::fromStdString(numberedList(n)));
    s.dialogs.queue(s.path(name));
    s.click(s.frm->cmdAbrir);
}

// What the screen shows of its list: every row, the list's name, both file names,
// the current row and the commands' states.
struct ListState {
    std::vector<std::vector<std::string>> rows;
    QString label, current, opened;
    int row = 0;
    bool grid = false, seta = false, novaLinha = false, salvar = false, imprimir = false;
    bool operator==(const ListState&) const = default;
};

std::ostream& operator<<(std::ostream& o, const ListState& st) {
    o << st.rows.size() << " rows:";
    for (const auto& r : st.rows)
        o << " [" << r[0] << "|" << r[1] << "|" << r[2] << "|" << r[3] << "|" << r[4] << "]";
    return o << " label " << st.label.toStdString() << ", current " << st.current.toStdString() << ", opened "
             << st.opened.toStdString() << ", row " << st.row << ", grid/seta/linha/salvar/"
             << "imprimir " << st.grid << st.seta << st.novaLinha << st.salvar << st.imprimir;
}

ListState stateOf(const Screen& s) {
    const TfrmUrna& f = *s.frm;
    ListState st;
    for (int r = 0; r < f.grdUrna->rowCount(); ++r)
        st.rows.push_back(f.grdUrna->rowTexts(r));
    st.label = f.lblNomeArquivo->text();
    st.current = f.currentListFile();
    st.opened = f.openedListFile();
    st.row = f.grdUrna->row();
    st.grid = f.grdUrna->isEnabled();
    st.seta = f.imgSeta->isEnabled();
    st.novaLinha = f.cmdNovaLinha->isEnabled();
    st.salvar = f.cmdSalvar->isEnabled();
    st.imprimir = f.cmdImprimir->isEnabled();
    return st;
}

// A list opened from "lista.txt" (two entries) with a third entry not yet saved,
// the second row marked.
void listWithUnsavedWork(Screen& s) {
    openNumbered(s, 2);
    s.addEntry("2010", "Gov", "S", QStringLiteral("Ana"), "", QString());
    s.frm->grdUrna->setRow(2);
    s.frm->grdUrna->setFocus();
    ASSERT_TRUE(s.frm->cmdSalvar->isEnabled());
    s.boxes.clear();
}

// Ctrl+O on `path`, the save question answered No: the boxes shown after the question.
std::vector<QString> openRefused(Screen& s, const QString& path) {
    s.boxes.clear();
    s.boxes.queueAnswer(false);
    s.dialogs.queue(path);
    s.key(Qt::Key_O, Qt::ControlModifier);
    std::vector<QString> texts;
    for (const auto& b : s.boxes.shown())
        texts.push_back(b.caption + QStringLiteral(": ") + b.text);
    EXPECT_FALSE(texts.empty());
    if (!texts.empty()) texts.erase(texts.begin()); // the save question
    return texts;
}

TEST(UrnaLayout, ControlsStandWhereTheFormPutsThem) {
    Screen s;
    TfrmUrna& f = *s.frm;
    EXPECT_EQ(f.size(), QSize(641, 525));
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(f.pos(), QPoint((screen.width() - 641) / 2, (screen.height() - 525) / 2));
    const struct {
        QWidget* w;
        const char* name;
        QRect geometry;
    } controls[] = {
        {f.Panel1, "Panel1", {0, 0, 641, 529}},
        {f.Image3, "Image3", {0, 0, 650, 529}},
        {f.imgSeta, "imgSeta", {45, 56 + 0, 25, 21}},
        {f.grdUrna, "grdUrna", {72, 40, 545, 449}},
        {f.pnlMenu2, "pnlMenu2", {4, 50, 40, 215}},
        {f.spdSomar, "spdSomar", {5, 3, 31, 31}},
        {f.cmdAbrir, "cmdAbrir", {5, 38, 31, 31}},
        {f.cmdSalvar, "cmdSalvar", {5, 73, 31, 31}},
        {f.cmdImprimir, "cmdImprimir", {5, 107, 31, 31}},
        {f.cmdNovaLinha, "cmdNovaLinha", {10, 142, 25, 25}},
        {f.cmdVoltar, "cmdVoltar", {5, 174, 31, 31}},
        {f.pnlEdicao, "pnlEdicao", {24, 104, 609, 177}},
        {f.Image2, "Image2", {0, 0, 612, 180}},
        {f.GroupBox1, "GroupBox1", {96, 8, 121, 37}},
        {f.optSim, "optSim", {8, 16, 49, 17}},
        {f.optNao, "optNao", {64, 16, 49, 17}},
        {f.txtTexto, "txtTexto", {16, 96, 569, 73}},
        {f.cmbPartido, "cmbPartido", {224, 67, 361, 22}},
        {f.cmdCancelarEdicao, "cmdCancelarEdicao", {528, 8, 25, 25}},
        {f.cmdAtualizar, "cmdAtualizar", {560, 8, 25, 25}},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.w->objectName(), QString::fromLatin1(c.name));
        if (c.w != f.imgSeta) {
            EXPECT_EQ(c.w->geometry(), c.geometry);
        }
    }
    EXPECT_EQ(f.imgSeta->x(), 45);
    EXPECT_EQ(f.cmbAno->geometry().topLeft(), QPoint(16, 16));
    EXPECT_EQ(f.cmbAno->width(), 73);
    EXPECT_EQ(f.txtNome->geometry().topLeft(), QPoint(224, 16));
    EXPECT_EQ(f.txtNome->width(), 249);
    EXPECT_EQ(f.txtNome->maxLength(), 40);
    EXPECT_EQ(f.cmbCargo->geometry().topLeft(), QPoint(96, 68));
    EXPECT_EQ(f.cmbCargo->width(), 121);
    EXPECT_EQ(f.Label4->text(),
              QStringLiteral("Esqueceu em  quem votou ? Registre aqui e não esqueça mais ..."));
    EXPECT_EQ(f.Label4->pos(), QPoint(64, 4));
    EXPECT_EQ(f.lblNomeArquivo->pos(), QPoint(80, 28));
    EXPECT_EQ(f.GroupBox1->title(), QStringLiteral("Venceu"));
    EXPECT_EQ(f.optNao->text(), QStringLiteral("Não"));
    EXPECT_EQ(f.cmdCancelarEdicao->text(), QStringLiteral(" X"));
    const std::pair<QWidget*, const char*> hints[] = {
        {f.pnlMenu2, "Clique em uma das opções ou mova o mouse para fora"},
        {f.spdSomar, "Nova Lista"},
        {f.cmdAbrir, "Abrir uma Lista préviamente salva"},
        {f.cmdSalvar, "Salvar a Lista atual"},
        {f.cmdImprimir, "Imprimir a Lista atual"},
        {f.cmdNovaLinha, "Nova Linha"},
        {f.cmdVoltar, "Fechar esta tela"},
        {f.cmdCancelarEdicao, "Cancelar"},
        {f.cmdAtualizar, "Inclui ou atualiza os dados no grid."},
    };
    for (const auto& [w, hint] : hints)
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(hint)) << hint;
    const char* headings[] = {"Ano", "Cargo", "Venceu", "Nome", "Partido", "Texto"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(s.cell(c, 0), headings[c]);
    const int widths[] = {37, 105, 42, 182, 47, 99};
    for (int c = 0, x = 0; c < 6; x += widths[c] + 1, ++c)
        EXPECT_EQ(f.grdUrna->cellRect(c, 1), QRect(x, 19, widths[c], 18)) << c;
}

TEST(UrnaLayout, CellsAreDrawnInTheRowColours) {
    Screen s;
    s.frm->grdUrna->setRowCount(4);
    s.frm->grdUrna->setCell(3, 1, "Ana");
    const QImage shot = s.frm->grdUrna->viewport()->grab().toImage();
    const struct {
        int row;
        QRgb background;
    } rows[] = {{0, qRgb(128, 128, 128)},
                {1, qRgb(165, 165, 245)},
                {2, qRgb(255, 255, 255)},
                {3, qRgb(165, 165, 245)}};
    for (const auto& r : rows) {
        const QRect cell = s.frm->grdUrna->cellRect(5, r.row);
        EXPECT_EQ(shot.pixel(cell.right() - 1, cell.bottom() - 1) | 0xFF000000u, r.background) << r.row;
    }
    // The gap between cells shows the grid's black.
    EXPECT_EQ(shot.pixel(37, 25) | 0xFF000000u, qRgb(0, 0, 0));
    // Header text in yellow, entry text in black, drawn from the cell's top-left corner.
    auto holds = [&](QRect area, auto near) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (near(QColor(shot.pixel(x, y)))) return true;
        return false;
    };
    auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 90; };
    auto black = [](QColor c) { return c.red() < 70 && c.green() < 70 && c.blue() < 70; };
    EXPECT_TRUE(holds(QRect(s.frm->grdUrna->cellRect(0, 0).topLeft(), QSize(8, 12)), yellow));
    EXPECT_TRUE(holds(QRect(s.frm->grdUrna->cellRect(3, 1).topLeft(), QSize(8, 12)), black));
    EXPECT_FALSE(holds(s.frm->grdUrna->cellRect(4, 1), black)); // an empty cell
}

TEST(UrnaPickLists, OfficesAndPartiesComeFromTheDatabaseDecoded) {
    Screen s;
    EXPECT_EQ(items(s.frm->cmbCargo),
              (QStringList{"Presidente", "Governador", "Prefeito", "Deputado Estadual"}));
    EXPECT_EQ(items(s.frm->cmbPartido), (QStringList{"PT - Partido dos Trabalhadores",
                                                     "MISSÃO - Partido Missão", "UNIÃO - União Brasil"}));
    for (QComboBox* c : {s.frm->cmbAno, s.frm->cmbCargo, s.frm->cmbPartido})
        EXPECT_EQ(c->currentIndex(), -1);
}

// Names from a database someone sent: markup stays text, and a label longer than a
// list file's field is cut to it with "…" (office 30, party 60 characters).
TEST(UrnaPickLists, LabelsAreCutToTheirFieldsAndShownAsText) {
    Screen s(urnatest::kLists +
             "update CARGO set nome=printf('%.*c', 200, 'C') where codigo=1;"
             "update PARTIDO set nome='<img src=x> ' || printf('%.*c', 200, 'P') where codigo=13;");
    const QStringList offices = items(s.frm->cmbCargo);
    ASSERT_FALSE(offices.isEmpty());
    EXPECT_EQ(offices[0], QString(29, u'C') + QChar(0x2026));
    const QStringList parties = items(s.frm->cmbPartido);
    ASSERT_FALSE(parties.isEmpty());
    EXPECT_EQ(parties[0], QStringLiteral("PT - <img src=x> ") + QString(42, u'P') + QChar(0x2026));
}

// The lists are read when the screen is created, at the program's start; the
// screen's controls come later, at its first showing, with those lists.
TEST(UrnaPickLists, TheListsShownAreThoseReadAtTheCreation) {
    Screen s(urnatest::kLists, true, false);
    s.db.exec("delete from CARGO; delete from PARTIDO;");
    s.show();
    EXPECT_EQ(items(s.frm->cmbCargo),
              (QStringList{"Presidente", "Governador", "Prefeito", "Deputado Estadual"}));
    EXPECT_EQ(s.frm->cmbPartido->count(), 3);
}

TEST(UrnaPickLists, YearsWithAndWithoutTheDatabase) {
    const int year = QDate::currentDate().year();
    QStringList past;
    for (int y = year; y >= 1982; --y)
        past << QString::number(y);
    {
        Screen s;
        const QStringList future = {QString::number(year + 1), QString::number(year + 2),
                                    QString::number(year + 3), QString::number(year + 4)};
        EXPECT_EQ(items(s.frm->cmbAno), past + future);
    }
    Screen s({}, false);
    EXPECT_EQ(items(s.frm->cmbAno), past);
    EXPECT_EQ(s.frm->cmbCargo->count(), 0);
    EXPECT_EQ(s.frm->cmbPartido->count(), 0);
    // Entries can still be made, with empty office and party.
    s.key(Qt::Key_Return);
    s.choose(s.frm->cmbAno, QStringLiteral("1990"));
    s.click(s.frm->cmdAtualizar);
    EXPECT_EQ(s.cell(0, 1), "1990");
    EXPECT_EQ(s.cell(1, 1), "");
}

TEST(UrnaPickLists, AFailingQueryIsShownAndTheScreenStillWorks) {
    Screen s("drop table CARGO;");
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_TRUE(s.boxes.shown()[0].text.contains(QStringLiteral("CARGO")))
        << s.boxes.shown()[0].text.toStdString();
    EXPECT_EQ(s.boxes.shown()[0].caption, QStringLiteral("Veluma"));
    EXPECT_EQ(s.frm->cmbCargo->count(), 0);
    EXPECT_GT(s.frm->cmbAno->count(), 0);
    s.key(Qt::Key_Return);
    EXPECT_TRUE(s.frm->pnlEdicao->isVisible());
}

// The enabled states the table of the screen gives after each step.
struct States {
    bool grid, seta, novaLinha, menu, salvar, imprimir, atualizar, edicao;
};

States statesOf(const TfrmUrna& f) {
    return {f.grdUrna->isEnabled(),
            f.imgSeta->isEnabled(),
            f.cmdNovaLinha->isEnabledTo(f.pnlMenu2),
            f.pnlMenu2->isEnabled(),
            f.cmdSalvar->isEnabledTo(f.pnlMenu2),
            f.cmdImprimir->isEnabledTo(f.pnlMenu2),
            f.cmdAtualizar->isEnabled(),
            f.pnlEdicao->isVisible()};
}

void expectStates(const TfrmUrna& f, States want, const char* step) {
    const States got = statesOf(f);
    SCOPED_TRACE(step);
    EXPECT_EQ(got.grid, want.grid) << "grdUrna";
    EXPECT_EQ(got.seta, want.seta) << "imgSeta";
    EXPECT_EQ(got.novaLinha, want.novaLinha) << "cmdNovaLinha";
    EXPECT_EQ(got.menu, want.menu) << "pnlMenu2";
    EXPECT_EQ(got.salvar, want.salvar) << "cmdSalvar";
    EXPECT_EQ(got.imprimir, want.imprimir) << "cmdImprimir";
    if (want.edicao) {
        EXPECT_EQ(got.atualizar, want.atualizar) << "cmdAtualizar";
    }
    EXPECT_EQ(got.edicao, want.edicao) << "pnlEdicao";
}

TEST(UrnaStates, EachStepLeavesTheStatesOfItsTable) {
    Screen s;
    TfrmUrna& f = *s.frm;
    expectStates(f, {false, false, false, true, false, false, false, false}, "program start");
    s.key(Qt::Key_Return); // opens the panel even before any list exists
    expectStates(f, {false, false, false, false, false, false, false, true}, "opening the edit panel");
    EXPECT_EQ(QApplication::focusWidget(), f.cmbAno);
    s.choose(f.cmbAno, QStringLiteral("2006"));
    expectStates(f, {false, false, false, false, false, false, true, true}, "a change in a field");
    s.click(f.cmdAtualizar);
    expectStates(f, {true, false, true, true, true, true, false, false}, "update");
    EXPECT_EQ(QApplication::focusWidget(), f.grdUrna);
    s.key(Qt::Key_Return);
    s.click(f.cmdCancelarEdicao);
    expectStates(f, {true, false, true, true, true, true, false, false}, "cancel editing");

    s.boxes.queueAnswer(false); // the save question of the new list: No
    s.dialogs.queue(s.path("nova"));
    s.click(f.spdSomar);
    expectStates(f, {true, true, true, true, false, false, false, false}, "new list");

    putBytes(s.path("velha.txt"), QByteArray::fromStdString(record("2002", "Senador", "N", "Rui", "", "")));
    s.dialogs.queue(s.path("velha.txt"));
    s.click(f.cmdAbrir);
    expectStates(f, {true, true, true, true, false, true, false, false}, "open list, file read");

    s.frm->cmdImprimir->setEnabled(false);
    s.click(f.cmdAbrir); // no answer queued: the dialog is cancelled
    expectStates(f, {true, true, true, true, false, true, false, false}, "open list, dialog cancelled");

    s.key(Qt::Key_Return);
    QTest::keyClicks(f.txtNome, QStringLiteral("x"));
    s.click(f.cmdAtualizar);
    s.click(f.cmdSalvar);
    expectStates(f, {true, true, true, true, false, true, false, false}, "save list, written");
}

TEST(UrnaEntries, NewListEntriesUpdateSaveAndReopenGiveTheSameRows) {
    Screen s;
    TfrmUrna& f = *s.frm;
    s.dialogs.queue(s.path("eleicoes"));
    s.click(f.spdSomar);
    EXPECT_EQ(f.lblNomeArquivo->text(), QStringLiteral("Nome Lista: ") + s.path("eleicoes.txt"));
    EXPECT_EQ(s.dialogs.requests().back().filter, QStringLiteral("Lista de Candidatos -Urna (*.txt)"));
    EXPECT_EQ(s.dialogs.requests().back().folder, QDir::homePath());

    s.addEntry("2006", "Gov", "S", QStringLiteral("Ana"), "UNI", QString());
    s.addEntry("2018", "Pref", "N", QStringLiteral("João Açaí"), "MIS",
               QStringLiteral("Prometeu praças\nE ônibus"));
    s.addEntry("1990", "Pres", "", QStringLiteral("Zé"), "PT", QString());
    EXPECT_EQ(f.grdUrna->rowCount(), 5); // the first, empty row and three entries
    s.click(f.cmdSalvar);
    EXPECT_TRUE(s.boxes.shown().empty());

    // Row 1 stayed empty and is skipped; accents are single Windows-1252 bytes.
    const std::string want = record("2006", "Governador", "S", "Ana", "UNI\xC3O - Uni\xE3o Brasil", "") +
                             record("2018", "Prefeito", "N",
                                    "Jo\xE3o A\xE7"
                                    "a\xED",
                                    "MISS\xC3O - Partido Miss\xE3o",
                                    "Prometeu pra\xE7"
                                    "as\r\nE \xF4nibus") +
                             record("1990", "Presidente", " ", "Z\xE9", "PT - Partido dos Trabalhadores", "");
    EXPECT_EQ(fileBytes(s.path("eleicoes.txt")).toStdString(), want);

    s.click(f.cmdVoltar);
    EXPECT_FALSE(f.isVisible());
    s.show();
    EXPECT_EQ(f.grdUrna->rowCount(), 2);
    s.dialogs.queue(s.path("eleicoes.txt"));
    s.click(f.cmdAbrir);
    EXPECT_EQ(f.lblNomeArquivo->text(), QStringLiteral("Nome da Lista: ") + s.path("eleicoes.txt"));
    EXPECT_EQ(s.dialogs.requests().back().filter, QStringLiteral("Lista de Políticos (*.txt)"));
    ASSERT_EQ(f.grdUrna->rowCount(), 5); // three entries and an empty row
    const std::vector<std::vector<std::string>> rows = {
        {"2006", "Governador", "S", "Ana", "UNI\xC3O - Uni\xE3o Brasil", ""},
        {"2018", "Prefeito", "N",
         "Jo\xE3o A\xE7"
         "a\xED",
         "MISS\xC3O - Partido Miss\xE3o",
         "Prometeu pra\xE7"
         "as\r\nE \xF4nibus"},
        {"1990", "Presidente", "", "Z\xE9", "PT - Partido dos Trabalhadores", ""},
        {"", "", "", "", "", ""},
    };
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(f.grdUrna->rowTexts(r + 1), rows[r]) << r + 1;

    // The second entry loads back into the panel as it was typed.
    f.grdUrna->setFocus();
    s.key(Qt::Key_Down);
    s.key(Qt::Key_Return);
    EXPECT_EQ(f.cmbAno->currentText(), QStringLiteral("2018"));
    EXPECT_EQ(f.cmbCargo->currentText(), QStringLiteral("Prefeito"));
    EXPECT_TRUE(f.optNao->isChecked());
    EXPECT_EQ(f.txtNome->text(), QStringLiteral("João Açaí"));
    EXPECT_EQ(f.cmbPartido->currentText(), QStringLiteral("MISSÃO - Partido Missão"));
    EXPECT_EQ(f.txtTexto->toPlainText(), QStringLiteral("Prometeu praças\nE ônibus"));
}

TEST(UrnaEntries, RowLoadingTakesOnlyExactItemsAndKnownLetters) {
    Screen s;
    TfrmUrna& f = *s.frm;
    StringGrid& g = *f.grdUrna;
    s.dialogs.queue(s.path("lista"));
    s.click(f.spdSomar);
    ASSERT_TRUE(f.list().addRow());
    const std::vector<std::string> row = {
        "1970", "governador", "X", "  Rui  ", "PT - Partido dos Trabalhadores ", "\r\n oi \r\n"};
    for (int c = 0; c < votes::listfile::kColumns; ++c)
        f.list().setField(2, c, row[std::size_t(c)]);
    f.showList();
    g.setFocus();
    s.key(Qt::Key_Down);
    EXPECT_EQ(g.row(), 2);
    s.key(Qt::Key_Return);
    EXPECT_EQ(f.cmbAno->currentIndex(), -1);     // not in the list
    EXPECT_EQ(f.cmbCargo->currentIndex(), -1);   // case counts
    EXPECT_EQ(f.cmbPartido->currentIndex(), -1); // the trailing blank counts
    EXPECT_FALSE(f.optSim->isChecked());
    EXPECT_FALSE(f.optNao->isChecked());
    EXPECT_EQ(f.txtNome->text(), QStringLiteral("Rui"));
    EXPECT_EQ(f.txtTexto->toPlainText(), QStringLiteral("oi"));
    // An update without a radio button keeps the old letter; lists without a choice give empty texts.
    QTest::keyClicks(f.txtNome, QStringLiteral("!"));
    f.txtTexto->setPlainText(QString(600, u'y')); // pasted
    s.click(f.cmdAtualizar);
    EXPECT_EQ(g.rowTexts(2), (std::vector<std::string>{"", "", "X", "Rui!", "", std::string(500, 'y')}));
}

TEST(UrnaEntries, TheTextBoxTakesNoMoreThan500StoredCharacters) {
    Screen s;
    TfrmUrna& f = *s.frm;
    s.key(Qt::Key_Return);
    f.txtTexto->setFocus();
    urnatest::typeInto(f.txtTexto, QString(497, u'a'));
    QTest::keyClick(f.txtTexto, Qt::Key_Return); // a line break takes two: 499
    urnatest::typeInto(f.txtTexto, QStringLiteral("bcd"));
    EXPECT_EQ(f.txtTexto->toPlainText(), QString(497, u'a') + QStringLiteral("\nb"));
    EXPECT_EQ(f.txtTexto->textCursor().position(), 499); // the cursor stays after the last accepted letter
    QTest::keyClick(f.txtTexto, Qt::Key_Return);         // would make 502
    EXPECT_EQ(f.txtTexto->toPlainText(), QString(497, u'a') + QStringLiteral("\nb"));
    s.click(f.cmdAtualizar);
    EXPECT_EQ(s.cell(5, 1), std::string(497, 'a').append("\r\nb"));
}

TEST(UrnaEntries, APasteOf600CharactersKeepsItsFirst500) {
    Screen s;
    TfrmUrna& f = *s.frm;
    s.key(Qt::Key_Return);
    f.txtTexto->setFocus();
    ASSERT_TRUE(f.txtTexto->hasFocus());
    urnatest::typeInto(f.txtTexto, QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(QString(300, u'p') + QString(300, u'q'));
    QTest::keyClick(f.txtTexto, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtTexto->toPlainText(), QStringLiteral("ab") + QString(300, u'p') + QString(198, u'q'));
    s.click(f.cmdAtualizar);
    EXPECT_EQ(s.cell(5, 1), "ab" + std::string(300, 'p') + std::string(198, 'q'));
}

// Alt+N in a field of the panel starts the next entry; the key itself types nothing.
TEST(UrnaEntries, AltNInAFieldLeavesTheNewEntryEmpty) {
    Screen s;
    TfrmUrna& f = *s.frm;
    s.dialogs.queue(s.path("lista"));
    s.click(f.spdSomar);
    for (QWidget* field : std::initializer_list<QWidget*>{f.txtNome, f.cmbPartido, f.txtTexto}) {
        SCOPED_TRACE(field->objectName().toStdString());
        s.click(f.cmdNovaLinha);
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        const int before = f.grdUrna->rowCount();
        QTest::keyClick(field, Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(f.grdUrna->rowCount(), before + 1);
        EXPECT_TRUE(f.txtNome->text().isEmpty());
        EXPECT_EQ(f.cmbPartido->currentIndex(), -1);
        EXPECT_TRUE(f.txtTexto->toPlainText().isEmpty());
        s.click(f.cmdCancelarEdicao);
    }
}

TEST(UrnaEntries, TheGridShowsAScrollBarWhenItsRowsDoNotFit) {
    for (int n : {20, 48, 74}) {
        SCOPED_TRACE(n);
        Screen s;
        openNumbered(s, n);
        // 449 pixels hold the header and 22 rows of 19.
        QCoreApplication::processEvents(); // the scroll area shows its bar from a queued call
        QScrollBar* bar = s.frm->grdUrna->verticalScrollBar();
        EXPECT_EQ(bar->isVisible(), n >= 22);
        if (!bar->isVisible()) continue;
        // Seen, not only there: light pixels on the black grid and the navy screen.
        const QImage shot = s.frm->grab().toImage();
        const QRect at(bar->mapTo(s.frm.get(), QPoint(0, 0)), bar->size());
        int light = 0;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x)
                light += qGray(shot.pixel(x, y)) > 150;
        EXPECT_GT(light, at.width() * at.height() / 4);
    }
}

// The wheel scrolls the rows; the arrow stays level with the current row, at the
// grid's top while that row is out of view, and Enter opens the row it marks.
TEST(UrnaEntries, AfterAWheelScrollTheArrowMarksTheRowEnterOpens) {
    Screen s;
    TfrmUrna& f = *s.frm;
    openNumbered(s, 48);
    QTest::mouseClick(f.grdUrna->viewport(), Qt::LeftButton, {}, {50, 19 * 3 + 5});
    ASSERT_EQ(f.grdUrna->row(), 3);
    EXPECT_EQ(f.imgSeta->y(), 40 + 19 * 3);
    const QPoint at(50, 100);
    QWheelEvent down(at, f.grdUrna->viewport()->mapToGlobal(at), {}, {0, -120 * 3}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.grdUrna->viewport(), &down);
    ASSERT_GT(f.grdUrna->topRow(), 3);
    EXPECT_EQ(f.grdUrna->row(), 3);
    EXPECT_EQ(f.imgSeta->y(), 40); // row 3 is out of view
    f.grdUrna->setFocus();
    s.key(Qt::Key_Return);
    ASSERT_TRUE(f.pnlEdicao->isVisible());
    EXPECT_EQ(f.txtNome->text(), QStringLiteral("Nome 2"));
    EXPECT_FALSE(f.grdUrna->cellRect(0, 3).isEmpty()); // brought back into view
    EXPECT_EQ(f.imgSeta->y(), 40 + f.grdUrna->cellRect(0, 3).top());
}

TEST(UrnaEntries, TheArrowStaysLevelWithTheCurrentRow) {
    Screen s;
    TfrmUrna& f = *s.frm;
    s.dialogs.queue(s.path("lista"));
    s.click(f.spdSomar);
    EXPECT_EQ(f.imgSeta->y(), 40 + 19);
    for (int n = 2; n <= 4; ++n) {
        s.click(f.cmdNovaLinha);
        EXPECT_EQ(f.grdUrna->row(), n);
        EXPECT_EQ(f.imgSeta->y(), 40 + 19 * n);
        s.click(f.cmdCancelarEdicao); // the new row stays, empty
        EXPECT_EQ(f.grdUrna->rowCount(), n + 1);
    }
    QTest::mouseClick(f.grdUrna->viewport(), Qt::LeftButton, {}, {50, 19 * 3 + 5});
    EXPECT_EQ(f.grdUrna->row(), 3);
    EXPECT_EQ(f.imgSeta->y(), 40 + 19 * 3);
    // A double click opens the panel at that row.
    QTest::mouseDClick(f.grdUrna->viewport(), Qt::LeftButton, {}, {50, 19 * 2 + 5});
    EXPECT_TRUE(f.pnlEdicao->isVisible());
    EXPECT_EQ(f.grdUrna->row(), 2);
    s.key(Qt::Key_Escape);
    // Far down the grid scrolls, and the arrow follows the row on screen.
    for (int n = 5; n <= 40; ++n) {
        s.click(f.cmdNovaLinha);
        s.click(f.cmdCancelarEdicao);
    }
    EXPECT_EQ(f.grdUrna->row(), 40);
    const QRect shown = f.grdUrna->cellRect(0, 40);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(f.imgSeta->y(), 40 + shown.top());
    EXPECT_GT(f.grdUrna->topRow(), 1);
}

// 73 entries read and the spare row after them: a new entry is still welcome,
// the 74th; the list is full only with 74 entries, empty rows not counted.
TEST(UrnaEntries, SeventyThreeEntriesTakeOneMore) {
    Screen s;
    TfrmUrna& f = *s.frm;
    openNumbered(s, 73);
    EXPECT_EQ(f.grdUrna->rowCount(), 75); // 73 entries and the spare row
    s.click(f.cmdNovaLinha);
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_TRUE(f.pnlEdicao->isVisible());
    QTest::keyClicks(f.txtNome, QStringLiteral("Nova"));
    s.click(f.cmdAtualizar);
    s.click(f.cmdNovaLinha);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_TRUE(s.boxes.shown()[0].text.startsWith(QStringLiteral("A lista já tem 74 entradas")));
    s.click(f.cmdSalvar);
    EXPECT_EQ(fileBytes(s.path("lista.txt")).size(), 74 * 675);
}

TEST(UrnaEntries, The75thEntryIsRefusedAndNothingIsLost) {
    Screen s;
    TfrmUrna& f = *s.frm;
    const std::string bytes = numberedList(74);
    putBytes(s.path("cheia.txt"), QByteArray::fromStdString(bytes));
    s.dialogs.queue(s.path("cheia.txt"));
    s.click(f.cmdAbrir);
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_EQ(f.grdUrna->rowCount(), 75); // 74 entries, no room for an empty row
    s.click(f.cmdNovaLinha);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_TRUE(s.boxes.shown()[0].text.contains(QStringLiteral("74 entradas")));
    EXPECT_EQ(f.grdUrna->rowCount(), 75);
    EXPECT_FALSE(f.pnlEdicao->isVisible());
    s.key(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(s.boxes.shown().size(), 2u);
    EXPECT_EQ(f.grdUrna->rowCount(), 75);
    // The list still saves whole.
    f.grdUrna->setFocus();
    s.key(Qt::Key_Return);
    QTest::keyClicks(f.txtNome, QStringLiteral("!"));
    s.click(f.cmdAtualizar);
    s.click(f.cmdSalvar);
    EXPECT_EQ(fileBytes(s.path("cheia.txt")).size(), 74 * 675);
}

TEST(UrnaKeys, EachKeyOfTheTableRunsItsAction) {
    Screen s;
    TfrmUrna& f = *s.frm;
    // Ctrl+N: new list, whatever the button's state (Shift does not matter).
    f.spdSomar->setEnabled(false);
    s.dialogs.queue(s.path("a"));
    s.key(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.currentListFile(), s.path("a.txt"));
    // Alt+N: new entry, the panel opens; Alt+C cancels; Esc with the panel cancels.
    s.key(Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(f.pnlEdicao->isVisible());
    EXPECT_EQ(f.grdUrna->rowCount(), 3);
    s.key(Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(f.pnlEdicao->isVisible());
    s.key(Qt::Key_Return);
    EXPECT_TRUE(f.pnlEdicao->isVisible());
    s.key(Qt::Key_Escape);
    EXPECT_FALSE(f.pnlEdicao->isVisible());
    EXPECT_TRUE(f.isVisible());
    // Alt+O: update, while the panel is open.
    s.key(Qt::Key_Return);
    QTest::keyClicks(f.txtNome, QStringLiteral("Lia"));
    s.key(Qt::Key_O, Qt::AltModifier);
    EXPECT_FALSE(f.pnlEdicao->isVisible());
    EXPECT_EQ(s.cell(3, f.grdUrna->row()), "Lia");
    // Without the panel the fields are empty: Alt+O leaves the row alone.
    s.key(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(s.cell(3, f.grdUrna->row()), "Lia");
    // Enter with Ctrl or Alt does not open the panel.
    s.key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(f.pnlEdicao->isVisible());
    // Ctrl+S saves, with the button disabled.
    f.cmdSalvar->setEnabled(false);
    s.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileBytes(s.path("a.txt")).size(), 675);
    // Ctrl+O opens; Ctrl+P prints (answered in the printout tests).
    s.dialogs.queue(s.path("a.txt"));
    s.key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(f.openedListFile(), s.path("a.txt"));
    EXPECT_EQ(s.cell(3, 1), "Lia");
    // Esc without the panel closes the screen.
    s.key(Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(s.boxes.shown().empty());
}

TEST(UrnaClose, ClosingAsksToSaveAndTheNextShowingStartsEmpty) {
    Screen s;
    TfrmUrna& f = *s.frm;
    s.dialogs.queue(s.path("lista"));
    s.click(f.spdSomar);
    s.addEntry("2010", "Gov", "S", QStringLiteral("Ana"), "", QString());
    s.boxes.queueAnswer(false);
    s.click(f.cmdVoltar);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text, QStringLiteral("Dados foram atualizados. Deseja salvar ?"));
    EXPECT_EQ(s.boxes.shown()[0].caption, QStringLiteral("Veluma"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(QFile::exists(s.path("lista.txt")));
    s.show();
    EXPECT_EQ(f.grdUrna->rowCount(), 2);
    EXPECT_EQ(f.grdUrna->rowTexts(1), std::vector<std::string>(6));
    EXPECT_EQ(f.lblNomeArquivo->text(), QStringLiteral("Nome Lista: "));
    EXPECT_TRUE(f.currentListFile().isEmpty());
    EXPECT_TRUE(f.openedListFile().isEmpty());
    EXPECT_EQ(f.cmbAno->currentIndex(), -1);
    EXPECT_EQ(f.imgSeta->y(), 40 + 19);
}

TEST(UrnaClose, AYesThatCouldNotSaveKeepsTheScreenOpen) {
    Screen s;
    TfrmUrna& f = *s.frm;
    s.key(Qt::Key_Return);
    QTest::keyClicks(f.txtNome, QStringLiteral("Ana"));
    s.click(f.cmdAtualizar);
    s.boxes.queueAnswer(true); // save? yes, and then the name dialog is cancelled
    s.click(f.cmdVoltar);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(s.cell(3, 1), "Ana");
    EXPECT_TRUE(f.cmdSalvar->isEnabled());
}

TEST(UrnaSave, TheOverwriteQuestionComesOnlyForAnotherListsFile) {
    const QByteArray old = QByteArray::fromStdString(record("1998", "Senador", "N", "Velho", "", ""));
    struct Case {
        const char* what;
        bool openFirst; // open the existing file before
        bool reshow;    // a new showing before the save
        bool asked;
    };
    const Case cases[] = {
        {"a list opened from the file is written back without a question", true, false, false},
        {"a list without a file saved into an existing one asks", false, false, true},
        {"after a new showing the list has no file: naming the old one asks", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen s;
        TfrmUrna& f = *s.frm;
        putBytes(s.path("votos.txt"), old);
        if (c.openFirst) {
            s.dialogs.queue(s.path("votos.txt"));
            s.click(f.cmdAbrir);
        }
        if (c.reshow) {
            s.click(f.cmdVoltar);
            s.show();
        }
        s.key(Qt::Key_Return);
        QTest::keyClicks(f.txtNome, QStringLiteral("Novo"));
        s.click(f.cmdAtualizar);
        s.dialogs.queue(s.path("votos.txt"));
        s.boxes.queueAnswer(false);
        const std::size_t dialogsBefore = s.dialogs.requests().size();
        s.click(f.cmdSalvar);
        EXPECT_EQ(s.dialogs.requests().size() - dialogsBefore, c.openFirst && !c.reshow ? 0u : 1u);
        if (c.asked) {
            ASSERT_EQ(s.boxes.shown().size(), 1u);
            EXPECT_EQ(s.boxes.shown()[0].text,
                      QStringLiteral("Arquivo já existe. Deseja sobrescrever dados ?"));
            EXPECT_EQ(fileBytes(s.path("votos.txt")), old); // No: nothing written
            EXPECT_TRUE(f.cmdSalvar->isEnabled());          // and the list is still unsaved
            s.boxes.queueAnswer(true);
            s.click(f.cmdSalvar);
        }
        EXPECT_TRUE(fileBytes(s.path("votos.txt")).contains("Novo"));
        // Saved: the file is now the list's own, the next save asks nothing.
        const std::size_t boxes = s.boxes.shown().size();
        s.key(Qt::Key_Return);
        QTest::keyClicks(f.txtNome, QStringLiteral("2"));
        s.click(f.cmdAtualizar);
        s.click(f.cmdSalvar);
        EXPECT_EQ(s.boxes.shown().size(), boxes);
        EXPECT_TRUE(fileBytes(s.path("votos.txt")).contains("Novo2"));
    }
}

TEST(UrnaSave, NewListNamesAndTheirQuestion) {
    Screen s;
    TfrmUrna& f = *s.frm;
    putBytes(s.path("existe.txt"), "x");
    // An existing file named for a new list asks; No changes nothing.
    s.dialogs.queue(s.path("existe"));
    s.boxes.queueAnswer(false);
    s.click(f.spdSomar);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text, QStringLiteral("Arquivo já existe. Deseja sobrescrever dados ?"));
    EXPECT_TRUE(f.currentListFile().isEmpty());
    EXPECT_FALSE(f.grdUrna->isEnabled());
    // Yes takes it; no file is written yet.
    s.dialogs.queue(s.path("existe"));
    s.boxes.queueAnswer(true);
    s.click(f.spdSomar);
    EXPECT_EQ(f.currentListFile(), s.path("existe.txt"));
    EXPECT_EQ(f.openedListFile(), s.path("existe.txt"));
    EXPECT_EQ(fileBytes(s.path("existe.txt")), QByteArray("x"));
    // Naming the list's own file again asks nothing.
    s.dialogs.queue(s.path("existe.txt"));
    s.click(f.spdSomar);
    EXPECT_EQ(s.boxes.shown().size(), 2u);
    // LISTA.TXT is not ".txt": it gets the extension.
    s.dialogs.queue(s.path("LISTA.TXT"));
    s.click(f.spdSomar);
    EXPECT_EQ(f.currentListFile(), s.path("LISTA.TXT.txt"));
}

TEST(UrnaSave, AFailedWriteSaysSoKeepsTheFileAndTheListUnsaved) {
    Screen s;
    TfrmUrna& f = *s.frm;
    const QByteArray old = QByteArray::fromStdString(record("1998", "Senador", "N", "Velho", "", ""));
    putBytes(s.path("protegida.txt"), old);
    QFile::setPermissions(s.path("protegida.txt"), QFile::ReadOwner | QFile::ReadUser);
    s.dialogs.queue(s.path("protegida.txt"));
    s.click(f.cmdAbrir);
    s.key(Qt::Key_Return);
    QTest::keyClicks(f.txtNome, QStringLiteral("Novo"));
    s.click(f.cmdAtualizar);
    s.click(f.cmdSalvar);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text, QStringLiteral("Não é possivel gravar os dados"));
    EXPECT_EQ(fileBytes(s.path("protegida.txt")), old);
    EXPECT_EQ(s.cell(3, 1), "VelhoNovo");
    EXPECT_TRUE(f.cmdSalvar->isEnabled());
    QFile::setPermissions(s.path("protegida.txt"), QFile::ReadOwner | QFile::WriteOwner);
}

TEST(UrnaOpen, AMissingFileIsReportedAndBothNamesKeepIt) {
    Screen s;
    TfrmUrna& f = *s.frm;
    s.dialogs.queue(s.path("sumiu.txt"));
    s.click(f.cmdAbrir);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text, QStringLiteral("Arquivo não encontrado."));
    EXPECT_EQ(f.currentListFile(), s.path("sumiu.txt"));
    EXPECT_EQ(f.openedListFile(), s.path("sumiu.txt"));
    EXPECT_FALSE(f.cmdImprimir->isEnabled());
    EXPECT_FALSE(f.grdUrna->isEnabled());
}

// A pipe with no writer, an endless device or a folder is no list: opening one
// neither waits nor reads, and the list shown, unsaved entry included, stays.
// A list whose file's name looks like markup is named as it is, not drawn in a font.
TEST(UrnaOpen, AFileNamedLikeMarkupIsShownByItsName) {
    Screen s;
    const QString path = s.path("<font color=red size=6>ARQ.txt");
    QFile empty(path);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly)); // an empty file: a list with no entries
    empty.close();
    s.dialogs.queue(path);
    s.click(s.frm->cmdAbrir);
    ASSERT_TRUE(s.boxes.shown().empty());
    EXPECT_EQ(s.frm->lblNomeArquivo->text(), QStringLiteral("Nome da Lista: ") + path);
    EXPECT_EQ(s.frm->lblNomeArquivo->textFormat(), Qt::PlainText);
}

TEST(UrnaOpen, AFileThatIsNotARegularFileIsRefusedAndTheListStays) {
    Screen s;
    listWithUnsavedWork(s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(s.path("recado.txt")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), s.path("zero.txt")));
    ASSERT_TRUE(QDir().mkpath(s.path("pasta.txt")));
    const ListState before = stateOf(s);
    for (const char* name : {"zero.txt", "pasta.txt", "recado.txt"}) {
        SCOPED_TRACE(name);
        const QString path = s.path(name);
        EXPECT_EQ(openRefused(s, path),
                  std::vector<QString>{QStringLiteral("Veluma: O arquivo \"") +
                                       storage::text::quotePath(path) +
                                       QStringLiteral("\" não é um arquivo comum. Nada foi aberto.")});
        EXPECT_EQ(stateOf(s), before);
    }
    // Still the list of lista.txt: saved there without a question.
    s.boxes.clear();
    s.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_EQ(fileBytes(s.path("lista.txt")).size(), 3 * 675);
}

// A file no list writer makes (a class list, a picture, a list with one bad
// byte) is refused: the list shown stays, unsaved entry included, and the list's
// save never writes the file.
TEST(UrnaOpen, AFileThatIsNotAListIsRefusedAndNeverWritten) {
    Screen s;
    listWithUnsavedWork(s);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    std::string badWon = numberedList(2);
    badWon[675 + 34] = 'x';
    const std::pair<const char*, QByteArray> files[] = {
        {"lista_alunos.txt", QByteArray("Lista de alunos 7o ano\r\nAna\r\nBruno\r\nCarla\r\n")},
        {"foto.txt", png},
        {"quase.txt", QByteArray::fromStdString(badWon)},
    };
    const ListState before = stateOf(s);
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const QString path = s.path(name);
        putBytes(path, bytes);
        EXPECT_EQ(openRefused(s, path),
                  std::vector<QString>{QStringLiteral("Veluma: O arquivo \"") +
                                       storage::text::quotePath(path) +
                                       QStringLiteral("\" não é uma lista de votos. Nada foi aberto.")});
        EXPECT_EQ(stateOf(s), before);
    }
    s.boxes.clear();
    s.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_EQ(fileBytes(s.path("lista.txt")).size(), 3 * 675);
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(fileBytes(s.path(name)), bytes) << name;
}

// A file that cannot be read shows an empty list under its name, without a
// message; but nothing was read from it, so saving asks before replacing it.
// (/proc/self/mem is a regular file whose reading fails, even for root.)
TEST(UrnaOpen, AFileThatCannotBeReadIsNotReplacedUnasked) {
    Screen s;
    TfrmUrna& f = *s.frm;
    const QString path = QStringLiteral("/proc/self/mem");
    s.dialogs.queue(path);
    s.click(f.cmdAbrir);
    EXPECT_TRUE(s.boxes.shown().empty());
    EXPECT_EQ(f.grdUrna->rowCount(), 2);
    EXPECT_EQ(f.lblNomeArquivo->text(), QStringLiteral("Nome da Lista: ") + path);
    EXPECT_EQ(f.currentListFile(), path);
    s.addEntry("2010", "Gov", "S", QStringLiteral("Ana"), "", QString());
    s.boxes.queueAnswer(false);
    s.key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text, QStringLiteral("Arquivo já existe. Deseja sobrescrever dados ?"));
}

TEST(UrnaOpen, ALongerFileIsReadUpToIts74thEntryAndSavingAsksFirst) {
    Screen s;
    TfrmUrna& f = *s.frm;
    const std::string bytes = numberedList(80);
    putBytes(s.path("longa.txt"), QByteArray::fromStdString(bytes));
    s.dialogs.queue(s.path("longa.txt"));
    s.click(f.cmdAbrir);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_TRUE(s.boxes.shown()[0].text.contains(QStringLiteral("74 primeiras")));
    EXPECT_EQ(f.grdUrna->rowCount(), 75);
    EXPECT_EQ(s.cell(3, 74), "Nome 73");
    EXPECT_TRUE(f.openedListFile().isEmpty());
    s.boxes.queueAnswer(false);
    s.key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(s.boxes.shown().size(), 2u);
    EXPECT_EQ(s.boxes.shown()[1].text, QStringLiteral("Arquivo já existe. Deseja sobrescrever dados ?"));
    EXPECT_EQ(fileBytes(s.path("longa.txt")).toStdString(), bytes);
}

} // namespace
