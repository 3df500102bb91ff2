// Checks the database the build makes from data/veluma.sql: the units, their
// national totals, capitals, office holders, parties and offices, and that every
// text is UTF-8 the program can decode.
#include "tests/support/RawSql.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::Row;

// Opens the shipped database read-only once for the whole suite, and every test shares that one
// connection, so no test can change what a later one reads.
class ShippedDb : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_db = std::make_unique<testsupport::RawSql>(testsupport::shippedDb(),
                                                     testsupport::RawSql::Mode::ReadOnly);
    }
    static void TearDownTestSuite() { s_db.reset(); }

    static std::vector<Row> rows(const std::string& sql) { return s_db->rows(sql); }
    // std::stoll reads the leading number of the returned text and throws on text that starts with
    // none, so a non-numeric answer fails the test instead of comparing as zero; "-1" is the
    // default text handed to value, which no count here equals.
    static long long number(const std::string& sql) { return std::stoll(s_db->value(sql, "-1")); }

    // Static so the two suite hooks can reach it; reset after the suite's last test closes the
    // database.
    static std::unique_ptr<testsupport::RawSql> s_db;
};
std::unique_ptr<testsupport::RawSql> ShippedDb::s_db;

// Unit codes and abbreviations of the unit table.
const std::map<int, std::string> kUnits = {
    {11, "RO"}, {12, "AC"}, {13, "AM"}, {14, "RR"}, {15, "PA"}, {16, "AP"}, {17, "TO"},
    {21, "MA"}, {22, "PI"}, {23, "CE"}, {24, "RN"}, {25, "PB"}, {26, "PE"}, {27, "AL"},
    {28, "SE"}, {29, "BA"}, {31, "MG"}, {32, "ES"}, {33, "RJ"}, {35, "SP"}, {41, "PR"},
    {42, "SC"}, {43, "RS"}, {50, "MS"}, {51, "MT"}, {52, "GO"}, {53, "DF"},
};

// True when `s` is UTF-8 made only of characters U+0000..U+007F and U+00A0..U+00FF,
// the range the program's decoding reads back (U+0080..U+009F would decode to
// other Windows-1252 characters).
bool decodableUtf8(const std::string& s) {
    // ASCII bytes pass alone; any other byte must open a two-byte pair whose second byte is
    // checked and then skipped together with it.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) continue;
        // A lead byte at the end has no partner: "\xC3" alone is refused here.
        if (i + 1 >= s.size()) return false;
        const auto c = static_cast<unsigned char>(s[i + 1]);
        // The second byte must have the 10xxxxxx continuation form: Latin-1 "S\xE3o" fails here,
        // since 'o' is 0x6F.
        if ((c & 0xC0) != 0x80) return false;
        // C3 80..BF encodes U+00C0..U+00FF; C2 encodes U+0080..U+00BF, so only its A0..BF half is
        // kept. For "ã", C3 A3 passes and i moves past A3.
        if (b == 0xC3 || (b == 0xC2 && c >= 0xA0)) {
            ++i;
            continue;
        }
        // Any other lead byte is refused, such as C2 with 85, or E2 opening the three-byte euro
        // sign.
        return false;
    }
    return true;
}

TEST(DecodableUtf8, AcceptsLatin1RangeOnly) {
    EXPECT_TRUE(decodableUtf8("S\xC3\xA3o Paulo"));
    EXPECT_TRUE(decodableUtf8("\xC2\xA0\xC3\xBF"));
    EXPECT_FALSE(decodableUtf8("S\xE3o"));       // Latin-1 byte, not UTF-8
    EXPECT_FALSE(decodableUtf8("\xC2\x85"));     // U+0085
    EXPECT_FALSE(decodableUtf8("\xE2\x82\xAC")); // U+20AC
    EXPECT_FALSE(decodableUtf8("\xC3"));         // cut pair
}

// Compares whole maps, so a missing, extra or re-lettered unit fails alike; the name check also
// shows "ã" stored as the bytes C3 A3.
TEST_F(ShippedDb, HoldsTheTwentySevenUnitsOfTheUnitTable) {
    std::map<int, std::string> found;
    for (const auto& r : rows("select codigo_estado, sigla from ESTADO"))
        found[std::stoi(r[0])] = r[1];
    EXPECT_EQ(found, kUnits);
    EXPECT_EQ(rows("select nome from ESTADO where codigo_estado=35"), std::vector<Row>{{"S\xC3\xA3o Paulo"}});
}

// Figures are declared and stored REAL, so a figure with decimals reads back whole.
TEST_F(ShippedDb, FiguresAreStoredAsNumbers) {
    EXPECT_EQ(
        number("select count(*) from pragma_table_info('ESTADO') where name in ('populacao','area','pib') "
               "and type='REAL'"),
        3);
    // typeof looks at each stored value, which the declared type alone does not fix: a value left
    // as text would show here.
    EXPECT_EQ(number("select count(*) from ESTADO where typeof(populacao)<>'real' or typeof(pib)<>'real' "
                     "or typeof(area)<>'real'"),
              0);
}

// Rows coded 0 are left out of the sums, so only the units' own figures are added.
TEST_F(ShippedDb, SumsEqualTheNationalTotals) {
    const auto r =
        rows("select sum(populacao) as p,sum(area) as a,sum(pib) as pi from ESTADO where codigo_estado<>0");
    ASSERT_EQ(r.size(), 1u);
    // The sum is a real, and std::stoll keeps the part before any decimal point: "203080756.0"
    // gives 203080756.
    EXPECT_EQ(std::stoll(r[0][0]), 203080756LL);
    EXPECT_NEAR(std::stod(r[0][1]), 8510417.774, 0.01);
    EXPECT_EQ(std::stoll(r[0][2]), 9012142000000LL) << "PIB in reais";
}

// The PIB is kept in reais: IBGE's figure for São Paulo, R$ 2.719.751.231 mil.
TEST_F(ShippedDb, PibIsStoredInReais) {
    EXPECT_EQ(number("select pib from ESTADO where sigla='SP'"), 2719751231000LL);
}

// Each unit, traced by its sigla, needs exactly one city marked 'C'; its 7-digit code opens with
// the unit's two digits, as 35 opens 3550308.
TEST_F(ShippedDb, EveryUnitHasOneCapitalAndOneGovernor) {
    for (const auto& [code, sigla] : kUnits) {
        const std::string c = std::to_string(code);
        SCOPED_TRACE(sigla);
        const auto capitals =
            rows("select nome,codigo from CIDADE where codigo_estado=" + c + " and importancia='C'");
        ASSERT_EQ(capitals.size(), 1u);
        EXPECT_EQ(capitals[0][1].size(), 7u);
        EXPECT_EQ(capitals[0][1].substr(0, 2), c) << "a unit's city codes start with its code";
        EXPECT_EQ(number("select count(*) from POLITICO where codigo_cargo=2 and codigo_estado=" + c), 1);
    }
    // ifnull makes a null city and a city of 0 both mean none, so a governor tied to any real city
    // fails.
    EXPECT_EQ(number("select count(*) from POLITICO where codigo_cargo=2 and ifnull(codigo_cidade,0)<>0"), 0);
}

// Mayors store a short city key, not the 7-digit code, so the capitals are indexed by that key
// first.
TEST_F(ShippedDb, TwentySixMayorsKeyedByTheirCapital) {
    // City key: characters 3 to 7 of the 7-digit code, read as a number.
    std::map<long long, std::string> unitOfKey;
    // substr(2, 5) skips the two unit digits, and std::stoll drops the key's leading zeros.
    for (const auto& r : rows("select codigo,codigo_estado from CIDADE where importancia='C'"))
        unitOfKey[std::stoll(r[0].substr(2, 5))] = r[1];

    const auto mayors = rows("select codigo_cidade,codigo_estado from POLITICO where codigo_cargo=3");
    // 26 and not 27 because unit 53 has no mayor, as checked below.
    EXPECT_EQ(mayors.size(), 26u);
    std::set<std::string> units;
    for (const auto& m : mayors) {
        const auto it = unitOfKey.find(std::stoll(m[0]));
        ASSERT_NE(it, unitOfKey.end()) << "mayor's city key " << m[0] << " matches no capital";
        EXPECT_EQ(it->second, m[1]) << "mayor of city " << m[0];
        units.insert(m[1]);
    }
    EXPECT_EQ(units.size(), 26u) << "one mayor per capital";
    EXPECT_EQ(units.count("53"), 0u) << "Brasília has no mayor";
    EXPECT_EQ(number("select count(*) from POLITICO where codigo_cargo=3 and codigo_cidade=108"), 0);
    // São Paulo 3550308 -> key 50308; Porto Velho 1100205 -> 00205 -> 205.
    EXPECT_EQ(number("select count(*) from POLITICO where codigo_cargo=3 and codigo_cidade=50308"), 1);
    EXPECT_EQ(number("select count(*) from POLITICO where codigo_cargo=3 and codigo_cidade=205"), 1);
}

TEST_F(ShippedDb, HoldersKeysAndPartiesResolve) {
    // 53 is the 27 governors plus the 26 mayors above; with a minimum of 1 and a maximum of 53,
    // distinct codes leave no gap.
    EXPECT_EQ(number("select count(*) from POLITICO"), 53);
    EXPECT_EQ(number("select min(codigo) from POLITICO"), 1);
    EXPECT_EQ(number("select max(codigo) from POLITICO"), 53);
    // Every holder's party code must exist in PARTIDO, and no party row has code 0.
    EXPECT_EQ(number("select count(*) from POLITICO p where not exists "
                     "(select 1 from PARTIDO where codigo=p.codigo_partido)"),
              0);
    EXPECT_EQ(number("select count(*) from PARTIDO where codigo=0"), 0);
    EXPECT_EQ(number("select count(*) from PARTIDO"), 30);
    // As many distinct siglas as rows, so no sigla repeats.
    EXPECT_EQ(number("select count(distinct sigla) from PARTIDO"), 30);
}

TEST_F(ShippedDb, EightOfficesAndNoStoredOptions) {
    const std::vector<Row> expected = {{"1", "Presidente"},         {"2", "Governador"},
                                       {"3", "Prefeito"},           {"4", "Senador"},
                                       {"5", "Deputado Federal"},   {"6", "Deputado Estadual"},
                                       {"7", "Deputado Distrital"}, {"8", "Vereador"}};
    // select * compares every column in code order, so an added column or office fails as well.
    EXPECT_EQ(rows("select * from CARGO order by codigo"), expected);
    // Only what the database says of its own figures: no options, no save yet.
    EXPECT_EQ(number("select count(*) from CONSTANTE"), 3);
    EXPECT_EQ(number("select count(*) from CONSTANTE where (chave, valor) in (values ('REF_POPULACAO', "
                     "'Censo 2022'), ('REF_AREA', '2022'), ('REF_PIB', '2021'))"),
              3);
}

TEST_F(ShippedDb, EveryTextIsDecodableUtf8) {
    int texts = 0;
    // Walks every table in sqlite_master and every column of it, reading only values stored as
    // text, so numbers and nulls are skipped.
    for (const auto& table : rows("select name from sqlite_master where type='table'")) {
        const auto columns = rows("select name from pragma_table_info('" + table[0] + "')");
        for (const auto& col : columns) {
            const auto values =
                rows("select " + col[0] + " from " + table[0] + " where typeof(" + col[0] + ")='text'");
            for (const auto& v : values) {
                ++texts;
                EXPECT_TRUE(decodableUtf8(v[0])) << table[0] << "." << col[0] << ": " << v[0];
                // An empty text fails as well as an undecodable one.
                EXPECT_FALSE(v[0].empty()) << table[0] << "." << col[0];
            }
        }
    }
    // Keeps the test from passing when the walk finds no text at all.
    EXPECT_GT(texts, 0);
}

} // namespace
