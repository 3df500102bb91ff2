/*
 * Holds the number rules that the grid save and the figures import share. decimalParam turns typed
 * text into an integer or real parameter. roundedParam cleans up a computed double before it is
 * stored. replaced and without are the character edits applied to cells before they are read.
 */
#include "editor/Figures.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "storage/Numbers.h"
#include "storage/Text.h"

namespace editor {

// The canonical C form from readDecimal is tried as an int64 when it is whole. If it overflows, it
// falls through to double. A double that overflows or is not finite, such as "1e400", gives
// nothing.
std::optional<storage::Param> decimalParam(std::string_view text) {
    const std::optional<storage::numbers::Written> w = storage::numbers::readDecimal(text, ".");
    if (!w) return std::nullopt;
    const std::string_view n = w->cForm;
    if (w->whole) {
        std::int64_t v = 0;
        const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
        if (ec == std::errc() && end == n.data() + n.size()) return storage::Param(v);
        // Too long for an integer: kept as a real.
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
    if (ec != std::errc() || end != n.data() + n.size() || !std::isfinite(v)) return std::nullopt;
    return storage::Param(v);
}

storage::Param roundedParam(double v) {
    char buf[64];
    // Fourteen digits after the point in scientific form is 15 significant digits. Reading that
    // back rounds away binary noise, so a product that lands a hair off 1234567 comes back as
    // exactly 1234567.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    double r = v;
    if (ec == std::errc()) std::from_chars(buf, end, r);
    // Whole values within the integer range are stored as integers.
    if (std::isfinite(r) && std::trunc(r) == r && std::fabs(r) < 9.2e18) return static_cast<std::int64_t>(r);
    return r;
}

std::string replaced(std::string_view text, char from, char to) {
    std::string s(text);
    for (char& c : s)
        if (c == from) c = to;
    return s;
}

std::string without(std::string_view text, char drop) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != drop) s.push_back(c);
    return s;
}

} // namespace editor
