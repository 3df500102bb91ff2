/*
 * Builds and plays rounds from a copy of the facts. draw keeps the units that can be asked,
 * shuffles them and cuts the list to the length. build then shuffles again and makes each question
 * with its choices. ofUnits does the same for a given list of units, which repeatMisses feeds with
 * the misses. answer moves m_next forward, counting hits and recording misses. Every order comes
 * from one mt19937 per build, so a seed fixes the whole round.
 */
#include "map/LearnRound.h"

#include <algorithm>
#include <random>

#include "map/UnitTable.h"

namespace map::learn {

namespace {

// Fisher-Yates on the generator's own numbers (whose sequence the standard fixes),
// so a seed gives the same order with any standard library.
void shuffleDrawn(std::vector<int>& v, std::mt19937& rng) {
    // From the last place down to the second, each element is swapped with one drawn from the
    // places up to it. An empty or one-element vector is left as it is.
    for (std::size_t i = v.size(); i > 1; --i)
        std::swap(v[i - 1], v[rng() % i]);
}

bool inSlots(int slot) {
    return slot >= 1 && slot <= units::kSlots;
}

// The capitals offered with that of `slot`: three others, those of its region
// first, never two of the same name; then all four in a drawn order.
std::vector<int> capitalChoices(const Facts& facts, int slot, std::mt19937& rng) {
    std::vector<int> sameRegion, otherRegions;
    for (int s = 1; s <= units::kSlots; ++s) {
        // The unit asked about and units without a capital are never offered as wrong choices.
        if (s == slot || facts[std::size_t(s)].capital.isEmpty()) continue;
        (facts[std::size_t(s)].region == facts[std::size_t(slot)].region ? sameRegion : otherRegions)
            .push_back(s);
    }
    shuffleDrawn(sameRegion, rng);
    shuffleDrawn(otherRegions, rng);
    std::vector<int> choices{slot};
    // The units of the same region are taken first, then the others, until there are four choices.
    // A capital whose name is already offered is skipped. When fewer distinct capitals exist,
    // fewer choices result.
    for (const std::vector<int>* from : {&sameRegion, &otherRegions})
        for (int s : *from) {
            if (int(choices.size()) == kCapitalChoices) break;
            const QString& capital = facts[std::size_t(s)].capital;
            if (std::none_of(choices.begin(), choices.end(),
                             [&](int c) { return facts[std::size_t(c)].capital == capital; }))
                choices.push_back(s);
        }
    // Without this, the right capital would always stand first.
    shuffleDrawn(choices, rng);
    return choices;
}

} // namespace

Round Round::build(const Facts& facts, Kind kind, std::vector<int> slots, std::uint32_t seed) {
    Round r;
    r.m_facts = facts;
    r.m_kind = kind;
    // One generator serves the shuffle of the units and every question's capital choices in turn,
    // so the seed fixes them all.
    std::mt19937 rng(seed);
    shuffleDrawn(slots, rng);
    for (int slot : slots) {
        const Unit& unit = facts[std::size_t(slot)];
        Question q;
        q.kind = kind;
        q.slot = slot;
        q.text = questionText(kind, unit, articleOf(slot));
        q.answer = kind == Kind::RegionOf ? unit.region : slot;
        if (kind == Kind::CapitalOf) {
            q.choices = capitalChoices(facts, slot, rng);
            for (int c : q.choices)
                q.choiceTexts.push_back(facts[std::size_t(c)].capital);
        }
        // The region choices are not shuffled: they keep the order 1..kRegions.
        if (kind == Kind::RegionOf)
            for (int region = 1; region <= units::kRegions; ++region) {
                q.choices.push_back(region);
                q.choiceTexts.push_back(QString::fromLatin1(unitmap::regionName(region)));
            }
        r.m_questions.push_back(std::move(q));
    }
    return r;
}

Round Round::draw(const Facts& facts, Kind kind, int length, std::uint32_t seed) {
    std::vector<int> slots;
    for (int s = 1; s <= units::kSlots; ++s)
        if (askable(kind, facts[std::size_t(s)])) slots.push_back(s);
    // Drawn from all that can be asked, then cut: every unit has its chance.
    std::mt19937 rng(seed);
    shuffleDrawn(slots, rng);
    // A negative length gives an empty round. A length above the askable count keeps all of them:
    // 10 asked with 8 askable gives 8. m_asked still records 10, for another().
    slots.resize(std::size_t(std::clamp(length, 0, int(slots.size()))));
    // build gets a seed drawn from this generator, so its own shuffle does not repeat the one
    // above.
    Round r = build(facts, kind, std::move(slots), rng());
    r.m_asked = length;
    return r;
}

Round Round::ofUnits(const Facts& facts, Kind kind, const std::vector<int>& slots, std::uint32_t seed) {
    std::vector<int> kept;
    // The first occurrence keeps its place; repeats, slots outside 1..27 and units that cannot be
    // asked are dropped before the shuffle.
    for (int s : slots)
        if (inSlots(s) && askable(kind, facts[std::size_t(s)]) &&
            std::find(kept.begin(), kept.end(), s) == kept.end())
            kept.push_back(s);
    const int length = int(kept.size());
    Round r = build(facts, kind, std::move(kept), seed);
    r.m_asked = length;
    r.m_repeat = true;
    return r;
}

Round Round::repeatMisses(std::uint32_t seed) const {
    Round r = ofUnits(m_facts, m_kind, m_missed, seed);
    // The original length asked for is carried over, so another() after a round of misses draws a
    // full-length round again.
    r.m_asked = m_asked;
    return r;
}

Round Round::another(std::uint32_t seed) const {
    return draw(m_facts, m_kind, m_asked, seed);
}

Outcome Round::answer(int picked) {
    if (finished()) return Outcome::Ignored;
    const Question& q = question();
    // With no choices (the map's kinds), any slot 1..27 is taken. Otherwise the pick must be one
    // of the offered values.
    const bool takes = q.choices.empty()
                           ? inSlots(picked)
                           : std::find(q.choices.begin(), q.choices.end(), picked) != q.choices.end();
    // An ignored pick neither counts nor advances, so the same question stays current.
    if (!takes) return Outcome::Ignored;
    const bool right = picked == q.answer;
    if (right)
        ++m_right;
    else
        m_missed.push_back(q.slot);
    ++m_next;
    return right ? Outcome::Right : Outcome::Wrong;
}

} // namespace map::learn
