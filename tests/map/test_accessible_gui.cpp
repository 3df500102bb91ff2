// The program as a screen reader sees it, through the toolkit's accessibility
// interfaces: the map as a list of the 27 units by name, with their figures and
// places; the unit picked told as focus and selection; the image buttons of the
// menus, the editor and the vote list named in Portuguese; the panels' labels
// saying what they show.
#include <QAbstractButton>
#include <QAccessible>
#include <QFrame>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "editor/TfrmEditar.h"
#include "platform/Accessible.h"
#include "screens/TfrmInfo.h"
#include "tests/map/MapFixture.h"
#include "votes/TfrmUrna.h"

using maptest::Screen;
using testsupport::control;

namespace {

constexpr int kAM = 1, kSP = 21, kDF = 27;

// The units in slot order, as the shipped database names them.
const char* const kNames[] = {
    "Amazonas (AM)",
    "Roraima (RR)",
    "Acre (AC)",
    "Rondônia (RO)",
    "Pará (PA)",
    "Amapá (AP)",
    "Tocantins (TO)",
    "Mato Grosso (MT)",
    "Mato Grosso do Sul (MS)",
    "Goiás (GO)",
    "Maranhão (MA)",
    "Piauí (PI)",
    "Ceará (CE)",
    "Rio Grande do Norte (RN)",
    "Paraíba (PB)",
    "Pernambuco (PE)",
    "Alagoas (AL)",
    "Sergipe (SE)",
    "Bahia (BA)",
    "Minas Gerais (MG)",
    "São Paulo (SP)",
    "Espírito Santo (ES)",
    "Rio de Janeiro (RJ)",
    "Paraná (PR)",
    "Santa Catarina (SC)",
    "Rio Grande do Sul (RS)",
    "Distrito Federal (DF)",
};

QAccessibleInterface* accessible(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

// The map's item for `slot`; throws (failing the test) when the map has none.
QAccessibleInterface* unitItem(Screen& s, int slot) {
    QAccessibleInterface* item = accessible(s.frm->imgMapa1)->child(slot - 1);
    if (!item) throw std::runtime_error("the map has no item " + std::to_string(slot));
    return item;
}

QString nameOf(QObject* o) {
    return accessible(o)->text(QAccessible::Name);
}

TEST(MapAccessible, TheMapIsAListOfThe27UnitsByName) {
    Screen s;
    QAccessibleInterface* map = accessible(s.frm->imgMapa1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->role(), QAccessible::List);
    EXPECT_EQ(map->text(QAccessible::Name), QStringLiteral("Mapa do Brasil"));
    ASSERT_EQ(map->childCount(), 27);
    for (int i = 0; i < 27; ++i) {
        SCOPED_TRACE(kNames[i]);
        QAccessibleInterface* unit = map->child(i);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->text(QAccessible::Name), QString::fromUtf8(kNames[i]));
        EXPECT_EQ(unit->role(), QAccessible::ListItem);
        EXPECT_EQ(unit->parent(), map);
        EXPECT_EQ(map->indexOfChild(unit), i);
        EXPECT_EQ(map->child(i), unit) << "the same item each time";
        EXPECT_FALSE(unit->state().selected);
    }
    EXPECT_EQ(map->child(27), nullptr);
    EXPECT_EQ(map->child(-1), nullptr);
}

TEST(MapAccessible, AUnitIsDescribedByItsStoredFigures) {
    const testsupport::LocaleGuard locale(testsupport::ptBR());
    Screen s(maptest::kCensus);
    EXPECT_EQ(unitItem(s, kSP)->text(QAccessible::Description),
              QStringLiteral("44.411.238 habitantes, 248.219,48 km², PIB de R$ 2.719.751.231 mil"));
    EXPECT_EQ(unitItem(s, kDF)->text(QAccessible::Description),
              QStringLiteral("2.817.381 habitantes, 5.760,78 km², PIB de R$ 286.943.782 mil"));
    // Read from the database when asked, not as last picked.
    s.db.exec("update ESTADO set populacao=1,area=2,pib=3000 where sigla='SP'");
    EXPECT_EQ(unitItem(s, kSP)->text(QAccessible::Description),
              QStringLiteral("1 habitantes, 2,00 km², PIB de R$ 3 mil"));
}

TEST(MapAccessible, WithoutADatabaseTheUnitsAreNamedBySigla) {
    Screen s({}, false);
    ASSERT_FALSE(s.frm->databaseAvailable());
    const char* const siglas[] = {"AM", "RR", "AC", "RO", "PA", "AP", "TO", "MT", "MS",
                                  "GO", "MA", "PI", "CE", "RN", "PB", "PE", "AL", "SE",
                                  "BA", "MG", "SP", "ES", "RJ", "PR", "SC", "RS", "DF"};
    for (int slot = 1; slot <= 27; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(unitItem(s, slot)->text(QAccessible::Name), QString::fromLatin1(siglas[slot - 1]));
        EXPECT_EQ(unitItem(s, slot)->text(QAccessible::Description), QString());
    }
}

// Each unit's place on the screen holds its reference point, lies on the map, and
// the unit is found there; at the built-in size and on an enlarged map.
TEST(MapAccessible, AUnitLiesWhereItIsDrawn) {
    Screen s;
    for (const int steps : {0, 2}) {
        SCOPED_TRACE(steps);
        s.frm->sizeStep(steps);
        QAccessibleInterface* map = accessible(s.frm->imgMapa1);
        const QRect onScreen(s.frm->imgMapa1->mapToGlobal(QPoint(0, 0)), s.frm->imgMapa1->size());
        for (int slot = 1; slot <= 27; ++slot) {
            SCOPED_TRACE(kNames[slot - 1]);
            const QRect r = unitItem(s, slot)->rect();
            const QPoint ref = s.frm->imgMapa1->mapToGlobal(s.displayedPoint(s.ref(slot)));
            EXPECT_TRUE(r.contains(ref));
            EXPECT_TRUE(onScreen.contains(r));
            EXPECT_LT(r.width(), onScreen.width() / 2);
            EXPECT_EQ(map->childAt(ref.x(), ref.y()), unitItem(s, slot));
        }
        // Pará holds its separate piece too; the background is no unit.
        const QPoint marajo = s.frm->imgMapa1->mapToGlobal(s.displayedPoint(s.ref(28)));
        EXPECT_TRUE(unitItem(s, 5)->rect().contains(marajo));
        EXPECT_EQ(map->childAt(onScreen.left() + 1, onScreen.top() + 1), nullptr);
    }
}

TEST(MapAccessible, APickIsToldAsFocusAndSelectionOfTheUnit) {
    Screen s;
    platform::access::Listener listener;
    s.pickSlot(kSP);
    ASSERT_EQ(listener.heard().size(), 2u);
    const QAccessible::Event types[] = {QAccessible::Focus, QAccessible::Selection};
    for (int i = 0; i < 2; ++i) {
        const auto& h = listener.heard()[std::size_t(i)];
        EXPECT_EQ(h.type, types[i]);
        EXPECT_EQ(h.name, QStringLiteral("São Paulo (SP)"));
        EXPECT_EQ(h.role, QAccessible::ListItem);
        EXPECT_TRUE(h.state.selected);
        EXPECT_TRUE(h.state.focused);
    }
    EXPECT_EQ(accessible(s.frm->imgMapa1)->focusChild(), unitItem(s, kSP));

    // The same unit again, or the background: nothing is picked, nothing told.
    s.pickSlot(kSP);
    s.click(QPoint(1, 1));
    EXPECT_EQ(listener.heard().size(), 2u);

    s.hover(s.ref(kAM)); // hover mode picks by pointing
    ASSERT_EQ(listener.heard().size(), 4u);
    EXPECT_EQ(listener.heard()[2].name, QStringLiteral("Amazonas (AM)"));
    EXPECT_TRUE(unitItem(s, kAM)->state().selected);
    EXPECT_FALSE(unitItem(s, kSP)->state().selected);
    EXPECT_FALSE(unitItem(s, kSP)->state().focused);

    // A region: its units show as picked; the reset leaves none.
    QTest::mouseClick(s.frm->pnlRegiao[4], Qt::LeftButton);
    for (int slot = 1; slot <= 27; ++slot)
        EXPECT_EQ(unitItem(s, slot)->state().selected, s.frm->unitTable().region[slot] == 4) << slot;
    s.frm->selectionReset();
    for (int slot = 1; slot <= 27; ++slot)
        EXPECT_FALSE(unitItem(s, slot)->state().selected) << slot;
    EXPECT_EQ(accessible(s.frm->imgMapa1)->focusChild(), nullptr);
}

// The panels' value labels say what they show, with what they show.
TEST(AccessibleNames, ThePanelsLabelsSayWhatTheyShow) {
    const testsupport::LocaleGuard locale(testsupport::ptBR());
    Screen s(maptest::kCensus +
             "delete from PARTIDO where codigo in (901,902);"
             "insert into PARTIDO (codigo,sigla,nome) values (901,'PTA','Partido A'),(902,'PTB','Partido B');"
             "update POLITICO set nome='Governadora Três',codigo_partido=901 where codigo_cargo=2 and "
             "codigo_estado=35;"
             "update POLITICO set nome='Prefeito Quatro',codigo_partido=902 where codigo_cargo=3 and "
             "codigo_cidade=50308;");
    s.pickSlot(kSP);
    const struct {
        const char* label;
        const char* picked;
        const char* reset; // after the selection reset
    } cases[] = {
        {"lblEstad", "Estado: São Paulo-SP", "Estado"},
        {"lblGovernador", "Governador: Governadora Três", "Governador"},
        {"lblPartidoGov", "Partido do governador: PTA", nullptr},
        {"lblCapita", "Capital: São Paulo", "Capital"},
        {"lblPrefeito", "Prefeito da capital: Prefeito Quatro", "Prefeito da capital"},
        {"lblPartidoPref", "Partido do prefeito: PTB", nullptr},
        {"lblp", "População (habitantes): 44.411.238", "População (habitantes)"},
        {"lbla", "Área (km²): 248.219", "Área (km²)"},
        {"lblPi", "PIB (R$ mil): 2.719.751.231,00", "PIB (R$ mil)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(nameOf(control<QLabel>(s.frm.get(), c.label)), QString::fromUtf8(c.picked));
    }
    // A party label is described by the party's full name, its tip, as text.
    EXPECT_EQ(accessible(s.frm->lblPartidoGov)->text(QAccessible::Description), QStringLiteral("Partido A"));
    EXPECT_EQ(accessible(s.frm->lblPartidoPref)->text(QAccessible::Description), QStringLiteral("Partido B"));
    QTest::keyClick(s.frm.get(), Qt::Key_L);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.reset) {
            EXPECT_EQ(nameOf(control<QLabel>(s.frm.get(), c.label)), QString::fromUtf8(c.reset));
        }
    }
}

// Every button of the map screen, the vote list, the editor and the information
// screen has a name; the image buttons' are their hints (the size arrows have none).
TEST(AccessibleNames, EveryButtonIsNamedInPortuguese) {
    Screen s;
    TfrmUrna urna(s.frm->database(), true);
    TfrmEditar editor(*s.frm->database(), s.frm->folderValues());
    TfrmInfo info(s.frm->folderValues());
    urna.show(); // its controls are made at its first showing
    const struct {
        QWidget* form;
        const char* button;
        const char* name;
    } cases[] = {
        {s.frm.get(), "spdSomar", "Somar ou Não Estados"},
        {s.frm.get(), "spdClicavel", "Clicável ou Passar Sobre"},
        {s.frm.get(), "spdLock", "Mover Objetos na Tela"},
        {s.frm.get(), "spdMenuFixo", "Fixar o menu"},
        {s.frm.get(), "cmdPosicoesDefault", "Posições originais"},
        {s.frm.get(), "spdUrna", "URNA - Guarde seus votos"},
        {s.frm.get(), "cmdEdicao", "Editar Dados"},
        {s.frm.get(), "spdBaixar", "Verificar Versão"},
        {s.frm.get(), "spdInfo", "Informações"},
        {s.frm.get(), "spdSair", "Sair"},
        {s.frm.get(), "cmdSetaCima", "Aumentar o mapa"},
        {s.frm.get(), "cmdSetaBaixo", "Reduzir o mapa"},
        {&urna, "spdSomar", "Nova Lista"},
        {&urna, "cmdAbrir", "Abrir uma Lista préviamente salva"},
        {&urna, "cmdSalvar", "Salvar a Lista atual"},
        {&urna, "cmdImprimir", "Imprimir a Lista atual"},
        {&urna, "cmdNovaLinha", "Nova Linha"},
        {&urna, "cmdVoltar", "Fechar esta tela"},
        {&urna, "cmdAtualizar", "Inclui ou atualiza os dados no grid."},
        {&urna, "cmdCancelarEdicao", "Cancelar"},
        {&editor, "cmdImprimir", "Imprimir a Lista atual"},
        {&editor, "cmdSalvar", "Salvar a Lista atual"},
        {&editor, "cmdVoltar", "Fechar esta tela"},
        {&editor, "cmdTse", "Atualizar governadores e prefeitos (arquivo do TSE)"},
        {&info, "cmdVoltar2", "Fechar esta tela"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(nameOf(control<QAbstractButton>(c.form, c.button)), QString::fromUtf8(c.name));
    }
    // The vote list's arrow, a picture that opens the row it marks.
    EXPECT_EQ(nameOf(control<QWidget>(&urna, "imgSeta")), QStringLiteral("Editar a linha marcada"));
    // And any other button that is not hidden itself (the grids' corner buttons are).
    for (QWidget* form : {static_cast<QWidget*>(s.frm.get()), static_cast<QWidget*>(&urna),
                          static_cast<QWidget*>(&editor), static_cast<QWidget*>(&info)})
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            if (b->isHidden()) continue;
            SCOPED_TRACE(b->objectName().toStdString() + " on " + form->objectName().toStdString());
            EXPECT_FALSE(nameOf(b).trimmed().isEmpty());
        }
    // The region squares are named by their regions.
    EXPECT_EQ(nameOf(s.frm->pnlRegiao[3]), QStringLiteral("Região Centro Oeste"));
}

// The toggles of the menu are check boxes to a screen reader, checked while pressed.
TEST(AccessibleNames, TheMenusTogglesTellWhetherTheyArePressed) {
    Screen s;
    QTest::keyClick(s.frm.get(), Qt::Key_M); // shows the menu
    for (const char* name : {"spdSomar", "spdClicavel", "spdLock", "spdMenuFixo"}) {
        SCOPED_TRACE(name);
        auto* b = control<QAbstractButton>(s.frm.get(), name);
        QAccessibleInterface* i = accessible(b);
        EXPECT_EQ(i->role(), QAccessible::CheckBox);
        EXPECT_TRUE(i->state().checkable);
        const bool before = i->state().checked;
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(i->state().checked, !before);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(i->state().checked, before);
    }
    QAccessibleInterface* sair = accessible(control<QAbstractButton>(s.frm.get(), "spdSair"));
    EXPECT_EQ(sair->role(), QAccessible::Button);
    EXPECT_FALSE(sair->state().checkable);
}

} // namespace
