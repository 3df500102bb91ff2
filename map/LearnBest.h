#pragma once
// The best score of each kind of question, kept in the database (CONSTANTE, one
// key a kind, as "right/questions": "9/10") so it outlives the program.

#include <optional>
#include <string>

#include "map/LearnRound.h"

namespace storage {
class Database;
}

namespace map::learn {

struct Score {
    int right = 0;
    int questions = 0;
    bool operator==(const Score&) const = default;
};

// The CONSTANTE key of each kind ("APRENDER_ONDE", …).
std::string bestKey(Kind kind);

// The score a round counts for its kind's best: a whole round once it is over;
// nothing for a round still going, one of misses or one without questions.
std::optional<Score> scoreOf(const Round& round);

// Whether `score` beats `best`: more right answers in proportion, or as many in
// proportion of more questions (27 of 27 beats 10 of 10). Anything beats none.
bool beats(const Score& score, const std::optional<Score>& best);

// The kind's best score; none when none is kept, or when the text kept is not a
// score (edited by hand). Storage errors propagate.
std::optional<Score> readBest(storage::Database& db, Kind kind);

// Keeps `score` as the kind's best when it beats the one kept, in one transaction;
// true when it was written. A read-only database is left alone (false). Storage
// errors propagate, with nothing changed.
bool keepBest(storage::Database& db, Kind kind, const Score& score);

} // namespace map::learn
