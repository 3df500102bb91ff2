// What the learning panel says beside a round, and which digit answers what.
#include <gtest/gtest.h>

#include "map/LearnPanel.h"

using map::learn::Kind;

namespace {

// Each text is compared word for word, so a change of wording in the panel's titles or score lines
// must be made here too. timeText takes milliseconds: 65'000 is one minute and five seconds, with
// the seconds written in two digits.
TEST(LearnPanel, KindTitlesBestAndTime) {
    EXPECT_EQ(map::learn::kindTitle(Kind::Where), QStringLiteral("Onde fica?"));
    EXPECT_EQ(map::learn::kindTitle(Kind::CapitalOf), QStringLiteral("Qual é a capital?"));
    EXPECT_EQ(map::learn::kindTitle(Kind::StateOf), QStringLiteral("É capital de qual estado?"));
    EXPECT_EQ(map::learn::kindTitle(Kind::RegionOf), QStringLiteral("A que região pertence?"));
    EXPECT_EQ(map::learn::bestText(std::nullopt), QStringLiteral("Melhor: nenhum"));
    EXPECT_EQ(map::learn::bestText(map::learn::Score{9, 10}), QStringLiteral("Melhor: 9 de 10"));
    EXPECT_EQ(map::learn::timeText(65'000), QStringLiteral("Tempo: 1 min 05 s"));
}

TEST(LearnPanel, DigitsAnswerTheChoicesOnly) {
    // A digit answers only CapitalOf and RegionOf, and takes the choice at digit minus one. With
    // capitals {4, 7, 1, 9}, digit 1 gives slot 4 and digit 4 gives 9, while 5 and 0 fall outside
    // the list and give 0. Where and StateOf give 0 for every digit.
    const std::vector<int> capitals{4, 7, 1, 9}, regions{1, 2, 3, 4, 5};
    const struct {
        Kind kind;
        const std::vector<int>* choices;
        int digit, answer;
    } cases[] = {
        {Kind::CapitalOf, &capitals, 1, 4}, {Kind::CapitalOf, &capitals, 4, 9},
        {Kind::CapitalOf, &capitals, 5, 0}, {Kind::CapitalOf, &capitals, 0, 0},
        {Kind::RegionOf, &regions, 5, 5},   {Kind::RegionOf, &regions, 6, 0},
        {Kind::Where, &regions, 1, 0},      {Kind::StateOf, &capitals, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map::learn::answerOfDigit(c.kind, *c.choices, c.digit), c.answer)
            << int(c.kind) << " digit " << c.digit;
}

} // namespace
