/*
 * Converts text between the program's single-byte Windows-1252 strings, the database's UTF-8 and
 * Qt's UTF-16 QString, and trims, splits, shortens and folds text for display and comparison.
 * toWidget and fromWidget share the kHigh table, so a byte sent through toWidget and back through
 * fromWidget returns as itself.
 */
#include "storage/Text.h"

#include <array>

namespace storage::text {

namespace {

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control character of the same value,
// so every byte has a character and comes back as itself.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

char16_t toUnicode(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
    return b;
}

// The Windows-1252 byte of a code point, or '?' when the code page has none.
char toCp1252(char32_t c) {
    // Code points below 0x80 and from 0xA0 to 0xFF are their own byte; every other one is looked
    // up in kHigh's 32 entries, so U+20AC gives 0x80 and U+0080, absent from the table, gives '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::string utf8Decode(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b >= 0x80) {
            // Lead byte of a pair: its low two bits and the low six of the next byte.
            const unsigned char second = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[++i]) : 0;
            // Example: "é" arrives as C3 A9; (0xC3 & 0x03) << 6 is 0xC0 and 0xA9 & 0x3F is 0x29,
            // giving 0xE9. A lead byte at the very end pairs with 0.
            b = static_cast<unsigned char>(((b & 0x03) << 6) | (second & 0x3F));
        }
        // A decoded 0 is stored as 0xFF, so the result never holds a zero byte.
        out.push_back(static_cast<char>(b == 0 ? 0xFF : b));
    }
    return out;
}

std::string utf8Encode(std::string_view program) {
    std::string out;
    out.reserve(program.size() * 2);
    for (char ch : program) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out.push_back(ch);
        } else {
            // Bytes 0x80..0xFF give lead 0xC2 or 0xC3 and one continuation byte: 0xE9 becomes C3
            // A9, which utf8Decode turns back into 0xE9.
            out.push_back(static_cast<char>(0xC0 + (b >> 6)));
            out.push_back(static_cast<char>(0x80 + (b & 0x3F)));
        }
    }
    return out;
}

std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = s.find(sep, start);
        if (pos == std::string_view::npos) break;
        fields.emplace_back(s.substr(start, pos - start));
        start = pos + 1;
    }
    // The last field is whatever follows the final separator: "a,,b" gives "a", "", "b", and an
    // empty input gives one empty field.
    fields.emplace_back(s.substr(start));
    return fields;
}

std::string trim(std::string_view s) {
    // Every byte of value 32 or less counts as blank, control characters included; an all-blank
    // input yields an empty string.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && blank(s[begin]))
        ++begin;
    while (end > begin && blank(s[end - 1]))
        --end;
    return std::string(s.substr(begin, end - begin));
}

QString toWidget(std::string_view program) {
    QString out;
    out.reserve(static_cast<qsizetype>(program.size()));
    for (char ch : program)
        out.append(QChar(toUnicode(static_cast<unsigned char>(ch))));
    return out;
}

std::string fromWidget(const QString& s) {
    std::string out;
    out.reserve(static_cast<std::size_t>(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            ++i; // a character beyond the basic plane: never in Windows-1252
            out.push_back('?');
            continue;
        }
        // A lone surrogate comes back from toCp1252 as '?'.
        out.push_back(toCp1252(c.unicode()));
    }
    return out;
}

std::string capped(std::string_view program, std::size_t max) {
    if (program.size() <= max) return std::string(program);
    // Example: max 5 on "Brasília" keeps "Bras" and appends 0x85, which toWidget shows as U+2026.
    return std::string(program.substr(0, max - 1)) + '\x85';
}

QString folded(const QString& s) {
    // Decomposition splits "ã" into "a" plus a combining tilde, which the loop drops as a
    // non-spacing mark before case folding.
    const QString decomposed = s.trimmed().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) out.append(c);
    return out.toCaseFolded();
}

QString quote(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
    if (out.size() <= kQuoteLimit) return out;
    qsizetype keep = kQuoteLimit - 1;
    // keep starts at 59 units; when the last kept unit is a high surrogate it is dropped too,
    // giving 58 units plus the ellipsis.
    if (out.at(keep - 1).isHighSurrogate()) --keep;
    return out.left(keep) + QChar(0x2026);
}

QString quotePath(const QString& path) {
    QString out = path;
    for (QChar& c : out)
        if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
    if (out.size() <= kQuoteLimit) return out;
    qsizetype from = out.size() - (kQuoteLimit - 1);
    // from leaves the last 59 units; if it lands on a low surrogate, its high half is already cut
    // off, so that unit is skipped as well.
    if (out.at(from).isLowSurrogate()) ++from;
    return QChar(0x2026) + out.mid(from);
}

} // namespace storage::text
