#pragma once
// Text helpers. Program text is single-byte Windows-1252 held in std::string;
// the database stores UTF-8 and the widgets speak Unicode (QString).

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace storage::text {

// Database UTF-8 -> program text (one- and two-byte sequences only; a 0 result becomes 0xFF).
std::string utf8Decode(std::string_view utf8);
// Program text -> database UTF-8 (each byte taken as the code point of the same value).
std::string utf8Encode(std::string_view program);
// Cuts at every occurrence of `sep`; always one field more than separators.
std::vector<std::string> split(std::string_view s, char sep);
// Removes leading and trailing characters with codes 0 to 32.
std::string trim(std::string_view s);

// Program text (Windows-1252) <-> widget text. A character outside Windows-1252 becomes '?'.
QString toWidget(std::string_view program);
std::string fromWidget(const QString& s);

// Program text cut to at most `max` characters (max >= 1): a longer one keeps its
// first max - 1 and ends with Windows-1252's "…", so a screen never lays out more
// than it can show.
std::string capped(std::string_view program, std::size_t max);

// The most characters of a name (a unit's, a capital's, an office holder's) the
// screens show whole; the data panel ends a longer one in "…".
inline constexpr std::size_t kNameChars = 80;

// A name or sigla without accents, case or blanks around it, for comparing what
// people write: "  São Luís " and "SAO LUIS" fold alike.
QString folded(const QString& s);

// Most characters of a user's text that a message quotes.
inline constexpr qsizetype kQuoteLimit = 60;
// A user's text as a message quotes it: whole up to kQuoteLimit characters, otherwise
// its first kQuoteLimit - 1 characters and "…", so no box grows with what was typed.
// Line breaks and tabs become blanks (a quote stays on one line); a character beyond
// the basic plane is never cut in half.
QString quote(const QString& s);
// A file's path as a message quotes it: whole up to kQuoteLimit characters, otherwise
// "…" and its last kQuoteLimit - 1 characters, so the file's own name stays.
QString quotePath(const QString& path);

} // namespace storage::text
