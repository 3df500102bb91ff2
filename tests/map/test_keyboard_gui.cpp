// The map by keyboard: a unit's name or sigla typed picks it, the arrows lead to the
// neighbouring unit on the map as drawn, Enter or Space picks the marked unit in
// click mode and adds it in sum mode, Alt+1..5 picks a region; L and M keep their
// meaning unless a name is being typed or Ctrl+F was pressed.
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

#include "map/KeyboardNav.h"
#include "tests/map/MapFixture.h"

using maptest::Screen;

namespace {

// Slots of the unit table (units/Units.cpp): the ones the tests name.
constexpr int kPA = 5, kMS = 9, kGO = 10, kPB = 15, kMG = 20, kSP = 21, kPR = 24, kDF = 27;

// Names and siglas the tests type, set here; every other unit gets a name no test types.
const std::string kNames = "update ESTADO set nome='Unidade ' || codigo_estado;"
                           "update ESTADO set nome='Pará', sigla='PA' where codigo_estado=15;"
                           "update ESTADO set nome='Paraíba', sigla='PB' where codigo_estado=25;"
                           "update ESTADO set nome='Paraná', sigla='PR' where codigo_estado=41;"
                           "update ESTADO set nome='São Paulo', sigla='SP' where codigo_estado=35;"
                           "update ESTADO set nome='Minas Gerais', sigla='MG' where codigo_estado=31;"
                           "update ESTADO set nome='Distrito Federal', sigla='DF' where codigo_estado=53;"
                           "update ESTADO set nome='Mato Grosso do Sul', sigla='MS' where codigo_estado=50;";

void type(Screen& s, const char* text) {
    for (const char* c = text; *c; ++c) {
        const Qt::Key key = *c == ' ' ? Qt::Key_Space : Qt::Key(Qt::Key_A + (*c | 0x20) - 'a');
        QTest::keyClick(s.frm.get(), key);
    }
}

// A screen whose typed texts end after a short pause.
struct Keyed : Screen {
    explicit Keyed(const std::string& sql = kNames) : Screen(sql) { frm->typingPauseMs = 150; }
};

// Typing pauses long enough that the next letters start a new text.
void pauseTyping() {
    QTest::qWait(200);
}

TEST(Keyboard, TypingANameOrSiglaPicksTheUnit) {
    struct Case {
        const char* typed;
        int slot;
    };
    const Case cases[] = {{"sao", kSP}, {"SP", kSP}, {"df", kDF}, {"distrito f", kDF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Keyed s;
        type(s, c.typed);
        EXPECT_EQ(s.frm->keyboardMark(), c.slot);
        EXPECT_EQ(s.frm->highlightedUnit(), c.slot);
        EXPECT_EQ(s.frm->lblEstad->text().section(u'-', 0, 0),
                  QString::fromUtf8(c.slot == kSP ? "São Paulo" : "Distrito Federal"));
    }
}

// "par" names Pará, Paraíba and Paraná, in the order of their names; typing it
// again moves on to the next, and after the last back to the first.
TEST(Keyboard, TheSameTextTypedAgainMovesToItsNextUnit) {
    Keyed s;
    for (const int want : {kPA, kPB, kPR, kPA}) {
        type(s, "par");
        EXPECT_EQ(s.frm->keyboardMark(), want);
        pauseTyping();
    }
}

// L and M clear the selection and show the menu; while a name is typed, or after
// Ctrl+F, they are letters.
TEST(Keyboard, LAndMKeepTheirMeaningUnlessANameIsBeingTyped) {
    Keyed s;
    QTest::keyClick(s.frm.get(), Qt::Key_M);
    EXPECT_TRUE(s.frm->pnlMenu2->isVisible());
    QTest::keyClick(s.frm.get(), Qt::Key_M);
    EXPECT_FALSE(s.frm->pnlMenu2->isVisible());
    QTest::keyClick(s.frm.get(), Qt::Key_F, Qt::ControlModifier);
    type(s, "mg");
    EXPECT_EQ(s.frm->keyboardMark(), kMG);
    EXPECT_FALSE(s.frm->pnlMenu2->isVisible());
    pauseTyping();                           // the text ends with the pause...
    QTest::keyClick(s.frm.get(), Qt::Key_L); // ...and L clears again
    EXPECT_EQ(s.frm->highlightedUnit(), 0);
    EXPECT_EQ(s.frm->keyboardMark(), 0);
}

// From São Paulo: Up to Minas Gerais, Left to Mato Grosso do Sul, Down to Paraná.
TEST(Keyboard, ArrowsLeadToTheNeighbourInTheirDirection) {
    for (const int steps : {0, 10}) {
        SCOPED_TRACE(steps);
        Keyed s;
        s.frm->sizeStep(steps);
        struct Move {
            Qt::Key key;
            int to;
        };
        for (const Move& m : {Move{Qt::Key_Up, kMG}, Move{Qt::Key_Left, kMS}, Move{Qt::Key_Down, kPR}}) {
            pauseTyping();
            type(s, "sp");
            ASSERT_EQ(s.frm->keyboardMark(), kSP);
            QTest::keyClick(s.frm.get(), m.key);
            EXPECT_EQ(s.frm->keyboardMark(), m.to) << m.key;
            EXPECT_EQ(s.frm->highlightedUnit(), m.to);
        }
        // The mark's ring is shown around the unit's marker, on the map.
        const auto* ring = s.frm->findChild<QFrame*>(QStringLiteral("frmMarca"));
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(ring->isVisible());
        EXPECT_TRUE(s.frm->pnlMapas->rect().contains(ring->geometry()));
    }
}

// Every unit can be reached from every other by arrows alone.
TEST(Keyboard, EveryUnitIsReachedFromEveryOtherByArrows) {
    for (const int steps : {0, 10, -10}) {
        SCOPED_TRACE(steps);
        Screen s;
        s.frm->sizeStep(steps);
        const map::keyboard::Neighbourhood n =
            map::keyboard::neighbourhoodOf(s.frm->keyMapView(), s.frm->unitTable());
        for (int from = 1; from <= map::unitmap::kSlots; ++from) {
            std::set<int> seen{from};
            std::vector<int> todo{from};
            while (!todo.empty()) {
                const int at = todo.back();
                todo.pop_back();
                for (const auto arrow : {map::keyboard::Arrow::Left, map::keyboard::Arrow::Right,
                                         map::keyboard::Arrow::Up, map::keyboard::Arrow::Down}) {
                    const int to = map::keyboard::step(n, at, arrow);
                    if (to != 0 && seen.insert(to).second) todo.push_back(to);
                }
            }
            EXPECT_EQ(seen.size(), std::size_t(map::unitmap::kSlots)) << "from slot " << from;
        }
        // The Distrito Federal meets Goiás, around its square.
        const auto& df = n.neighbours[kDF];
        EXPECT_NE(std::find(df.begin(), df.end(), kGO), df.end());
    }
}

TEST(Keyboard, EnterPicksInClickModeAndSpaceAddsInSumMode) {
    Keyed s;
    QTest::keyClick(s.frm.get(), Qt::Key_2); // click mode
    type(s, "sp");
    EXPECT_EQ(s.frm->keyboardMark(), kSP);
    EXPECT_EQ(s.frm->highlightedUnit(), 0) << "in click mode the mark alone picks nothing";
    pauseTyping();
    QTest::keyClick(s.frm.get(), Qt::Key_Return);
    EXPECT_EQ(s.frm->highlightedUnit(), kSP);

    QTest::keyClick(s.frm.get(), Qt::Key_1); // sum mode
    QTest::keyClick(s.frm.get(), Qt::Key_F, Qt::ControlModifier);
    type(s, "mg");
    EXPECT_EQ(s.frm->keyboardMark(), kMG);
    pauseTyping();
    QTest::keyClick(s.frm.get(), Qt::Key_Space);
    QTest::keyClick(s.frm.get(), Qt::Key_Up); // to Bahia or Goiás: marked, not added
    EXPECT_EQ(s.frm->selectionCount(), 1);
    QTest::keyClick(s.frm.get(), Qt::Key_Space);
    EXPECT_EQ(s.frm->selectionCount(), 2);
    EXPECT_EQ(s.frm->lblSelecionados->text(), QStringLiteral("Estados: 2"));
}

TEST(Keyboard, AltAndADigitPicksARegion) {
    Screen s;
    for (int r = 1; r <= 5; ++r) {
        QTest::keyClick(s.frm.get(), Qt::Key(Qt::Key_0 + r), Qt::AltModifier);
        EXPECT_EQ(s.frm->highlightedRegion(), r);
    }
    EXPECT_FALSE(s.frm->sumMode()) << "Alt+1 is not key 1";
}

} // namespace
