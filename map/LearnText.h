#pragma once
// What the learning mode's panel says of a round: how far it is, and at its end
// the score, the time taken and the units missed.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "map/LearnRound.h"

namespace map::learn {

// "Pergunta 4 de 10 — acertos: 3": the question being asked (the last one once
// the round is over) and the right answers so far.
QString progressText(const Round& round);

// "Acertos: 7 de 10".
QString scoreText(const Round& round);

// A time taken, to the nearest second: "45 s", "1 min 05 s", "1 h 02 min 05 s";
// "0 s" for anything below half a second.
QString durationText(std::int64_t milliseconds);

// The names of the units missed, in the order they were asked.
QStringList missedNames(const Round& round);

} // namespace map::learn
