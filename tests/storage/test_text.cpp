/*
 * Pins the storage layer's byte-level text helpers: a two-byte UTF-8 decoder and encoder for
 * single-byte text, field splitting, trimming, Windows-1252 conversion to and from QString,
 * shortening with an ellipsis for display, and folding that ignores accents and case. Byte results
 * are compared through hex, so a failure prints every byte, a zero byte included. Cases that hold
 * a zero byte use the std::string s suffix, since a plain literal would end at that byte.
 */
#include "storage/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Two uppercase hex digits per byte, with one space between bytes: "A\0" becomes "41 00". Each
// byte is read as unsigned char, so c >> 4 stays within 0..15 for bytes above 0x7F.
std::string hex(const std::string& s) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// All 255 nonzero byte values in ascending order; zero is left out because utf8Decode turns a zero
// byte into FF, so a range that held it would not round-trip.
std::string allBytesFrom1() {
    std::string s;
    for (int b = 1; b < 256; ++b)
        s.push_back(static_cast<char>(b));
    return s;
}

struct Conversion {
    std::string in;
    std::string out;
};

TEST(Utf8Decode, CasesFromTheByteAlgorithm) {
    // As the expected results show, a two-byte sequence yields its lead byte's low two bits above
    // the second byte's low six: C3 A3 gives 0xC0 | 0x23 = 0xE3, C3 41 gives 0xC1, and a lead byte
    // at the end pairs with 0, so C3 alone gives C0; a result of 0 is written as FF.
    const std::vector<Conversion> cases = {
        {"", ""},
        {"abc", "abc"},
        {"\x53\xC3\xA3\x6F", "\x53\xE3\x6F"}, // S a-tilde o
        {"\xC2\x80\xC2\x9F", "\x80\x9F"},     // the Windows-1252 range round-trips
        {"\xC3\xBF", "\xFF"},
        {"\xC4\x80", "\xFF"},  // U+0100 would give 0: becomes FF
        {"\xC0\x80", "\xFF"},  // overlong zero
        {"x\x00y"s, "x\xFFy"}, // a zero byte never survives
        {"A\xC3", "A\xC0"},    // lead byte at the end pairs with 0
        {"\xC2", "\x80"},
        {"\xC4", "\xFF"},             // ... and a zero result still becomes FF
        {"\xFF\xBF", "\xFF"},         // high bits of the lead byte are ignored
        {"\xC3\x41", "\xC1"},         // the second byte is taken whatever it is
        {"\xE2\x82\xAC", "\x82\xFF"}, // three-byte sequence: not recognised
        {"\x7F\xC3\xA9!", "\x7F\xE9!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hex(c.in));
        EXPECT_EQ(hex(storage::text::utf8Decode(c.in)), hex(c.out));
    }
}

TEST(Utf8Encode, CasesFromTheByteAlgorithm) {
    // Bytes below 0x80 pass through unchanged, zero included; every other byte becomes its
    // two-byte UTF-8 form, so 0x80 gives C2 80 and 0xFF gives C3 BF.
    const std::vector<Conversion> cases = {
        {"", ""},
        {"abc", "abc"},
        {"\x53\xE3\x6F", "\x53\xC3\xA3\x6F"},
        {"\x80", "\xC2\x80"},
        {"\x9F", "\xC2\x9F"},
        {"\xA0", "\xC2\xA0"},
        {"\xFF", "\xC3\xBF"},
        {"a\x00b"s, "a\x00b"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hex(c.in));
        EXPECT_EQ(hex(storage::text::utf8Encode(c.in)), hex(c.out));
    }
}

TEST(Utf8Encode, IsRealUtf8OfTheSameCodePoints) {
    // Every byte is taken as the code point of the same value (Latin-1 reading).
    const std::string all = allBytesFrom1();
    // QString::fromLatin1 reads each byte as the code point of the same value and toUtf8 encodes
    // that, so equality over all 255 bytes means utf8Encode agrees with Qt's UTF-8 for every byte.
    EXPECT_EQ(hex(storage::text::utf8Encode(all)),
              hex(QString::fromLatin1(all.data(), qsizetype(all.size())).toUtf8().toStdString()));
}

TEST(Utf8RoundTrip, EveryByteComesBack) {
    // Each byte is checked alone first, so a failure names the one value that did not come back;
    // then all 255 together, so the bytes are also checked side by side.
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(hex(storage::text::utf8Decode(storage::text::utf8Encode(one))), hex(one)) << "byte " << b;
    }
    const std::string all = allBytesFrom1();
    EXPECT_EQ(storage::text::utf8Decode(storage::text::utf8Encode(all)), all);
    // Program text never holds a zero byte; if one slips in it comes back as FF.
    EXPECT_EQ(storage::text::utf8Decode(storage::text::utf8Encode("\x00"s)), "\xFF");
}

TEST(Split, FieldsAtEverySeparator) {
    struct Case {
        std::string in;
        char sep;
        std::vector<std::string> fields;
    };
    // Every separator ends a field, so n separators give n + 1 fields, with empty ones kept at the
    // start, at the end and between; an empty input is one empty field, and blanks inside fields
    // stay.
    const std::vector<Case> cases = {
        {"a;b", ';', {"a", "b"}},     {"a;;b", ';', {"a", "", "b"}},
        {"a;", ';', {"a", ""}},       {";a", ';', {"", "a"}},
        {";", ';', {"", ""}},         {"", ';', {""}},
        {"abc", ';', {"abc"}},        {"SP|Sao Paulo|46000000", '|', {"SP", "Sao Paulo", "46000000"}},
        {"a;b|c", '|', {"a;b", "c"}}, {" a | b ", '|', {" a ", " b "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(storage::text::split(c.in, c.sep), c.fields);
    }
}

TEST(Trim, RemovesCodesUpTo32AtBothEnds) {
    // Only the ends are trimmed, and any byte with code 0 to 32 counts there, so tabs, line ends,
    // control codes and zero bytes go while a tab between letters stays.
    const std::vector<Conversion> cases = {
        {"", ""},
        {"   ", ""},
        {"abc", "abc"},
        {"  a b  ", "a b"},
        {"\t\r\n x\x01\x1F", "x"},
        {"\x00z\x00"s, "z"},
        {"\x20!\x20", "!"},
        {"\xA0x\xA0", "\xA0x\xA0"}, // no-break space is code 160: kept
        {"a\tb", "a\tb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hex(c.in));
        EXPECT_EQ(hex(storage::text::trim(c.in)), hex(c.out));
    }
}

TEST(Cp1252, ToWidgetMapsTheCodePage) {
    struct Case {
        unsigned char byte;
        char16_t unicode;
    };
    // Most bytes map to their Windows-1252 character, such as 0x80 to the euro sign U+20AC; the
    // bytes the code page leaves undefined (81, 8D, 8F, 90, 9D) map to the C1 control of the same
    // value.
    const std::vector<Case> cases = {
        {0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x8A, 0x0160}, {0x8D, 0x008D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x93, 0x201C}, {0x96, 0x2013}, {0x99, 0x2122}, {0x9D, 0x009D},
        {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE3, 0x00E3}, {0xFF, 0x00FF},
    };
    for (const auto& c : cases) {
        const std::string one(1, static_cast<char>(c.byte));
        const QString w = storage::text::toWidget(one);
        // Asserted rather than expected, so w.at(0) below is reached only when exactly one UTF-16
        // unit came back.
        ASSERT_EQ(w.size(), 1) << int(c.byte);
        EXPECT_EQ(w.at(0).unicode(), c.unicode) << "byte " << int(c.byte);
    }
    EXPECT_EQ(storage::text::toWidget("S\xE3o Paulo"), QStringLiteral(u"São Paulo"));
}

TEST(Cp1252, EveryByteRoundTripsThroughTheWidget) {
    // Unlike the UTF-8 round trip, this one includes the zero byte: all 256 values must survive
    // toWidget and then fromWidget unchanged.
    std::string all(1, '\0');
    all += allBytesFrom1();
    EXPECT_EQ(hex(storage::text::fromWidget(storage::text::toWidget(all))), hex(all));
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    struct Case {
        QString in;
        std::string out;
    };
    // Each character with no byte in the code page becomes a single '?', so the emoji's two UTF-16
    // units give one '?'; U+0080 has no byte of its own because 0x80 already reads as the euro
    // sign.
    const std::vector<Case> cases = {
        {QStringLiteral(u"Goiânia"), "Goi\xE2nia"},
        {QStringLiteral(u"€ “x”"), "\x80 \x93x\x94"},
        {QString(QChar(0x0100)), "?"},         // A with macron
        {QString(QChar(0x2212)), "?"},         // minus sign
        {QString(QChar(0x0080)), "?"},         // C1 control whose byte means the euro sign
        {QString(QChar(0x0081)), "\x81"},      // undefined byte, kept as its own control
        {QStringLiteral(u"a😀b"), "a?b"},       // one character beyond the basic plane
        {QString(QChar(0xD800)) + u'x', "?x"}, // lone surrogate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(hex(storage::text::fromWidget(c.in)), hex(c.out));
    }
}

} // namespace

TEST(Quote, ShortTextWholeLongTextCutWithEllipsis) {
    const QString sixty(60, u'a');
    const QString ellipsis = QString(QChar(0x2026));
    struct Case {
        QString in;
        QString out;
    };
    // The limit is 60 UTF-16 units: a longer text keeps 59 and adds the one-unit ellipsis U+2026,
    // so 61 units give 60. Each line feed, carriage return and tab becomes one space, which is why
    // "\r\n" turns into two spaces.
    const std::vector<Case> cases = {
        {QString(), QString()},
        {QStringLiteral("Paraná"), QStringLiteral("Paraná")},
        {sixty, sixty},                                      // exactly at the limit: whole
        {sixty + u'b', QString(59, u'a') + ellipsis},        // one over: 59 kept and the ellipsis
        {QString(5600, u'x'), QString(59, u'x') + ellipsis}, // a pasted text
        {QStringLiteral("uma\nduas\r\ntrês\tquatro"), QStringLiteral("uma duas  três quatro")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(storage::text::quote(c.in), c.out) << c.in.left(20).toStdString();
        EXPECT_LE(storage::text::quote(c.in).size(), 60);
    }
}

TEST(Quote, NeverSplitsACharacterBeyondTheBasicPlane) {
    // 58 letters, then an emoji (two UTF-16 units) across the cut at 59, then more.
    const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
    // A cut after 59 units would keep the emoji's high surrogate without its pair, so the cut
    // moves back before it: 58 letters and the ellipsis, 59 units.
    const QString in = QString(58, u'a') + emoji + QString(10, u'b');
    const QString out = storage::text::quote(in);
    EXPECT_EQ(out, QString(58, u'a') + QChar(0x2026));
}

TEST(Capped, ATextLongerThanTheMostEndsInTheEllipsis) {
    struct Case {
        std::string in;
        std::size_t max;
        std::string out;
    };
    // max counts bytes, the ellipsis byte included: "Acres" with max 4 keeps 3 letters and ends in
    // 0x85, while a text exactly max bytes long comes back whole.
    const std::vector<Case> cases = {
        {"", 5, ""},
        {"Acre", 4, "Acre"},
        {"Acres", 4, "Acr\x85"}, // Windows-1252's ellipsis
        {"S\xE3o Paulo", 2, "S\x85"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storage::text::capped(c.in, c.max), c.out) << c.in.substr(0, 10) << " / " << c.max;
    // 79 letters and the ellipsis byte make exactly the 80-byte maximum.
    std::string eighty(79, 'N');
    eighty.push_back('\x85');
    EXPECT_EQ(storage::text::capped(std::string(5000, 'N'), 80), eighty);
}

TEST(QuotePath, ALongPathKeepsItsEndWhereTheFileNameIs) {
    const QString ellipsis = QString(QChar(0x2026));
    // The folder part is 17 + 100 + 1 units and the file name 16, 134 in all; the expected text is
    // the ellipsis and the last 59 units (42 p, the slash and the name), 60 in all.
    const QString longFolder = QStringLiteral("/home/professora/") + QString(100, u'p') + QStringLiteral("/");
    struct Case {
        QString in;
        QString out;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("/tmp/lista.txt"), QStringLiteral("/tmp/lista.txt")},
        {longFolder + QStringLiteral("lista_alunos.txt"),
         ellipsis + QString(42, u'p') + QStringLiteral("/lista_alunos.txt")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(storage::text::quotePath(c.in), c.out);
        EXPECT_LE(storage::text::quotePath(c.in).size(), 60);
    }
}

// Names as people write them, folded alike or apart.
TEST(Folded, AccentsCaseAndBlanksAside) {
    // Accents, case and blanks at the ends are ignored, but blanks inside and extra words are not:
    // "São Paulo" and "SãoPaulo" differ, as do "Belém" and "Belem do Pará", while two texts of
    // blanks alone fold alike.
    const struct {
        const char* a;
        const char* b;
        bool alike;
    } cases[] = {
        {"São Luís", "SAO LUIS", true},
        {"  União ", "UNIAO", true},
        {"Goiânia", "goiania", true},
        {"Maceió", "MACEIÓ", true},
        {"São Paulo", "SãoPaulo", false},
        {"Belém", "Belem do Pará", false},
        {"Florianópolis", "Florianopolis", true},
        {"Ç", "c", true},
        {"", "  ", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storage::text::folded(QString::fromUtf8(c.a)) ==
                      storage::text::folded(QString::fromUtf8(c.b)),
                  c.alike)
            << c.a << " / " << c.b;
}
