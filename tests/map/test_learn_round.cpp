// A round of the learning mode without a window: questions drawn without repeats
// from a seed, the choices of a capital question (its region's first), answers
// counted, misses kept and asked again.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "map/LearnRound.h"
#include "tests/support/TestSupport.h"

namespace {

namespace learn = map::learn;
using learn::Kind;
using learn::Outcome;

// Each unit's region, written out by hand (1 Norte .. 5 Sul), by sigla.
const std::map<std::string, int> kRegionOf = {
    {"AC", 1}, {"AP", 1}, {"AM", 1}, {"PA", 1}, {"RO", 1}, {"RR", 1}, {"TO", 1}, {"AL", 2}, {"BA", 2},
    {"CE", 2}, {"MA", 2}, {"PB", 2}, {"PE", 2}, {"PI", 2}, {"RN", 2}, {"SE", 2}, {"DF", 3}, {"GO", 3},
    {"MT", 3}, {"MS", 3}, {"ES", 4}, {"MG", 4}, {"RJ", 4}, {"SP", 4}, {"PR", 5}, {"RS", 5}, {"SC", 5},
};

// Indexes units::fixed() directly by slot; every caller here passes only slots 1 to units::kSlots.
std::string siglaOf(int slot) {
    return units::fixed()[std::size_t(slot)].sigla;
}
// Throws instead of returning 0, so a mistyped sigla in a case table stops the test with its name
// rather than quietly asking about slot 0.
int slotOf(const std::string& sigla) {
    for (int s = 1; s <= units::kSlots; ++s)
        if (siglaOf(s) == sigla) return s;
    throw std::runtime_error("no unit " + sigla);
}

// Every unit named by its sigla, its capital "Capital <sigla>", in its region;
// the units of `noCapital` without a capital.
learn::Facts facts(const std::set<std::string>& noCapital = {}) {
    // Facts is indexed by slot like the units table. Each capital is "Capital <sigla>", so a
    // choice text maps back to its unit, and an empty QString marks a unit with no capital.
    learn::Facts f;
    for (int s = 1; s <= units::kSlots; ++s) {
        const std::string sigla = siglaOf(s);
        // kRegionOf.at throws on a sigla the map lacks, so the hand-written map must cover every
        // unit in the table.
        f[std::size_t(s)] = {QString::fromStdString(sigla),
                             noCapital.count(sigla) ? QString() : QString::fromStdString("Capital " + sigla),
                             kRegionOf.at(sigla)};
    }
    return f;
}

// Keeps only the asked slots, in the order the round asks them; choices and texts are compared
// separately.
std::vector<int> slotsOf(const learn::Round& r) {
    std::vector<int> out;
    for (const learn::Question& q : r.questions())
        out.push_back(q.slot);
    return out;
}

// With AC and SC lacking capitals, the capital kinds have 25 units to draw from. The length is
// held between 0 and what can be asked: -3 gives 0, 40 gives 27, and CapitalOf of 27 gives 25.
TEST(LearnRound, DrawnWithoutRepeatsFromTheUnitsThatCanBeAsked) {
    const std::set<std::string> noCapital = {"AC", "SC"};
    const struct {
        Kind kind;
        int length;
        int expected;
    } cases[] = {
        {Kind::Where, 10, 10},     {Kind::Where, 27, 27},     {Kind::RegionOf, 27, 27},
        {Kind::CapitalOf, 10, 10}, {Kind::CapitalOf, 27, 25}, {Kind::StateOf, 27, 25},
        {Kind::Where, 0, 0},       {Kind::Where, -3, 0},      {Kind::Where, 40, 27},
    };
    for (const auto& c : cases)
        for (std::uint32_t seed : {1u, 7u, 20260311u}) {
            SCOPED_TRACE(std::to_string(int(c.kind)) + " of " + std::to_string(c.length) + " seed " +
                         std::to_string(seed));
            // Each case runs under three seeds, so no expectation can hold for one shuffle only.
            const learn::Round r = learn::Round::draw(facts(noCapital), c.kind, c.length, seed);
            const std::vector<int> slots = slotsOf(r);
            EXPECT_EQ(r.length(), c.expected);
            // A set smaller than the vector means some slot was drawn twice.
            EXPECT_EQ(std::set<int>(slots.begin(), slots.end()).size(), slots.size()) << "a repeat";
            for (int s : slots) {
                EXPECT_TRUE(s >= 1 && s <= units::kSlots) << s;
                const bool capitalKind = c.kind == Kind::CapitalOf || c.kind == Kind::StateOf;
                if (capitalKind) {
                    EXPECT_FALSE(noCapital.count(siglaOf(s))) << siglaOf(s);
                }
            }
            // Only a round of no questions is finished before its first answer.
            EXPECT_EQ(r.finished(), c.expected == 0);
        }
}

TEST(LearnRound, TheSameSeedTheSameRoundAnotherSeedAnotherOrder) {
    for (Kind kind : learn::kKinds) {
        SCOPED_TRACE(int(kind));
        const learn::Round a = learn::Round::draw(facts(), kind, 27, 42);
        const learn::Round b = learn::Round::draw(facts(), kind, 27, 42);
        const learn::Round c = learn::Round::draw(facts(), kind, 27, 43);
        // The same seed must repeat the slots, the choices and the texts alike, not only the order
        // of the units.
        EXPECT_EQ(slotsOf(a), slotsOf(b));
        for (std::size_t i = 0; i < a.questions().size(); ++i) {
            EXPECT_EQ(a.questions()[i].choices, b.questions()[i].choices);
            EXPECT_EQ(a.questions()[i].text, b.questions()[i].text);
        }
        // With all 27 units drawn, another seed has to change the order; the sorted comparison
        // after it shows that the round still asks each slot from 1 to 27 once.
        EXPECT_NE(slotsOf(a), slotsOf(c));
        // A round of every unit asks each of them.
        std::vector<int> sorted = slotsOf(a);
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> all(27);
        for (int i = 0; i < 27; ++i)
            all[std::size_t(i)] = i + 1;
        EXPECT_EQ(sorted, all);
        // Ten questions are not always the same ten.
        EXPECT_NE(slotsOf(learn::Round::draw(facts(), kind, 10, 5)),
                  slotsOf(learn::Round::draw(facts(), kind, 10, 6)));
    }
}

// How many of the three other capitals offered come from the unit's own region.
TEST(LearnRound, CapitalChoicesComeFromTheSameRegionFirst) {
    const struct {
        const char* what;
        std::set<std::string> noCapital;
        const char* sigla;
        // Sul has PR, RS and SC, so PR is offered its two neighbours and one capital from
        // elsewhere. Without SC's capital, RS gets PR and two from elsewhere. With both RS and SC
        // blank, PR's three others all come from other regions. Four choices are offered in every
        // case.
        int choices;    // offered in all, the right one included
        int sameRegion; // other capitals of its region among them
    } cases[] = {
        {"Norte, seven units", {}, "TO", 4, 3},
        {"Nordeste, nine units", {}, "PI", 4, 3},
        {"Centro Oeste, four units", {}, "DF", 4, 3},
        {"Sudeste, four units", {}, "SP", 4, 3},
        {"Sul, three units: one from elsewhere", {}, "PR", 4, 2},
        {"Sul without Santa Catarina's capital", {"SC"}, "RS", 4, 1},
        {"Sudeste without two capitals", {"RJ", "ES"}, "MG", 4, 1},
        {"Sul alone with capitals", {"RS", "SC"}, "PR", 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int slot = slotOf(c.sigla);
        std::set<int> rightAt;
        // Twelve one-question rounds from ofUnits per case; the same-region count must hold under
        // each seed, not on average.
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            const learn::Round r = learn::Round::ofUnits(facts(c.noCapital), Kind::CapitalOf, {slot}, seed);
            ASSERT_EQ(r.length(), 1);
            const learn::Question& q = r.question();
            ASSERT_EQ(int(q.choices.size()), c.choices);
            // choiceTexts runs parallel to choices, one text for each slot at the same index.
            ASSERT_EQ(q.choiceTexts.size(), q.choices.size());
            EXPECT_EQ(std::set<int>(q.choices.begin(), q.choices.end()).size(), q.choices.size());
            int same = 0;
            for (std::size_t i = 0; i < q.choices.size(); ++i) {
                const std::string sigla = siglaOf(q.choices[i]);
                // A unit without a capital is never offered as a choice, even to fill up to four.
                EXPECT_FALSE(c.noCapital.count(sigla)) << sigla;
                EXPECT_EQ(q.choiceTexts[i], QString::fromStdString("Capital " + sigla));
                if (q.choices[i] == slot)
                    rightAt.insert(int(i));
                else if (kRegionOf.at(sigla) == kRegionOf.at(c.sigla))
                    ++same;
            }
            EXPECT_EQ(same, c.sameRegion);
            // answer holds the asked slot itself, not the index of the right choice among the
            // four.
            EXPECT_EQ(q.answer, slot);
        }
        // The right capital is not always in the same place.
        EXPECT_GT(rightAt.size(), 1u);
    }
}

TEST(LearnRound, CapitalChoicesNeverRepeatAName) {
    // Giving SC and RS the name "Igual" makes PR's two neighbours read the same. SP and AM, named
    // alike too, keep the filling from adding a second "Igual", so the four choices must still
    // differ and at most one of them reads "Igual".
    learn::Facts f = facts();
    // Every other capital of the Sul and two of elsewhere named alike.
    for (const char* sigla : {"SC", "RS", "SP", "AM"})
        f[std::size_t(slotOf(sigla))].capital = QStringLiteral("Igual");
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const learn::Question q = learn::Round::ofUnits(f, Kind::CapitalOf, {slotOf("PR")}, seed).question();
        EXPECT_EQ(std::set<QString>(q.choiceTexts.begin(), q.choiceTexts.end()).size(), 4u) << seed;
        EXPECT_EQ(std::count(q.choiceTexts.begin(), q.choiceTexts.end(), QStringLiteral("Igual")), 1) << seed;
    }
}

TEST(LearnRound, FewerCapitalsFewerChoices) {
    learn::Facts f = facts();
    // Only RO and BA keep capitals, so a full CapitalOf round has two questions, and each offers
    // just those two units rather than four.
    for (int s = 1; s <= units::kSlots; ++s)
        if (siglaOf(s) != "RO" && siglaOf(s) != "BA") f[std::size_t(s)].capital.clear();
    const learn::Round r = learn::Round::draw(f, Kind::CapitalOf, 27, 3);
    ASSERT_EQ(r.length(), 2);
    for (const learn::Question& q : r.questions()) {
        std::vector<int> sorted = q.choices;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{slotOf("RO"), slotOf("BA")}));
    }
}

// Region choices are the numbers 1 to 5 in the legend's order with their names, whatever the seed.
// PI is renamed "Piauí" so the question shows its article ("o Piauí").
TEST(LearnRound, RegionQuestionsOfferTheLegendsRegions) {
    learn::Facts f = facts();
    f[std::size_t(slotOf("PI"))].name = QStringLiteral("Piauí");
    const learn::Round r = learn::Round::ofUnits(f, Kind::RegionOf, {slotOf("PI")}, 9);
    EXPECT_EQ(r.question().choices, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(r.question().choiceTexts,
              (std::vector<QString>{QStringLiteral("Norte"), QStringLiteral("Nordeste"),
                                    QStringLiteral("Centro Oeste"), QStringLiteral("Sudeste"),
                                    QStringLiteral("Sul")}));
    EXPECT_EQ(r.question().text, QStringLiteral("A que região pertence o Piauí?"));
}

// What an answer of each kind counts: `picked` by sigla (a unit) or as a number.
TEST(LearnRound, AnAnswerIsRightWrongOrNoAnswerAtAll) {
    const struct {
        const char* what;
        Kind kind;
        const char* asked;
        // Slot 28 lies past the last unit and counts as no answer; 0 is what a click on no unit
        // gives.
        int picked; // a slot or a region; -100 - n: the n-th choice that is not the unit
        Outcome outcome;
    } cases[] = {
        {"the unit picked", Kind::Where, "TO", slotOf("TO"), Outcome::Right},
        {"a neighbour picked", Kind::Where, "TO", slotOf("GO"), Outcome::Wrong},
        {"nothing under the pointer", Kind::Where, "TO", 0, Outcome::Ignored},
        {"Marajó's separate point", Kind::Where, "TO", 28, Outcome::Ignored},
        {"the capital's unit", Kind::StateOf, "RO", slotOf("RO"), Outcome::Right},
        {"another unit", Kind::StateOf, "RO", slotOf("AC"), Outcome::Wrong},
        {"the right capital", Kind::CapitalOf, "BA", slotOf("BA"), Outcome::Right},
        {"another capital offered", Kind::CapitalOf, "BA", -100, Outcome::Wrong},
        {"a capital not offered", Kind::CapitalOf, "BA", slotOf("RS"), Outcome::Ignored},
        {"Piauí in the Nordeste", Kind::RegionOf, "PI", 2, Outcome::Right},
        {"Tocantins in the Norte", Kind::RegionOf, "TO", 1, Outcome::Right},
        {"Distrito Federal in the Centro Oeste", Kind::RegionOf, "DF", 3, Outcome::Right},
        {"Espírito Santo in the Sudeste", Kind::RegionOf, "ES", 4, Outcome::Right},
        {"Santa Catarina in the Sul", Kind::RegionOf, "SC", 5, Outcome::Right},
        {"Piauí in the Norte", Kind::RegionOf, "PI", 1, Outcome::Wrong},
        {"no region 6", Kind::RegionOf, "PI", 6, Outcome::Ignored},
        {"no region 0", Kind::RegionOf, "PI", 0, Outcome::Ignored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int slot = slotOf(c.asked);
        // RS is built without a capital, so in the "a capital not offered" case it can never be
        // among BA's choices, and picking it is sure to be Ignored.
        learn::Round r = learn::Round::ofUnits(facts({"RS"}), c.kind, {slot}, 11);
        ASSERT_EQ(r.length(), 1);
        int picked = c.picked;
        // Replaces the marker with the first offered slot that is not the asked one; it exists
        // because CapitalOf always offers four here.
        if (picked == -100)
            picked = *std::find_if(r.question().choices.begin(), r.question().choices.end(),
                                   [&](int s) { return s != slot; });
        // An ignored pick leaves the round untouched: answered stays 0 and the single question is
        // still open. Right or Wrong ends this one-question round.
        EXPECT_EQ(r.answer(picked), c.outcome);
        const bool counted = c.outcome != Outcome::Ignored;
        EXPECT_EQ(r.answered(), counted ? 1 : 0);
        EXPECT_EQ(r.finished(), counted);
        EXPECT_EQ(r.right(), c.outcome == Outcome::Right ? 1 : 0);
        // missed records the asked slot, never the one that was picked.
        EXPECT_EQ(r.missed(), c.outcome == Outcome::Wrong ? std::vector<int>{slot} : std::vector<int>{});
        // After the end nothing more is taken.
        if (counted) {
            // Once finished, even the right slot is Ignored, so nothing can be counted twice.
            EXPECT_EQ(r.answer(slot), Outcome::Ignored);
        }
    }
}

// A whole round answered by a script: R right, W wrong, I not an answer.
TEST(LearnRound, ScoreAndMissesOverARoundAndItsRepeat) {
    learn::Round r = learn::Round::draw(facts(), Kind::Where, 10, 77);
    // Twelve steps: seven R, three W and two I. The ten that count end the round exactly on the
    // last step, giving 7 right.
    const std::string script = "RWRIRWWRRIRR";
    std::vector<int> wrongSlots;
    for (char step : script) {
        const learn::Question q = r.question();
        // The next slot, with 27 wrapping to 1, is never the asked one, so every W is surely
        // wrong.
        const int wrong = q.slot % units::kSlots + 1;
        if (step == 'W') wrongSlots.push_back(q.slot);
        EXPECT_EQ(r.answer(step == 'R'   ? q.slot
                           : step == 'W' ? wrong
                                         : 0),
                  step == 'R'   ? Outcome::Right
                  : step == 'W' ? Outcome::Wrong
                                : Outcome::Ignored);
    }
    EXPECT_TRUE(r.finished());
    EXPECT_EQ(r.answered(), 10);
    EXPECT_EQ(r.right(), 7);
    // The misses are kept in the order they were asked.
    EXPECT_EQ(r.missed(), wrongSlots);
    EXPECT_FALSE(r.isRepeat());

    // The repeat asks exactly the three missed slots, possibly shuffled by the new seed, hence the
    // sorting. It starts with no right answers and no misses.
    learn::Round again = r.repeatMisses(5);
    EXPECT_TRUE(again.isRepeat());
    std::vector<int> asked = slotsOf(again), expected = wrongSlots;
    std::sort(asked.begin(), asked.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(again.kind(), Kind::Where);
    EXPECT_EQ(again.right(), 0);
    EXPECT_TRUE(again.missed().empty());

    // A new round after the repeat is of the length first chosen again.
    const learn::Round fresh = again.another(6);
    EXPECT_FALSE(fresh.isRepeat());
    EXPECT_EQ(fresh.length(), 10);
    EXPECT_EQ(fresh.answered(), 0);
    EXPECT_EQ(fresh.kind(), Kind::Where);
}

TEST(LearnRound, ARoundOfUnitsDropsWhatCannotBeAsked) {
    // AC twice, 0 and 28 test that duplicates and slots outside 1 to 27 are dropped. SC, built
    // without a capital, is asked Where but not StateOf.
    const std::vector<int> given = {slotOf("AC"), slotOf("AC"), 0, 28, slotOf("BA"), slotOf("SC")};
    const struct {
        Kind kind;
        std::vector<std::string> asked;
    } cases[] = {
        {Kind::Where, {"AC", "BA", "SC"}},
        {Kind::StateOf, {"AC", "BA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const learn::Round r = learn::Round::ofUnits(facts({"SC"}), c.kind, given, 1);
        std::vector<int> asked = slotsOf(r), expected;
        for (const std::string& s : c.asked)
            expected.push_back(slotOf(s));
        std::sort(asked.begin(), asked.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(asked, expected);
    }
    // Nothing missed: a repeat with no question, finished at once.
    learn::Round none = learn::Round::ofUnits(facts(), Kind::Where, {}, 1);
    EXPECT_EQ(none.length(), 0);
    EXPECT_TRUE(none.finished());
    // A round with no questions takes no answer, not even slot 1.
    EXPECT_EQ(none.answer(1), Outcome::Ignored);
}

} // namespace
