#pragma once
// The number rules shared by the editor's save and the figures import.

#include <optional>
#include <string_view>

#include "storage/Database.h"

namespace editor {

// A decimal number written with "." as the decimal separator and no grouping:
// [+|-] digits [. digits] [(e|E) [+|-] digits], surrounding blanks ignored. It is
// bound as an integer when written without a point or exponent (and fits), otherwise
// as a real. Nothing when the text is not such a number (an empty text included).
std::optional<storage::Param> decimalParam(std::string_view text);

// `v` rounded to 15 significant digits, bound as an integer when whole.
storage::Param roundedParam(double v);

// The text with every `from` replaced by `to`, and with every `drop` removed.
std::string replaced(std::string_view text, char from, char to);
std::string without(std::string_view text, char drop);

} // namespace editor
