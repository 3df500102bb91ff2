// The unit data panel and the share bars, through real picks on the map.
#include <QFrame>
#include <gtest/gtest.h>

#include "map/UnitTable.h"
#include "storage/Database.h"
#include "storage/Numbers.h"
#include "tests/map/MapFixture.h"

using maptest::Screen;

namespace {

// Slot numbers passed to pickSlot. The expected panel texts tie them to São Paulo, Distrito
// Federal and Acre.
constexpr int kSP = 21, kDF = 27, kAC = 3;

// One panel case is a name, SQL run after kPeople, the slot to pick, and the exact texts expected
// in the panel's labels. An empty string means the label is blank and, for governor and mayor,
// hidden along with its title.
struct PanelCase {
    const char* name;
    const char* sql;
    int slot;
    const char* estado;
    const char* capital;
    const char* governor;
    const char* govParty;
    const char* govPartyName;
    const char* mayor;
    const char* mayorParty;
    // False only where neither a governor nor a mayor is shown, so the party heading hides with
    // them.
    bool partidoTitle;
};

// The names, capitals and parties the panel tests assert, set here rather than
// taken from the shipped data.
const std::string kPeople =
    "delete from PARTIDO where codigo in (901,902,903,904);"
    "insert into PARTIDO (codigo,sigla,nome) values (901,'PTA','Partido Teste A'),(902,'PTB','Partido Teste "
    "B'),"
    "  (903,'REPUBLICANOS','Republicanos de Teste'),(904,'UNIÃO','União de Teste');"
    "update ESTADO set nome='Acre' where codigo_estado=12;"
    "update ESTADO set nome='São Paulo' where codigo_estado=35;"
    "update ESTADO set nome='Distrito Federal' where codigo_estado=53;"
    "delete from CIDADE where codigo_estado in (12,35,53);"
    "insert into CIDADE (codigo,nome,codigo_estado,importancia) values (1200401,'Rio Branco',12,'C'),"
    "  (3550308,'São Paulo',35,'C'),(5300108,'Brasília',53,'C');"
    "delete from POLITICO where codigo_estado in (12,35,53) or (codigo_cargo=3 and codigo_cidade in "
    "(0,401,50308,108));"
    "insert into POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) values"
    "  (9001,'Governador Um',901,2,12,NULL),(9002,'Prefeita Dois',902,3,12,401),"
    "  (9003,'Governadora Três',903,2,35,NULL),(9004,'Prefeito Quatro',904,3,35,50308),"
    "  (9005,'Governador Cinco',901,2,53,NULL),(9009,'Prefeito Zero',902,3,12,0);";

// Party codes 0, 99 (no PARTIDO row) and NULL all leave the governor's party blank while the name
// still shows. Removing the capital's CIDADE row blanks the capital and the mayor.
const PanelCase kPanelCases[] = {
    {"long and accented party abbreviations", "", kSP, "São Paulo-SP", "São Paulo", "Governadora Três",
     "REPUBLICANOS", "Republicanos de Teste", "Prefeito Quatro", "UNIÃO", true},
    {"governor without party", "update POLITICO set codigo_partido=0 where codigo=9001;", kAC, "Acre-AC",
     "Rio Branco", "Governador Um", "", "", "Prefeita Dois", "PTB", true},
    {"party code without row",
     "update POLITICO set codigo_partido=99 where codigo=9001;"
     "delete from POLITICO where codigo=9002;",
     kAC, "Acre-AC", "Rio Branco", "Governador Um", "", "", "", "", true},
    {"party left empty", "update POLITICO set codigo_partido=NULL where codigo=9001;", kAC, "Acre-AC",
     "Rio Branco", "Governador Um", "", "", "Prefeita Dois", "PTB", true},
    {"no governor and no mayor", "delete from POLITICO where codigo in (9001,9002);", kAC, "Acre-AC",
     "Rio Branco", "", "", "", "", "", false},
    {"no capital row", "delete from CIDADE where codigo_estado=12;", kAC, "Acre-AC", "", "Governador Um",
     "PTA", "Partido Teste A", "", "", true},
    // A city code too short to hold characters 3 to 7 has no city key: no mayor is
    // looked up (the key must not become 0, which finds "Prefeito Zero").
    {"city code of two characters", "update CIDADE set codigo=12 where codigo=1200401;", kAC, "Acre-AC",
     "Rio Branco", "Governador Um", "PTA", "Partido Teste A", "", "", true},
    {"city code of one character", "update CIDADE set codigo=7 where codigo=1200401;", kAC, "Acre-AC",
     "Rio Branco", "Governador Um", "PTA", "Partido Teste A", "", "", true},
    // Characters 3 to 7 of 5300108 are 00108, which finds the key 108.
    {"city key with leading zeros",
     "insert into POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) "
     "values (900,'Prefeita de Teste',902,3,53,108);",
     kDF, "Distrito Federal-DF", "Brasília", "Governador Cinco", "PTA", "Partido Teste A",
     "Prefeita de Teste", "PTB", true},
    {"Distrito Federal has no mayor", "", kDF, "Distrito Federal-DF", "Brasília", "Governador Cinco", "PTA",
     "Partido Teste A", "", "", true},
};

// A label shows whole when its font is at least 8 pixels, its text's advance fits its width, and
// it lies inside its parent. An abbreviation such as REPUBLICANOS or UNIÃO must pass all three.
bool showsWhole(const QLabel* l) {
    return l->font().pixelSize() >= 8 && l->fontMetrics().horizontalAdvance(l->text()) <= l->width() &&
           l->parentWidget()->rect().contains(l->geometry());
}

TEST(DataPanel, TextsAndVisibility) {
    for (const PanelCase& c : kPanelCases) {
        SCOPED_TRACE(c.name);
        // Each case builds a fresh database, so one case's SQL never carries into the next.
        Screen s(kPeople + c.sql);
        s.pickSlot(c.slot);
        TfrmMapa& f = *s.frm;
        // No message box may appear. Every case here must decode its unit's row without error.
        ASSERT_TRUE(s.boxes.shown().empty());
        EXPECT_EQ(f.lblEstad->text(), QString::fromUtf8(c.estado));
        EXPECT_EQ(f.lblCapita->text(), QString::fromUtf8(c.capital));
        EXPECT_EQ(f.lblGovernador->text(), QString::fromUtf8(c.governor));
        EXPECT_EQ(f.lblPrefeito->text(), QString::fromUtf8(c.mayor));
        // Dereferencing the C string tests for emptiness: a governor or mayor is expected only
        // when the expected text has a first character.
        const bool gov = *c.governor, mayor = *c.mayor;
        EXPECT_EQ(f.lblTitGovernador->isVisible(), gov);
        EXPECT_EQ(f.lblPartidoGov->isVisible(), gov);
        EXPECT_EQ(f.lblTitPrefeito->isVisible(), mayor);
        EXPECT_EQ(f.lblPartidoPref->isVisible(), mayor);
        EXPECT_EQ(f.lblTitPartido->isVisible(), c.partidoTitle);
        if (gov) {
            EXPECT_EQ(f.lblPartidoGov->text(), QString::fromUtf8(c.govParty));
            // The tooltip carries the party's full name while the label shows the abbreviation.
            EXPECT_EQ(maptest::toolTipText(f.lblPartidoGov), QString::fromUtf8(c.govPartyName));
            EXPECT_TRUE(showsWhole(f.lblPartidoGov));
        }
        if (mayor) {
            EXPECT_EQ(f.lblPartidoPref->text(), QString::fromUtf8(c.mayorParty));
            EXPECT_TRUE(showsWhole(f.lblPartidoPref));
        }
    }
}

TEST(DataPanel, AMissingUnitRowEndsThePickWithTheParsingErrorAndKeepsThePanel) {
    // Removing Acre's ESTADO row makes the Acre pick fail after São Paulo has filled the panel.
    Screen s(kPeople + "delete from ESTADO where sigla='AC';");
    s.pickSlot(kSP);
    const QString before = s.frm->lblEstad->text();
    s.pickSlot(kAC);
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].caption, "Veluma");
    // The error text comes from parsing the missing unit's values, and the panel keeps São Paulo's
    // text.
    EXPECT_TRUE(s.boxes.shown()[0].text.contains("is not a valid")) << s.boxes.shown()[0].text.toStdString();
    EXPECT_EQ(s.frm->lblEstad->text(), before);
    // The program goes on: the next pick works, and the handle holds no transaction.
    s.pickSlot(kDF);
    // A failed pick must not leave the form stuck: the Distrito Federal pick fills the panel, and
    // no transaction stays open on the handle.
    EXPECT_EQ(s.frm->lblEstad->text(), QStringLiteral("Distrito Federal-DF"));
    EXPECT_FALSE(s.frm->database()->inTransaction());
    QTest::keyClick(s.frm.get(), Qt::Key_Escape); // the options save opens its own
    // The count stays at one, so the save on Escape ran without a second error after the failed
    // pick.
    EXPECT_EQ(s.boxes.shown().size(), 1u);
}

// The bar's top edge within its parent.
int barTop(const Screen& s, int i) {
    return s.frm->bar[i]->y();
}
// The bar's height in pixels.
int barHeight(const Screen& s, int i) {
    return s.frm->bar[i]->height();
}

TEST(Bars, TenPercentOfThePopulationGivesTwentyPixels) {
    // São Paulo at 2 600 000 being ten percent puts the total at 26 000 000. A full bar is 201
    // pixels, so São Paulo's bar is 201 × 0.1 = 20.1, rounded to 20.
    Screen s("update ESTADO set populacao=900000; update ESTADO set populacao=2600000 where sigla='SP';");
    s.pickSlot(kSP);
    EXPECT_EQ(barHeight(s, map::bars::kPop), 20); // round(20.1)
    // The bars grow upward from a baseline at 16 + 201 = 217, so a 20-pixel bar has its top at 217
    // - 20 = 197.
    EXPECT_EQ(barTop(s, map::bars::kPop), 16 + 181);
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 1");
    // Outside sum mode the next unit shows alone.
    s.pickSlot(kAC);
    EXPECT_EQ(barHeight(s, map::bars::kPop), 7); // 900 000 / 26 000 000 * 201 = 6.96
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 1");
}

TEST(Bars, SumsAreExactAndFormattedInTheUsersLocale) {
    // The area 1234.6 is shown rounded to 1.235. The pib 1 234 567 is shown divided by a thousand
    // with two decimals, as 1.234,57 in Brazilian Portuguese and 1,234.57 in US English.
    Screen s("update ESTADO set populacao=41262199, area=1234.6, pib=1234567 where sigla='SP';");
    {
        testsupport::LocaleGuard locale(testsupport::ptBR());
        s.pickSlot(kSP);
        EXPECT_EQ(s.frm->lblp->text(), "41.262.199"); // single precision held 41 262 200
        EXPECT_EQ(s.frm->lbla->text(), "1.235");
        EXPECT_EQ(s.frm->lblPi->text(), "1.234,57");
    }
    {
        testsupport::LocaleGuard locale(testsupport::enUS());
        s.frm->selectionReset();
        s.pickSlot(kSP);
        EXPECT_EQ(s.frm->lblp->text(), "41,262,199");
        EXPECT_EQ(s.frm->lblPi->text(), "1,234.57");
    }
}

// The L key clears the selection. Each of the three bars then drops to one pixel with its top at
// 16 + 200, and its sum label empties.
TEST(Bars, ResetEmptiesTheSumsAndLowersTheBars) {
    Screen s;
    s.pickSlot(kSP);
    QTest::keyClick(s.frm.get(), Qt::Key_L);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(barHeight(s, i), 1);
        EXPECT_EQ(barTop(s, i), 16 + 200);
        EXPECT_TRUE(s.frm->sumLabel[i]->text().isEmpty());
    }
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 0");
}

TEST(Bars, PartialModeLeavesBarsAndCounterAlone) {
    // With the fixture's second argument false, a pick changes neither the bar nor the counter.
    Screen s({}, false);
    s.pickSlot(kSP);
    EXPECT_EQ(barHeight(s, map::bars::kPop), 1);
    EXPECT_EQ(s.frm->lblSelecionados->text(), "Estados: 0");
}

} // namespace
