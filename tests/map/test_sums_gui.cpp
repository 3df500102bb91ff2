// The running sums and the share bars: exact sums above what single precision holds,
// totals that are not above zero, a region pick that fails half way, the PIB in
// R$ mil shown whole, and the rule of the 26th unit.
#include <QFrame>
#include <gtest/gtest.h>

#include "map/Bars.h"
#include "map/UnitTable.h"
#include "platform/widgets/ImageButton.h"
#include "tests/map/MapFixture.h"
#include "tests/support/RawSql.h"

using maptest::Screen;

namespace {

constexpr int kMG = 20, kSP = 21, kSudeste = 4;

int barHeight(const Screen& s, int i) {
    return s.frm->bar[i]->height();
}

// Expected texts worked out by hand from the fixture's figures: MG 20 539 989 and
// SP 44 411 238 make 64 951 227; with ES 3 833 712 and RJ 16 055 174, 84 840 113.
// Single precision would show 64.951.224 and 84.840.112 (or 84.840.120).
TEST(Sums, AreExactAboveWhatSinglePrecisionHolds) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    struct Case {
        const char* name;
        std::function<void(Screen&)> pick;
        const char* population;
    };
    const Case cases[] = {
        {"MG then SP in sum mode",
         [](Screen& s) {
             QTest::keyClick(s.frm.get(), Qt::Key_1);
             s.pickSlot(kMG);
             s.pickSlot(kSP);
         },
         "64.951.227"},
        {"Sudeste (MG, SP, ES, RJ)",
         [](Screen& s) {
             QTest::mouseMove(s.frm->pnlRegiao[kSudeste], {5, 5});
         },
         "84.840.113"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s(maptest::kCensus);
        c.pick(s);
        EXPECT_EQ(s.frm->lblp->text(), c.population);
        EXPECT_TRUE(s.boxes.shown().empty());
    }
}

// Outside sum mode a region picked after a unit shows the region's sums alone.
// Fixture: every unit 1 000 people, 10 km², R$ 1 000 000 (R$ 1.000 mil); Norte's
// seven units then sum 7 000, 70 and 7.000,00 (with MT before it, 8 000 would be wrong).
TEST(Sums, ARegionPickedAfterAUnitOutsideSumModeStartsFromZero) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    Screen s("update ESTADO set populacao=1000, area=10, pib=1000000;");
    constexpr int kMT = 8, kNorte = 1;
    s.pickSlot(kMT);
    ASSERT_EQ(s.frm->lblp->text(), "1.000");
    QTest::mouseMove(s.frm->pnlRegiao[kNorte], {5, 5});
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 7");
    EXPECT_EQ(s.frm->lblp->text(), "7.000");
    EXPECT_EQ(s.frm->lbla->text(), "70");
    EXPECT_EQ(s.frm->lblPi->text(), "7.000,00");
}

// The figures' tooltips follow what the bars show: one unit, then a region in sum
// mode; the reset empties them. Fixture: every unit 1 000 people, 10 km², R$ 1 000 000;
// the references the database gives. 1 / 27 = 3,70 %; 2 / 27 = 7,41 %.
TEST(Sums, TheFiguresTooltipsGiveUnitsSharesAndReferences) {
    Screen s("update ESTADO set populacao=1000, area=10, pib=1000000;"
             "delete from CONSTANTE where chave like 'REF_%';"
             "insert into CONSTANTE (chave,valor) values ('REF_POPULACAO','Censo X'),('REF_AREA','A1'),"
             "('REF_PIB','P1');");
    constexpr int kMT = 8, kRS = 26;
    s.pickSlot(kMT);
    const QString population = QString::fromUtf8(
        "1.000 habitantes — 3,70 % da população do Brasil (Censo X)\nDensidade: 100,00 hab./km²");
    EXPECT_EQ(s.frm->lblp->toolTip(), population);
    EXPECT_EQ(s.frm->bar[map::bars::kPop]->toolTip(), population);
    EXPECT_EQ(s.frm->lbla->toolTip(),
              QString::fromUtf8("10,00 km² — 3,70 % da área do Brasil (A1)\nDensidade: 100,00 hab./km²"));
    EXPECT_EQ(s.frm->lblPi->toolTip(),
              QString::fromUtf8("PIB de R$ 1.000 mil (R$ 1,00 milhão) — 3,70 % do PIB "
                                "do Brasil (P1)\nPIB per capita: R$ 1.000,00"));
    QTest::keyClick(s.frm.get(), Qt::Key_1);
    s.pickSlot(kMT);
    s.pickSlot(kRS);
    EXPECT_EQ(s.frm->lblp->toolTip(),
              QString::fromUtf8(
                  "2.000 habitantes — 7,41 % da população do Brasil (Censo X)\nDensidade: 100,00 hab./km²"));
    QTest::keyClick(s.frm.get(), Qt::Key_L);
    for (QWidget* w :
         {static_cast<QWidget*>(s.frm->lblp), static_cast<QWidget*>(s.frm->bar[map::bars::kPib])})
        EXPECT_TRUE(w->toolTip().isEmpty());
}

bool showsWhole(const FitLabel* l) {
    const QRect panel = l->parentWidget()->rect();
    return l->font().pixelSize() >= 8 && l->fontMetrics().horizontalAdvance(l->text()) <= l->width() &&
           panel.contains(l->geometry());
}

// All 27 units one by one: the national sums, the PIB in R$ mil shown whole.
TEST(Sums, AllUnitsOneByOneGiveTheNationalSumsShownWhole) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    Screen s(maptest::kCensus);
    QTest::keyClick(s.frm.get(), Qt::Key_1);
    for (int slot = 1; slot <= map::unitmap::kSlots; ++slot)
        s.pickSlot(slot);
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 27");
    // The fixture's sums by hand: 203 080 756 people (the census total), 8 510 417.774 km²,
    // R$ 9 012 142 000 mil.
    EXPECT_EQ(s.frm->lblp->text(), "203.080.756");
    EXPECT_EQ(s.frm->lbla->text(), "8.510.418");
    EXPECT_EQ(s.frm->lblPi->text(), "9.012.142.000,00");
    for (FitLabel* l : s.frm->sumLabel)
        EXPECT_TRUE(showsWhole(l)) << l->objectName().toStdString();
    // Grown labels do not cover each other.
    EXPECT_LT(s.frm->lblp->geometry().right(), s.frm->lbla->geometry().left());
    EXPECT_LT(s.frm->lbla->geometry().right(), s.frm->lblPi->geometry().left());
    // The reset brings them back to their places.
    QTest::keyClick(s.frm.get(), Qt::Key_L);
    EXPECT_EQ(s.frm->lblPi->geometry(), QRect(152, 232, 57, 17));
}

TEST(Sums, EveryUnitAndEveryRegionShowsItsSumsWhole) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    Screen s(maptest::kCensus);
    for (int slot = 1; slot <= map::unitmap::kSlots; ++slot) {
        s.pickSlot(slot);
        for (FitLabel* l : s.frm->sumLabel)
            EXPECT_TRUE(showsWhole(l)) << slot << l->objectName().toStdString();
    }
    for (int r = 1; r <= map::unitmap::kRegions; ++r) {
        QTest::mouseMove(s.frm->pnlRegiao[r], {5, 5});
        for (FitLabel* l : s.frm->sumLabel)
            EXPECT_TRUE(showsWhole(l)) << r << l->objectName().toStdString();
    }
}

// Totals of zero (or below) add nothing; no figure pushes a bar outside 0..201.
TEST(Bars, HeightsStayWithinTheirRangeWhateverTheFigures) {
    struct Case {
        const char* name;
        const char* sql;
        int pop, area, pib;
    };
    const Case cases[] = {
        {"every figure zero", "update ESTADO set populacao=0, area=0, pib=0;", 0, 0, 0},
        {"totals below zero", "update ESTADO set populacao=-5, area=-5, pib=-5000;", 0, 0, 0},
        {"a figure below zero",
         "update ESTADO set populacao=100, area=100, pib=100000;"
         "update ESTADO set populacao=-100000 where sigla='SP';",
         0, 7, 7},
        // A total of 1 against a figure of 2 600 000 001: far beyond what an int holds in pixels.
        {"a share far above the whole",
         "update ESTADO set populacao=-100000000, area=1, pib=1000;"
         "update ESTADO set populacao=2600000001 where sigla='SP';",
         201, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s(c.sql);
        s.pickSlot(kSP);
        EXPECT_TRUE(s.boxes.shown().empty());
        EXPECT_EQ(barHeight(s, map::bars::kPop), c.pop);
        EXPECT_EQ(barHeight(s, map::bars::kArea), c.area);
        EXPECT_EQ(barHeight(s, map::bars::kPib), c.pib);
    }
}

// A unit whose figures cannot be read ends the region pick with its error; sum
// mode stays off, and so the options record stores it off.
TEST(Bars, ARegionPickThatFailsHalfWayLeavesSumModeAsItWas) {
    Screen s("update ESTADO set populacao=NULL where sigla='ES';");
    QTest::mouseMove(s.frm->pnlRegiao[kSudeste], {5, 5});
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_FALSE(s.frm->sumMode());
    EXPECT_FALSE(s.frm->spdSomar->isPressed());
    QTest::keyClick(s.frm.get(), Qt::Key_Escape);
    EXPECT_EQ(
        testsupport::valueSql(s.db.path(), "select substr(valor,4,1) from CONSTANTE where chave='OPCOES'"),
        "N");
}

// Each unit a 27th of every total: 7 pixels a unit (round 7.44). At the 26th the
// population and PIB bars show full while the area bar shows its own 26 x 7.
TEST(Bars, InSumModeThe26thUnitFillsPopulationAndPibButNotArea) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    Screen s("update ESTADO set populacao=1000, area=1000, pib=1000000;");
    QTest::keyClick(s.frm.get(), Qt::Key_1);
    for (int slot = 1; slot <= 25; ++slot)
        s.pickSlot(slot);
    EXPECT_EQ(barHeight(s, map::bars::kPop), 175);
    s.pickSlot(26);
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 26");
    EXPECT_EQ(barHeight(s, map::bars::kPop), 201);
    EXPECT_EQ(s.frm->bar[map::bars::kPop]->y(), 16);
    EXPECT_EQ(barHeight(s, map::bars::kPib), 201);
    EXPECT_EQ(barHeight(s, map::bars::kArea), 182);
    EXPECT_EQ(s.frm->bar[map::bars::kArea]->y(), 16 + 201 - 182);
    // The 27th shows the heights kept underneath.
    s.pickSlot(map::unitmap::kDistritoFederal);
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 27");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(barHeight(s, i), 189) << i;
    EXPECT_EQ(s.frm->lblp->text(), "27.000");
}

} // namespace
