#include "map/LearnText.h"

#include <algorithm>

namespace map::learn {

QString progressText(const Round& round) {
    // The min keeps the last question number once every question is answered: 10 of 10 gives
    // "Pergunta 10 de 10", not 11. An empty round shows 0.
    const int current = std::min(round.answered() + 1, round.length());
    return QStringLiteral("Pergunta %1 de %2 — acertos: %3")
        .arg(current)
        .arg(round.length())
        .arg(round.right());
}

QString scoreText(const Round& round) {
    return QStringLiteral("Acertos: %1 de %2").arg(round.right()).arg(round.length());
}

QString durationText(std::int64_t milliseconds) {
    // Rounds to the nearest second: 1499 ms gives 1 s, 1500 ms gives 2 s; zero or negative gives
    // 0.
    const std::int64_t seconds = milliseconds <= 0 ? 0 : (milliseconds + 500) / 1000;
    // For example, 3725000 ms is 3725 s: h 1, min 2, s 5, so "1 h 02 min 05 s".
    const std::int64_t h = seconds / 3600, min = seconds / 60 % 60, s = seconds % 60;
    const QString twoDigits = QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
    if (h > 0)
        return QStringLiteral("%1 h %2 min %3 s").arg(h).arg(min, 2, 10, QLatin1Char('0')).arg(twoDigits);
    if (min > 0) return QStringLiteral("%1 min %2 s").arg(min).arg(twoDigits);
    // Below a minute the seconds are not padded: "5 s".
    return QStringLiteral("%1 s").arg(s);
}

QStringList missedNames(const Round& round) {
    QStringList names;
    for (int slot : round.missed())
        names << round.facts()[std::size_t(slot)].name;
    return names;
}

} // namespace map::learn
