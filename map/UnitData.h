#pragma once
// Reading one unit's row, capital, governor, mayor and parties for the data panel.

#include <cstddef>
#include <string>

#include "storage/Text.h"

namespace storage {
class Database;
class Result;
} // namespace storage

namespace map::unitdata {

// The three figures of a unit, as the bars add them (PIB in R$ mil).
struct Figures {
    double population = 0;
    double area = 0;
    double pib = 0;
};

// The most characters the data panel shows of a name (unit, capital, holder), of a
// sigla and of a party's full name (the tooltip); a longer text ends in "…".
inline constexpr std::size_t kNameChars = storage::text::kNameChars;
inline constexpr std::size_t kSiglaChars = 20;
inline constexpr std::size_t kPartyNameChars = 120;

// What the data panel shows, as program (Windows-1252) text, each text capped.
struct Panel {
    std::string estado; // "nome-sigla"
    std::string capital;
    std::string governor;
    std::string governorParty;     // abbreviation
    std::string governorPartyName; // full name (tooltip)
    std::string mayor;
    std::string mayorParty;
    std::string mayorPartyName;
};

// The figures in the named columns of the current row (PIB divided by 1000). A
// result at its end leaves them empty, which the parsing refuses with
// storage::numbers::ParseError, as it does a malformed figure.
Figures parseFigures(const storage::Result& r, const char* population, const char* area, const char* pib);

// Reads the ESTADO row of `code` and parses its figures.
// Throws storage::numbers::ParseError on a missing row or a malformed figure.
Figures readFigures(storage::Database& db, int code);

// The figures of `code` as the bar update adds them: `known` as it is when all
// three are there; when one of them is zero (never read, or stored as zero) the
// figures-only read refreshes `known` first. Throws as readFigures, leaving
// `known` as it was.
const Figures& figuresForBars(storage::Database& db, int code, Figures& known);

// The full read: the figures of `code` (into `figures`, before anything else, so a
// parsing error leaves the panel as it was) and what the panel shows.
// Storage and parsing errors propagate.
Panel readUnit(storage::Database& db, int code, Figures& figures);

} // namespace map::unitdata
