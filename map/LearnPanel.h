#pragma once
// What the learning panel offers and says beside a round, without widgets: the
// kinds of question by name, the best score kept, the time taken, and which key
// answers what.

#include <QRgb>
#include <QString>
#include <optional>

#include "map/LearnBest.h"
#include "map/LearnQuestion.h"

namespace map::learn {

// A unit picked wrongly, painted neutral grey; the units missed in a round, at its end.
inline constexpr QRgb kWrongColour = qRgb(150, 150, 150);
inline constexpr QRgb kMissedColour = qRgb(255, 140, 0);

// The kind as the panel offers it: "Onde fica?", "Qual é a capital?", …
QString kindTitle(Kind kind);

// "Melhor: 9 de 10"; "Melhor: nenhum" before a round of the kind has ended.
QString bestText(const std::optional<Score>& best);

// "Tempo: 1 min 05 s".
QString timeText(std::int64_t milliseconds);

// Whether a question of `kind` is answered by a click on the map (where a unit
// lies, whose capital a city is), not by one of the panel's choices.
bool answeredOnMap(Kind kind);

// The answer a digit key gives (1 for Key 1 …) to a question of `kind` with
// `choices` offered: the choice it stands for, or 0 when the key answers nothing
// (a question answered on the map, or a digit beyond the choices).
int answerOfDigit(Kind kind, const std::vector<int>& choices, int digit);

} // namespace map::learn
