// The learning mode's texts of a round: the progress line, the score and the time
// taken at the end, the names of the units missed.
#include <gtest/gtest.h>

#include <string>

#include "map/LearnText.h"
#include "tests/support/TestSupport.h"

namespace {

namespace learn = map::learn;

learn::Facts facts() {
    learn::Facts f;
    for (int s = 1; s <= units::kSlots; ++s)
        f[std::size_t(s)] = {QStringLiteral("Unidade %1").arg(s), QStringLiteral("Capital %1").arg(s),
                             units::fixed()[std::size_t(s)].region};
    return f;
}

TEST(LearnText, DurationInMinutesAndSeconds) {
    const struct {
        std::int64_t ms;
        const char* text;
    } cases[] = {
        {-5000, "0 s"},
        {0, "0 s"},
        {499, "0 s"},
        {500, "1 s"},
        {45000, "45 s"},
        {59499, "59 s"},
        {59500, "1 min 00 s"},
        {65000, "1 min 05 s"},
        {64600, "1 min 05 s"},
        {600000, "10 min 00 s"},
        {3599000, "59 min 59 s"},
        {3600000, "1 h 00 min 00 s"},
        {3725000, "1 h 02 min 05 s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(learn::durationText(c.ms), QString::fromUtf8(c.text)) << c.ms;
}

// A round of ten answered by a script (R right, W wrong): the progress line after
// each answer, then the end's score and misses.
TEST(LearnText, ProgressScoreAndMissesOverARound) {
    learn::Round r = learn::Round::draw(facts(), learn::Kind::Where, 10, 2024);
    EXPECT_EQ(learn::progressText(r), QString::fromUtf8("Pergunta 1 de 10 — acertos: 0"));
    const std::string script = "RRWRWRRRRW";
    const char* const after[] = {
        "Pergunta 2 de 10 — acertos: 1",  "Pergunta 3 de 10 — acertos: 2", "Pergunta 4 de 10 — acertos: 2",
        "Pergunta 5 de 10 — acertos: 3",  "Pergunta 6 de 10 — acertos: 3", "Pergunta 7 de 10 — acertos: 4",
        "Pergunta 8 de 10 — acertos: 5",  "Pergunta 9 de 10 — acertos: 6", "Pergunta 10 de 10 — acertos: 7",
        "Pergunta 10 de 10 — acertos: 7",
    };
    QStringList missed;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const int slot = r.question().slot;
        if (script[i] == 'W') missed << QStringLiteral("Unidade %1").arg(slot);
        r.answer(script[i] == 'R' ? slot : slot % units::kSlots + 1);
        EXPECT_EQ(learn::progressText(r), QString::fromUtf8(after[i])) << i;
    }
    EXPECT_EQ(learn::scoreText(r), QStringLiteral("Acertos: 7 de 10"));
    EXPECT_EQ(learn::missedNames(r), missed);
}

TEST(LearnText, ARoundWithoutQuestions) {
    const learn::Round r = learn::Round::ofUnits(facts(), learn::Kind::Where, {}, 1);
    EXPECT_EQ(learn::progressText(r), QString::fromUtf8("Pergunta 0 de 0 — acertos: 0"));
    EXPECT_EQ(learn::scoreText(r), QStringLiteral("Acertos: 0 de 0"));
    EXPECT_TRUE(learn::missedNames(r).isEmpty());
}

} // namespace
