#pragma once
// The tooltips of the bars and their sums: each figure with its unit, its share of
// Brazil and the reference of the data, and for the units counted the density and
// the PIB per capita. No widgets: the map screen sets what these give.

#include <QString>
#include <array>

namespace storage {
class Database;
}

namespace map::figuretips {

// What a database says its figures are ("Censo 2022", "2022", "2021"); empty
// where it says nothing, and the tooltip then names no reference.
struct References {
    QString population, area, pib;
};

// CONSTANTE's REF_POPULACAO, REF_AREA and REF_PIB.
References readReferences(storage::Database& db);

// The sums shown (population, area in km², PIB in R$ mil) and Brazil's totals.
using Figures = std::array<double, 3>;

// "44.411.238 habitantes — 21,87 % da população do Brasil (Censo 2022)" and the density.
QString population(const Figures& sums, const Figures& brazil, const References& refs);
// "248.219,48 km² — 2,92 % da área do Brasil (2022)" and the density.
QString area(const Figures& sums, const Figures& brazil, const References& refs);
// "PIB de R$ 2.719.751.231 mil (R$ 2,72 trilhões) — 30,18 % do PIB do Brasil (2021)"
// and the PIB per capita.
QString pib(const Figures& sums, const Figures& brazil, const References& refs);

// A sum of reais in words: "R$ 2,72 trilhões", "R$ 1,00 bilhão", "R$ 950,00 milhões";
// below a million, the sum itself.
QString reaisInWords(double reais);

} // namespace map::figuretips
