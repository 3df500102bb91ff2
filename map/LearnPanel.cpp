/*
 * Turns the round's kinds, best score and time into the panel's texts, and maps digit keys to
 * choices for the kinds answered in the panel.
 */
#include "map/LearnPanel.h"

#include "map/LearnText.h"

namespace map::learn {

QString kindTitle(Kind kind) {
    switch (kind) {
    case Kind::Where:
        return QStringLiteral("Onde fica?");
    case Kind::CapitalOf:
        return QStringLiteral("Qual é a capital?");
    case Kind::StateOf:
        return QStringLiteral("É capital de qual estado?");
    case Kind::RegionOf:
        // Region questions fall through to the return after the switch, so a value outside the
        // enumerators also gets the region title.
        break;
    }
    return QStringLiteral("A que região pertence?");
}

QString bestText(const std::optional<Score>& best) {
    if (!best) return QStringLiteral("Melhor: nenhum");
    return QStringLiteral("Melhor: %1 de %2").arg(best->right).arg(best->questions);
}

QString timeText(std::int64_t milliseconds) {
    return QStringLiteral("Tempo: ") + durationText(milliseconds);
}

int answerOfDigit(Kind kind, const std::vector<int>& choices, int digit) {
    // Digits answer nothing on the map's kinds. Otherwise digit 3 with four choices gives
    // choices[2], and digit 5 gives 0.
    if (kind == Kind::Where || kind == Kind::StateOf) return 0;
    if (digit < 1 || digit > int(choices.size())) return 0;
    return choices[std::size_t(digit - 1)];
}

bool answeredOnMap(Kind kind) {
    return kind == Kind::Where || kind == Kind::StateOf;
}

} // namespace map::learn
