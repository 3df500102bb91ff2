#pragma once
// Numbers in the user's regional format (QLocale(): the system locale unless a
// default was set, which tests do to pin it).

#include <QString>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace storage::numbers {

class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A decimal number as the user wrote it: `cForm` is what from_chars reads (no '+',
// '.' as the separator); `whole` when it was written without separator or exponent.
struct Written {
    std::string cForm;
    bool whole = false;
};
// The one reader of decimal numbers: [+|-] digits [separator digits] [(e|E) [+|-] digits],
// at least one digit, surrounding codes 0 to 32 ignored, no grouping; nothing when
// `text` is not such a number.
std::optional<Written> readDecimal(std::string_view text, std::string_view separator);

// Parses a decimal number written with the locale's decimal separator (no grouping):
// [+|-] digits [separator digits] [(e|E) [+|-] digits], surrounding codes 0 to 32 ignored.
// Throws ParseError whose text names the value: "'abc' is not a valid floating point value".
double parse(std::string_view programText);
// Parses a decimal integer; throws ParseError "'x' is not a valid integer value".
long long parseInt(std::string_view programText);
// A key read from the database, as it goes into the next statement: the integer it
// holds, written by the program itself, or "0" (which matches no row) when it holds none.
std::string keyText(std::string_view programText);

// Shortest general form with up to 15 significant digits, locale decimal separator
// (what the storage layer gives for a float column): fixed notation unless the
// value needs more than 15 integer digits or is below 0.00001.
std::string general(double v);
// "%.0n" / "%.2n": fixed decimals, thousands grouped, locale separators.
QString grouped(double v, int decimals);

} // namespace storage::numbers
