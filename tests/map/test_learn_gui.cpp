// The learning mode on the map screen, driven by real clicks and keys: starting it
// from the menu and key 6, the four kinds of question answered right and wrong,
// what the map shows after each answer, the end of a round, its best score, the
// misses asked again, the same seed giving the same round, Esc at every step, and
// where the panel stands between runs.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "map/LearnBest.h"
#include "platform/widgets/ImageButton.h"
#include "storage/Database.h"
#include "tests/map/MapFixture.h"

using maptest::Screen;

namespace {

// The units as the shipped database names them, in slot order (units/Units.cpp),
// with their capitals and regions (1 Norte, 2 Nordeste, 3 Centro Oeste, 4 Sudeste, 5 Sul).
struct Known {
    const char* sigla;
    const char* name;
    const char* capital;
    int region;
};
// clang-format off
const Known kUnits[] = {
    {"", "", "", 0},
    {"AM", "Amazonas", "Manaus", 1},              {"RR", "Roraima", "Boa Vista", 1},
    {"AC", "Acre", "Rio Branco", 1},              {"RO", "Rondônia", "Porto Velho", 1},
    {"PA", "Pará", "Belém", 1},                   {"AP", "Amapá", "Macapá", 1},
    {"TO", "Tocantins", "Palmas", 1},             {"MT", "Mato Grosso", "Cuiabá", 3},
    {"MS", "Mato Grosso do Sul", "Campo Grande", 3}, {"GO", "Goiás", "Goiânia", 3},
    {"MA", "Maranhão", "São Luís", 2},            {"PI", "Piauí", "Teresina", 2},
    {"CE", "Ceará", "Fortaleza", 2},              {"RN", "Rio Grande do Norte", "Natal", 2},
    {"PB", "Paraíba", "João Pessoa", 2},          {"PE", "Pernambuco", "Recife", 2},
    {"AL", "Alagoas", "Maceió", 2},               {"SE", "Sergipe", "Aracaju", 2},
    {"BA", "Bahia", "Salvador", 2},               {"MG", "Minas Gerais", "Belo Horizonte", 4},
    {"SP", "São Paulo", "São Paulo", 4},          {"ES", "Espírito Santo", "Vitória", 4},
    {"RJ", "Rio de Janeiro", "Rio de Janeiro", 4}, {"PR", "Paraná", "Curitiba", 5},
    {"SC", "Santa Catarina", "Florianópolis", 5}, {"RS", "Rio Grande do Sul", "Porto Alegre", 5},
    {"DF", "Distrito Federal", "Brasília", 3},
};
// clang-format on
constexpr int kDF = 27;
const QRgb kGrey = qRgb(150, 150, 150), kOrange = qRgb(255, 140, 0);
const QRgb kRegionColour[] = {
    0, qRgb(255, 0, 0), qRgb(255, 255, 0), qRgb(255, 0, 255), qRgb(0, 255, 0), qRgb(0, 255, 255)};

enum Kind { Where = 0, CapitalOf = 1, StateOf = 2, RegionOf = 3 }; // the order the panel offers them

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// The unit a question shown asks about, read from its text with the table above.
int askedSlot(const QString& text, Kind kind) {
    int found = 0;
    int longest = 0;
    for (int slot = 1; slot <= 27; ++slot) {
        const QString key = u8(kind == StateOf ? kUnits[slot].capital : kUnits[slot].name);
        const bool hit = kind == StateOf ? text.startsWith(key + u8(" é capital")) : text.contains(key);
        if (hit && key.size() > longest) found = slot, longest = int(key.size());
    }
    return found;
}

struct Learn : Screen {
    explicit Learn(const std::string& sql = {}, std::uint32_t seed = 11) : Screen(sql) {
        frm->learnSeed = seed;
        frm->typingPauseMs = 5000;
    }
    // A key pressed where the keyboard is: the screen's control that has the focus.
    void key(Qt::Key k) {
        QWidget* focused = frm->focusWidget();
        QTest::keyClick(focused ? focused : frm.get(), k);
    }
    // Key 6, the kind by its digit, the length, then Enter.
    void start(Kind kind, bool whole = false) {
        key(Qt::Key_6);
        key(Qt::Key(int(Qt::Key_1) + int(kind)));
        (whole ? frm->rbTodas : frm->rbDez)->setChecked(true);
        key(Qt::Key_Return);
    }
    int asked(Kind kind) const { return askedSlot(frm->lblPergunta->text(), kind); }
    // Where a unit is clicked: its reference point; on a drawn map the Distrito
    // Federal's square (the built-in map's is 3 x 3 pixels round its point).
    QPoint spot(int slot) const {
        const QRect df = frm->keyMapView().df;
        return slot == kDF && df.width() >= 7 ? df.center() : ref(slot);
    }
    void clickUnit(int slot) { click(spot(slot)); }
    // A pixel painted for an answer: the unit's point, or inside the square's outline.
    QRgb colourOf(int slot) const {
        const QRect df = frm->keyMapView().df;
        return shown(slot == kDF && df.width() >= 7 ? df.topLeft() + QPoint(2, 2) : spot(slot));
    }
    // Ctrl+F, then the sigla: every letter is typed, M and L too.
    void typeSigla(int slot) {
        QTest::keyClick(frm->focusWidget() ? frm->focusWidget() : frm.get(), Qt::Key_F, Qt::ControlModifier);
        for (const char* c = kUnits[slot].sigla; *c; ++c)
            key(Qt::Key(Qt::Key_A + (*c - 'A')));
    }
    QPushButton* choiceSaying(const QString& text) {
        for (QPushButton* b : frm->cmdEscolha)
            if (b->isVisible() && b->text() == text) return b;
        return nullptr;
    }
    std::optional<map::learn::Score> best(map::learn::Kind kind) {
        return map::learn::readBest(*frm->database(), kind);
    }
};

// A unit other than `slot`, in a region other than its own.
int another(int slot) {
    return kUnits[slot].region == 1 ? 21 : 1;
}

TEST(LearnScreen, TheMenuButtonAndKey6OpenThePanelOnAClearedMap) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key 6" : "menu button");
        Learn s;
        s.pickSlot(21);
        ASSERT_EQ(s.frm->highlightedUnit(), 21);
        EXPECT_EQ(s.frm->spdAprender->toolTip(), u8("Aprender: perguntas sobre o mapa"));
        if (byKey)
            s.key(Qt::Key_6);
        else
            QTest::mouseClick(s.frm->spdAprender, Qt::LeftButton);
        EXPECT_TRUE(s.frm->learning());
        EXPECT_TRUE(s.frm->pnlAprender->isVisible());
        EXPECT_TRUE(s.frm->cmdComecar->isVisible());
        EXPECT_EQ(s.frm->cmdComecar->text(), u8("Começar"));
        EXPECT_EQ(s.frm->highlightedUnit(), 0);
        EXPECT_FALSE(s.frm->pnlDados2->isVisible());
        EXPECT_EQ(s.frm->lblMelhor->text(), u8("Melhor: nenhum"));
    }
}

// The menu's buttons stand where they stood; the new one below them, as large.
TEST(LearnScreen, TheMenuButtonStandsBelowTheOthers) {
    Learn s;
    EXPECT_EQ(s.frm->spdSair->geometry(), QRect(5, 345, 31, 31));
    EXPECT_EQ(s.frm->spdAprender->geometry(), QRect(5, 381, 31, 31));
    EXPECT_TRUE(s.frm->pnlMenu2->rect().contains(s.frm->spdAprender->geometry()));
}

// Esc leaves the mode from every step, and the map screen is as it was: nothing
// picked, the data panel hidden, the modes as they were, the map in its base colour.
TEST(LearnScreen, EscLeavesAtEveryStep) {
    enum Step { Choosing, Asking, AfterAnAnswer, AtTheEnd };
    for (const Step step : {Choosing, Asking, AfterAnAnswer, AtTheEnd}) {
        SCOPED_TRACE(int(step));
        Learn s;
        s.key(Qt::Key_1); // sum mode on
        s.key(Qt::Key_2); // click mode on
        const QImage before = s.frm->displayedMap().copy();
        s.key(Qt::Key_6);
        if (step != Choosing) {
            s.key(Qt::Key_1);
            s.key(Qt::Key_Return);
        }
        if (step == AfterAnAnswer) s.clickUnit(another(s.asked(Where)));
        if (step == AtTheEnd)
            for (int i = 0; i < 10; ++i)
                s.clickUnit(another(s.asked(Where)));
        ASSERT_TRUE(s.frm->learning());
        s.key(Qt::Key_Escape);
        EXPECT_FALSE(s.frm->learning());
        EXPECT_FALSE(s.frm->pnlAprender->isVisible());
        EXPECT_TRUE(s.frm->isVisible());
        EXPECT_TRUE(s.frm->sumMode());
        EXPECT_TRUE(s.frm->clickMode());
        EXPECT_TRUE(s.frm->layoutLocked());
        EXPECT_EQ(s.frm->selectionCount(), 0);
        EXPECT_EQ(s.frm->highlightedUnit(), 0);
        EXPECT_FALSE(s.frm->pnlDados2->isVisible());
        EXPECT_TRUE(s.frm->displayedMap() == before) << "the map painted back in its base colour";
        // The map picks again as before.
        s.pickSlot(21);
        EXPECT_EQ(s.frm->highlightedUnit(), 21);
    }
}

// Leaving the mode gives back what the map showed when it began: the unit picked,
// the units added up in sum mode, the region picked, with the data panel, the
// bars' sums and the map's very pixels.
TEST(LearnScreen, LeavingGivesBackWhatTheMapShowed) {
    const struct {
        const char* what;
        bool sumMode;
        std::vector<int> picks; // slots; a negative number a region
    } cases[] = {
        {"São Paulo picked", false, {21}},
        {"three units added up", true, {21, 20, 19}},
        {"the North picked", false, {-1}},
        {"the South and Bahia added up", true, {-5, 19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Learn s;
        if (c.sumMode) s.key(Qt::Key_1);
        for (const int p : c.picks)
            if (p > 0)
                s.pickSlot(p);
            else
                QTest::mouseClick(s.frm->pnlRegiao[-p], Qt::LeftButton);
        QApplication::processEvents();
        const QImage map = s.frm->displayedMap().copy();
        const int unit = s.frm->highlightedUnit(), count = s.frm->selectionCount();
        const auto sums = s.frm->running().sums;
        const QString name = s.frm->lblEstad->text();
        const bool panel = s.frm->pnlDados2->isVisible();
        s.start(Kind::Where);
        s.clickUnit(another(s.asked(Kind::Where)));
        s.key(Qt::Key_Escape);
        ASSERT_FALSE(s.frm->learning());
        EXPECT_EQ(s.frm->highlightedUnit(), unit);
        EXPECT_EQ(s.frm->selectionCount(), count);
        EXPECT_EQ(s.frm->running().sums, sums);
        EXPECT_EQ(s.frm->lblEstad->text(), name);
        EXPECT_EQ(s.frm->pnlDados2->isVisible(), panel);
        EXPECT_TRUE(s.frm->displayedMap() == map) << "the map as it was";
    }
}

// "Onde fica …?" by clicks: right answers and wrong ones alternate; the pointer
// passing over a unit answers nothing.
TEST(LearnScreen, WhereByClicks) {
    Learn s;
    s.start(Where);
    std::vector<int> missed;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const int right = i - int(missed.size());
        EXPECT_EQ(s.frm->lblProgresso->text(), u8("Pergunta %1 de 10 — acertos: %2").arg(i + 1).arg(right));
        const int slot = s.asked(Where);
        ASSERT_NE(slot, 0) << s.frm->lblPergunta->text().toStdString();
        EXPECT_TRUE(s.frm->lblPergunta->text().startsWith(u8("Onde fica ")));
        s.hover(s.spot(slot));
        EXPECT_EQ(s.frm->learnRound()->answered(), i) << "pointing is no answer";
        EXPECT_FALSE(s.frm->pnlDados2->isVisible());
        const bool wrong = i % 3 == 1;
        const int picked = wrong ? another(slot) : slot;
        s.clickUnit(picked);
        if (wrong) missed.push_back(slot);
        if (i == 9) break;
        EXPECT_EQ(s.colourOf(slot), kRegionColour[kUnits[slot].region]);
        if (wrong) {
            EXPECT_EQ(s.colourOf(picked), kGrey);
        }
    }
    ASSERT_EQ(missed.size(), 3u); // questions 2, 5 and 8
    EXPECT_FALSE(s.frm->pnlAprPergunta->isVisible());
    EXPECT_TRUE(s.frm->pnlAprFim->isVisible());
    EXPECT_EQ(s.frm->lblAcertos->text(), u8("Acertos: 7 de 10"));
    EXPECT_TRUE(QRegularExpression(u8("^Tempo: \\d+ s$")).match(s.frm->lblTempo->text()).hasMatch())
        << s.frm->lblTempo->text().toStdString();
    QStringList names;
    for (int slot : missed) {
        names << u8(kUnits[slot].name);
        EXPECT_EQ(s.colourOf(slot), kOrange) << kUnits[slot].name;
    }
    EXPECT_EQ(s.frm->lblErros->text(), u8("Errados: ") + names.join(u8(", ")));
    EXPECT_EQ(s.frm->lblMelhor->text(), u8("Melhor: 7 de 10"));
    EXPECT_EQ(s.best(map::learn::Kind::Where), (map::learn::Score{7, 10}));
}

// "… é capital de qual estado?" by keys alone: the sigla typed, then Enter.
TEST(LearnScreen, StateOfByKeys) {
    Learn s;
    s.key(Qt::Key_6);
    s.key(Qt::Key_3);
    EXPECT_EQ(s.frm->cboTipo->currentIndex(), int(StateOf));
    s.key(Qt::Key_Return);
    ASSERT_TRUE(s.frm->pnlAprPergunta->isVisible());
    int missedSlot = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const int slot = s.asked(StateOf);
        ASSERT_NE(slot, 0) << s.frm->lblPergunta->text().toStdString();
        const int other = slot == 21 ? 19 : 21; // SP, or BA (M and L start no name)
        const int answer = i == 2 ? other : slot;
        if (i == 2) missedSlot = slot;
        s.typeSigla(answer);
        ASSERT_EQ(s.frm->keyboardMark(), answer);
        EXPECT_EQ(s.frm->learnRound()->answered(), i) << "moving the mark is no answer";
        s.key(Qt::Key_Return);
    }
    EXPECT_EQ(s.frm->lblAcertos->text(), u8("Acertos: 9 de 10"));
    EXPECT_EQ(s.frm->lblErros->text(), u8("Errados: ") + u8(kUnits[missedSlot].name));
    EXPECT_EQ(s.best(map::learn::Kind::StateOf), (map::learn::Score{9, 10}));
}

// "Qual é a capital de …?": four different capitals, the right one among them;
// answered by a click on a choice or by its digit.
TEST(LearnScreen, CapitalOfByClicksAndDigits) {
    Learn s;
    s.start(CapitalOf);
    int right = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const int slot = s.asked(CapitalOf);
        ASSERT_NE(slot, 0);
        std::set<QString> offered;
        int rightDigit = 0;
        for (int b = 0; b < 4; ++b) {
            ASSERT_TRUE(s.frm->cmdEscolha[b]->isVisible());
            offered.insert(s.frm->cmdEscolha[b]->text());
            if (s.frm->cmdEscolha[b]->text() == u8(kUnits[slot].capital)) rightDigit = b + 1;
        }
        EXPECT_EQ(offered.size(), 4u);
        ASSERT_NE(rightDigit, 0);
        const int wrongDigit = rightDigit % 4 + 1;
        switch (i % 4) {
        case 0: // the right choice clicked
            QTest::mouseClick(s.choiceSaying(u8(kUnits[slot].capital)), Qt::LeftButton);
            ++right;
            break;
        case 1: // a wrong one clicked
            QTest::mouseClick(s.frm->cmdEscolha[wrongDigit - 1], Qt::LeftButton);
            break;
        case 2: // the right digit
            s.key(Qt::Key(Qt::Key_0 + rightDigit));
            ++right;
            break;
        default: // a wrong digit; a 5 first answers nothing
            s.key(Qt::Key_5);
            EXPECT_EQ(s.frm->learnRound()->answered(), i);
            s.key(Qt::Key(Qt::Key_0 + wrongDigit));
        }
        if (i < 9) {
            EXPECT_EQ(s.colourOf(slot), kRegionColour[kUnits[slot].region]);
        }
    }
    EXPECT_EQ(right, 5);
    EXPECT_EQ(s.frm->lblAcertos->text(), u8("Acertos: 5 de 10"));
}

// "A que região pertence …?": the legend's squares clicked, or keys 1-5.
TEST(LearnScreen, RegionOfBySquaresAndDigits) {
    Learn s;
    s.start(RegionOf);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const int slot = s.asked(RegionOf);
        ASSERT_NE(slot, 0);
        const int region = kUnits[slot].region;
        const int answer = i < 5 ? region : region % 5 + 1; // the first five right
        if (i % 2 == 0)
            QTest::mouseClick(s.frm->pnlRegiao[answer], Qt::LeftButton);
        else
            s.key(Qt::Key(Qt::Key_0 + answer));
        EXPECT_EQ(s.frm->highlightedRegion(), 0) << "the region is an answer, not a pick";
    }
    EXPECT_EQ(s.frm->lblAcertos->text(), u8("Acertos: 5 de 10"));
}

// "Repetir os erros" asks just the misses, and says nothing of the best score;
// "Nova rodada" asks the length first chosen again.
TEST(LearnScreen, RepeatTheMissesThenANewRound) {
    Learn s;
    s.start(Where);
    std::multiset<int> missed;
    for (int i = 0; i < 10; ++i) {
        const int slot = s.asked(Where);
        const bool wrong = i < 3;
        if (wrong) missed.insert(slot);
        s.clickUnit(wrong ? another(slot) : slot);
    }
    ASSERT_EQ(s.frm->lblAcertos->text(), u8("Acertos: 7 de 10"));
    QTest::mouseClick(s.frm->cmdRepetir, Qt::LeftButton);
    ASSERT_TRUE(s.frm->pnlAprPergunta->isVisible());
    EXPECT_EQ(s.frm->lblProgresso->text(), u8("Pergunta 1 de 3 — acertos: 0"));
    std::multiset<int> asked;
    for (int i = 0; i < 3; ++i) {
        const int slot = s.asked(Where);
        asked.insert(slot);
        s.clickUnit(slot);
    }
    EXPECT_EQ(asked, missed);
    EXPECT_EQ(s.frm->lblAcertos->text(), u8("Acertos: 3 de 3"));
    EXPECT_EQ(s.frm->lblErros->text(), u8("Nenhum erro"));
    EXPECT_FALSE(s.frm->cmdRepetir->isEnabled());
    EXPECT_EQ(s.frm->lblMelhor->text(), u8("Melhor: 7 de 10"));
    EXPECT_EQ(s.best(map::learn::Kind::Where), (map::learn::Score{7, 10}));
    QTest::mouseClick(s.frm->cmdNovaRodada, Qt::LeftButton);
    EXPECT_EQ(s.frm->lblProgresso->text(), u8("Pergunta 1 de 10 — acertos: 0"));
    for (int i = 0; i < 10; ++i)
        s.clickUnit(s.asked(Where));
    EXPECT_EQ(s.frm->lblAcertos->text(), u8("Acertos: 10 de 10"));
    EXPECT_EQ(s.frm->lblMelhor->text(), u8("Melhor: 10 de 10"));
}

// The questions a screen asks with a seed, answered right.
std::vector<QString> roundAsked(std::uint32_t seed) {
    Learn s({}, seed);
    s.start(Where);
    std::vector<QString> texts;
    for (int i = 0; i < 10; ++i) {
        texts.push_back(s.frm->lblPergunta->text());
        s.clickUnit(s.asked(Where));
    }
    return texts;
}

TEST(LearnScreen, TheSameSeedAsksTheSameRound) {
    const std::vector<QString> first = roundAsked(5);
    EXPECT_EQ(roundAsked(5), first);
    EXPECT_NE(roundAsked(6), first);
    EXPECT_EQ(std::set<QString>(first.begin(), first.end()).size(), 10u) << "no unit asked twice";
}

// Every unit of a whole round answered by a click at its spot, the Distrito
// Federal on its square (also at a screen scale of 200 %).
TEST(LearnScreen, AWholeRoundOfClicksWithTheDistritoFederalOnItsSquare) {
    Learn s;
    s.start(Where, true);
    std::set<int> asked;
    for (int i = 0; i < 27; ++i) {
        const int slot = s.asked(Where);
        asked.insert(slot);
        s.clickUnit(slot);
        EXPECT_EQ(s.frm->learnRound()->right(), i + 1)
            << kUnits[slot].name << " "
            << map::unitmap::unitAt(s.frm->keyMapView(), s.frm->unitTable(), s.spot(slot)) << " "
            << s.spot(slot).x() << "," << s.spot(slot).y();
        if (slot == kDF && i < 26 && s.frm->keyMapView().df.width() >= 7) {
            EXPECT_EQ(s.colourOf(kDF), kRegionColour[3]);
        }
    }
    EXPECT_EQ(asked.size(), 27u);
    EXPECT_EQ(s.frm->lblAcertos->text(), u8("Acertos: 27 de 27"));
}

// The panel's place is kept with the options; a record from before it leaves it at its own place.
TEST(LearnScreen, ThePanelsPlaceIsKept) {
    const struct {
        const char* name;
        const char* record;
        QPoint at;
    } cases[] = {
        {"record with the panel", "NSNN01300390005005000050011002640022000007000300", {700, 300}},
        {"record from before the panel", "NSNN013003900050050000500110026400220000", {905, 110}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Learn s(std::string("delete from CONSTANTE where chave='OPCOES';"
                            "insert into CONSTANTE (chave,valor) values ('OPCOES','") +
                c.record + "')");
        EXPECT_EQ(s.frm->pnlAprender->pos(), c.at);
    }
    // Where it stands when the program is left, brought back by the next start.
    Learn s;
    s.key(Qt::Key_6);
    s.frm->pnlAprender->move(705, 150);
    s.frm->optionsSave();
    s.frm.reset();
    s.frm = std::make_unique<TfrmMapa>(s.db.folder());
    EXPECT_EQ(s.frm->pnlAprender->pos(), QPoint(705, 150));
}

// Unlocked, the panel follows its handle like the other panels.
TEST(LearnScreen, ThePanelMovesByItsHandle) {
    Learn s;
    s.key(Qt::Key_3); // unlock
    s.key(Qt::Key_6);
    TfrmMapa& f = *s.frm;
    ASSERT_TRUE(f.imgMover5->isVisible());
    const QPoint from = f.pnlAprender->pos(), grip(5, 5), delta(-120, 45);
    QTest::mousePress(f.imgMover5, Qt::LeftButton, {}, grip);
    QTest::mouseMove(f.imgMover5, grip + delta);
    QTest::mouseRelease(f.imgMover5, Qt::LeftButton, {}, grip + delta);
    EXPECT_EQ(f.pnlAprender->pos(), from + delta);
}

} // namespace
