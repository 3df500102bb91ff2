#pragma once
// A round of the learning mode, without widgets: its questions drawn without
// repeats from a seed (the same seed gives the same round), the choices of each,
// the answers counted and the units missed.

#include <QString>
#include <cstdint>
#include <vector>

#include "map/LearnQuestion.h"

namespace map::learn {

// The two lengths a round is offered in: ten questions, or every unit.
inline constexpr int kShortRound = 10;
inline constexpr int kWholeRound = units::kSlots;
// The most choices a capital question offers.
inline constexpr int kCapitalChoices = 4;

struct Question {
    Kind kind = Kind::Where;
    int slot = 0; // the unit asked about
    QString text; // "Onde fica o Tocantins?"
    // What may be answered: for a capital question the units whose capitals are
    // offered (the right one among them), in the order shown; for a region
    // question the five regions (1..5) in the legend's order; empty for the two
    // questions answered on the map, where any unit (1..27) may be picked.
    std::vector<int> choices;
    // What each choice says: the capital's name, the region's name ("Centro Oeste").
    std::vector<QString> choiceTexts;
    // The right answer: the region for a region question, otherwise `slot`.
    int answer = 0;
};

enum class Outcome {
    Ignored, // not an answer this question takes; nothing counted
    Right,
    Wrong,
};

class Round {
public:
    // Up to `length` questions of `kind` on the units that can be asked it (a
    // capital question needs a capital), drawn from `seed`; fewer when fewer units
    // can be asked. The units must be given 1..27 with their regions.
    static Round draw(const Facts& facts, Kind kind, int length, std::uint32_t seed);
    // A question on each of `slots` that can be asked `kind` (repeats and units
    // outside 1..27 dropped), in an order drawn from `seed`.
    static Round ofUnits(const Facts& facts, Kind kind, const std::vector<int>& slots, std::uint32_t seed);

    // "Repetir os erros": a round of just this round's misses.
    Round repeatMisses(std::uint32_t seed) const;
    // "Nova rodada": a round of the same kind and of the length first asked for
    // (also after a round of misses), drawn afresh.
    Round another(std::uint32_t seed) const;

    Kind kind() const { return m_kind; }
    // The number of questions in the round.
    int length() const { return int(m_questions.size()); }
    // The number of questions answered so far.
    int answered() const { return m_next; }
    bool finished() const { return m_next >= length(); }
    // The question to answer; call only before the round is finished.
    const Question& question() const { return m_questions[std::size_t(m_next)]; }
    const std::vector<Question>& questions() const { return m_questions; }

    // Answers the current question with `picked`: a unit (1..27) for the map's
    // questions, one of the choices for a capital question, a region (1..5) for a
    // region question. Anything else, or an answer after the end, is ignored.
    // A right or wrong answer moves on to the next question.
    Outcome answer(int picked);

    int right() const { return m_right; }
    // The units missed, in the order they were asked.
    const std::vector<int>& missed() const { return m_missed; }
    // A round of misses, whose score says nothing of the kind's best.
    bool isRepeat() const { return m_repeat; }
    // The units as the round was given them (names for the end screen).
    const Facts& facts() const { return m_facts; }

private:
    static Round build(const Facts& facts, Kind kind, std::vector<int> slots, std::uint32_t seed);

    Facts m_facts;
    Kind m_kind = Kind::Where;
    int m_asked = 0; // the length asked for, for another round
    bool m_repeat = false;
    std::vector<Question> m_questions;
    int m_next = 0;
    int m_right = 0;
    std::vector<int> m_missed;
};

} // namespace map::learn
