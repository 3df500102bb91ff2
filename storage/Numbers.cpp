#include "storage/Numbers.h"

#include "storage/Text.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <system_error>

// What parse() accepts, after leading and trailing characters with codes 0 to 32
// are trimmed:
//   [+|-] digits [<decimal separator> digits] [(e|E) [+|-] digits]
// with at least one digit before or after the separator and at least one digit in
// the exponent. The separator is the one of QLocale() (',' in pt_BR, '.' in en_US);
// the other mark, group separators, "inf" and "nan" are refused. Every text general()
// produces is of this form, so a value read from the database parses back exactly.

namespace storage::numbers {

namespace {

// The locale's decimal separator as program text (one byte in every Latin locale).
std::string decimalSeparator() {
    return storage::text::fromWidget(QLocale().decimalPoint());
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips digits from `i`; returns how many there were.
std::size_t skipDigits(std::string_view s, std::size_t& i) {
    const std::size_t from = i;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    return i - from;
}

[[noreturn]] void fail(std::string_view programText, const char* what) {
    throw ParseError("'" + std::string(programText) + "' is not a valid " + what + " value");
}

} // namespace

std::optional<Written> readDecimal(std::string_view text, std::string_view separator) {
    const std::string trimmed = storage::text::trim(text);
    const std::string_view s = trimmed;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = skipDigits(s, i);
    std::size_t fracAt = std::string_view::npos;
    if (!separator.empty() && s.substr(i, separator.size()) == separator) {
        fracAt = i;
        i += separator.size();
        digits += skipDigits(s, i);
    }
    if (digits == 0) return std::nullopt;
    bool exponent = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        exponent = true;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (skipDigits(s, i) == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    // from_chars takes neither a leading '+' nor a locale separator.
    Written w;
    w.whole = fracAt == std::string_view::npos && !exponent;
    const std::size_t start = s.front() == '+' ? 1 : 0;
    if (fracAt == std::string_view::npos) {
        w.cForm.assign(s.substr(start));
    } else {
        w.cForm.assign(s.substr(start, fracAt - start));
        w.cForm.push_back('.');
        w.cForm.append(s.substr(fracAt + separator.size()));
    }
    return w;
}

double parse(std::string_view programText) {
    const std::optional<Written> w = readDecimal(programText, decimalSeparator());
    if (!w) fail(programText, "floating point");
    const std::string& c = w->cForm;
    double v = 0;
    const auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), v);
    if (ec != std::errc() || end != c.data() + c.size()) fail(programText, "floating point");
    return v;
}

long long parseInt(std::string_view programText) {
    const std::string trimmed = storage::text::trim(programText);
    std::string_view s = trimmed;
    // One optional sign, then digits only. from_chars takes a '-' but no '+'.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const std::size_t first = !s.empty() && s.front() == '-' && trimmed.front() != '+' ? 1 : 0;
    std::size_t i = first;
    if (skipDigits(s, i) == 0 || i != s.size()) fail(programText, "integer");
    long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) fail(programText, "integer");
    return v;
}

std::string general(double v) {
    char buf[64];
    // The library's general form turns to scientific notation below 0.0001; the
    // program's only below 0.00001. In between: fixed, 15 significant digits
    // (4 zeros after the separator, then the digits), trailing zeros dropped.
    const bool fixedSmall = std::fabs(v) >= 1e-5 && std::fabs(v) < 1e-4;
    const auto [end, ec] = fixedSmall
                               ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 19)
                               : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string out(buf, ec == std::errc() ? end : buf);
    if (fixedSmall) {
        while (out.back() == '0')
            out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    const std::size_t dot = out.find('.');
    if (dot != std::string::npos) out.replace(dot, 1, decimalSeparator());
    return out;
}

QString grouped(double v, int decimals) {
    QLocale loc;
    loc.setNumberOptions(loc.numberOptions() & ~QLocale::OmitGroupSeparator);
    return loc.toString(v, 'f', decimals);
}

std::string keyText(std::string_view programText) {
    try {
        return std::to_string(parseInt(programText));
    } catch (const ParseError&) {
        return "0";
    }
}

} // namespace storage::numbers
