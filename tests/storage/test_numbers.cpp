/*
 * Checks the storage layer's number conversions, which follow the current locale: parse and
 * parseInt read text and throw ParseError with a message naming the value, general writes a double
 * with at most 15 significant digits and the locale's decimal separator, and grouped writes fixed
 * decimals with thousands separators. Cases that depend on the locale build a LocaleGuard with
 * their locale inside the loop body. The round-trip test ties general and parse together: text
 * written by general parses back to a value that general writes the same way.
 */
#include "storage/Numbers.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::enUS;
using testsupport::LocaleGuard;
using testsupport::ptBR;

namespace {

// The text of the ParseError that `parser` raises for `s`, or "<parsed>".
template <typename Parser> std::string errorOf(Parser parser, std::string_view s) {
    // Only ParseError is caught, so any other exception escapes and fails the test; a parse that
    // returns normally gives "<parsed>", which never equals an expected message.
    try {
        parser(s);
    } catch (const storage::numbers::ParseError& e) {
        return e.what();
    }
    return "<parsed>";
}

std::string parseError(std::string_view s) {
    return errorOf(storage::numbers::parse, s);
}
std::string parseIntError(std::string_view s) {
    return errorOf(storage::numbers::parseInt, s);
}

TEST(Parse, AcceptedFormsInBothLocales) {
    struct Case {
        QLocale locale;
        std::string in;
        double value;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {ptBR(), "1234,5", 1234.5},  {ptBR(), "-0,25", -0.25},    {ptBR(), "+3", 3},
        {ptBR(), "  7 \t", 7},       {ptBR(), ",5", 0.5},         {ptBR(), "5,", 5},
        {ptBR(), "0", 0},            {ptBR(), "1e3", 1000},       {ptBR(), "1,5E-2", 0.015},
        {ptBR(), "2,5e+1", 25},      {ptBR(), "007", 7},          {ptBR(), "0,3", 0.3},
        {enUS(), "1234.5", 1234.5},  {enUS(), "-.5", -0.5},       {enUS(), "1.23456789012346e+17", 1.23456789012346e+17},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.in);
        // The guard lives for one iteration, so each case runs under its own locale; "1234.5" is
        // accepted here under enUS and refused under ptBR in the next test, which shows parse
        // follows the locale.
        LocaleGuard guard(c.locale);
        EXPECT_EQ(storage::numbers::parse(c.in), c.value);
    }
}

TEST(Parse, RefusedFormsNameTheValue) {
    struct Case {
        QLocale locale;
        std::string in;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {ptBR(), ""},        {ptBR(), "   "},     {ptBR(), "12a"},     {ptBR(), "a"},
        {ptBR(), "-"},       {ptBR(), "+"},       {ptBR(), ","},       {ptBR(), "1234.5"},
        {ptBR(), "1.234,5"}, {ptBR(), "1,2,3"},   {ptBR(), "1e"},      {ptBR(), "1e+"},
        {ptBR(), "e5"},      {ptBR(), "- 5"},     {ptBR(), "+-5"},     {ptBR(), "1 000"},
        {ptBR(), "inf"},     {ptBR(), "nan"},     {ptBR(), "0x10"},    {ptBR(), "1e999"},
        {enUS(), "1234,5"},  {enUS(), "1,234.5"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.in);
        LocaleGuard guard(c.locale);
        // The message quotes the input exactly as given, blanks included, so "" gives "'' is not a
        // valid floating point value"; "1e999" is refused because it is beyond a double's range,
        // and "inf", "nan" and "0x10" because only plain decimal forms are read.
        EXPECT_EQ(parseError(c.in), "'" + c.in + "' is not a valid floating point value");
    }
}

TEST(ParseInt, AcceptedAndRefused) {
    struct Case {
        std::string in;
        long long value;
    };
    // The minimum is written as -9223372036854775807LL - 1 because 9223372036854775808 does not
    // fit in long long, so a negated literal would not give it; both limits are accepted, and one
    // past the maximum is refused below.
    const std::vector<Case> good = {
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {" 12 ", 12},
        {"00108", 108},
        {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", -9223372036854775807LL - 1},
    };
    for (const auto& c : good)
        EXPECT_EQ(storage::numbers::parseInt(c.in), c.value) << c.in;

    // Either locale's decimal separator, exponents and inner blanks are all refused, so parseInt
    // takes only an optional sign and digits, with blanks allowed only around them.
    const std::vector<std::string> bad = {
        "", " ", "1,0", "1.0", "12a", "-", "+", "+-5", "--5", "1 2", "9223372036854775808", "1e3"};
    for (const auto& s : bad)
        EXPECT_EQ(parseIntError(s), "'" + s + "' is not a valid integer value") << s;
}

// 0.1 + 0.2 is 0.30000000000000004 as a double and prints as "0,3" once cut to 15 digits; 1.0 / 3
// prints fifteen 3s; 123456789012345678 needs more than 15 digits in fixed form, so it takes an
// exponent, padded to two digits as "1e-07" shows.
TEST(General, FifteenSignificantDigitsWithTheLocaleSeparator) {
    struct Case {
        QLocale locale;
        double value;
        std::string text;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {ptBR(), 1234.5, "1234,5"},
        {enUS(), 1234.5, "1234.5"},
        {ptBR(), 0.1 + 0.2, "0,3"},
        {ptBR(), 3.0, "3"},
        {ptBR(), -0.5, "-0,5"},
        {ptBR(), 0, "0"},
        {ptBR(), 1.0 / 3, "0,333333333333333"},
        {ptBR(), 8515767.049, "8515767,049"},
        {ptBR(), 123456789012345678.0, "1,23456789012346e+17"},
        {enUS(), 1e-7, "1e-07"},
        // Fixed down to 0.00001, scientific only below it.
        {ptBR(), 0.0001, "0,0001"},
        {ptBR(), 5e-05, "0,00005"},
        {ptBR(), -1.5e-05, "-0,000015"},
        {ptBR(), 1e-05, "0,00001"},
        {ptBR(), 1.23456789012345e-05, "0,0000123456789012345"},
        {ptBR(), 9e-06, "9e-06"},
        {ptBR(), 9007199254740993.0, "9,00719925474099e+15"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LocaleGuard guard(c.locale);
        EXPECT_EQ(storage::numbers::general(c.value), c.text);
    }
}

TEST(General, ParsesBackInTheSameLocale) {
    const std::vector<double> values = {1234.5, 0.1 + 0.2, -2.75,         1.0 / 3,   8515767.049,
                                        1e-7,   5e-05,     6.02214076e23, 213317639, 0};
    for (const QLocale& locale : {ptBR(), enUS()}) {
        LocaleGuard guard(locale);
        for (double v : values) {
            const std::string once = storage::numbers::general(v);
            SCOPED_TRACE(locale.name().toStdString() + " " + once);
            // Writing, parsing and writing again must give the same text, even for values such as
            // 1.0 / 3 whose printed form drops digits and so does not parse back to exactly v.
            EXPECT_EQ(storage::numbers::general(storage::numbers::parse(once)), once);
        }
        // A value of at most 15 significant digits comes back exactly.
        for (double v : {1234.5, 8515767.049, -0.001, 44411238.0, 2.5e-10})
            EXPECT_EQ(storage::numbers::parse(storage::numbers::general(v)), v);
    }
}

TEST(Grouped, ThousandsAndFixedDecimals) {
    struct Case {
        QLocale locale;
        double value;
        int decimals;
        QString text;
    };
    QLocale plainPt = ptBR();
    plainPt.setNumberOptions(QLocale::OmitGroupSeparator); // grouping is forced regardless
    // clang-format off
    const std::vector<Case> cases = {
        {ptBR(), 1234567.891, 2, "1.234.567,89"},
        {ptBR(), 1234567.6, 0, "1.234.568"},
        {ptBR(), -1234.5, 2, "-1.234,50"},
        {ptBR(), 12, 0, "12"},
        {ptBR(), 0.004, 2, "0,00"},
        {enUS(), 1234567.891, 2, "1,234,567.89"},
        {enUS(), 999, 0, "999"},
        {plainPt, 1234567.891, 2, "1.234.567,89"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        LocaleGuard guard(c.locale);
        EXPECT_EQ(storage::numbers::grouped(c.value, c.decimals), c.text);
    }
}

} // namespace
