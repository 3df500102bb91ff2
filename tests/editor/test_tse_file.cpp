// The candidates file read as its bytes arrive: the columns found by their names
// in each year's layout and in any order, the three encodings a user may hand
// over, any cut of the bytes into chunks, and each way a file can fail to be one.
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "editor/TseFile.h"
#include "tests/editor/TseFixture.h"

namespace {

using editor::tse::CandidatesReader;
using editor::tse::Elected;
using editor::tse::Office;
using tsetest::candidate;
using tsetest::csv;

// What a test checks of one elected row, written out by hand.
struct Seen {
    // One field per Elected member the tests compare, in the order seen() fills them by position,
    // so a field added or moved here must be matched there.
    Office office;
    int round;
    std::string uf;
    QString place, ballotName;
    int party;
    QString sigla, partyName;
    // Defaulted equality compares every field member by member, which lets EXPECT_EQ compare whole
    // vectors of Seen.
    bool operator==(const Seen&) const = default;
};

// gtest finds this PrintTo through argument-dependent lookup and uses it for a Seen in failure
// messages; any office other than Governor prints as "mayor".
void PrintTo(const Seen& s, std::ostream* os) {
    *os << (s.office == Office::Governor ? "governor " : "mayor ") << s.round << " " << s.uf << " "
        << s.place.toStdString() << " " << s.ballotName.toStdString() << " " << s.party << " "
        << s.sigla.toStdString() << " " << s.partyName.toStdString();
}

// Keeps only what a test checks, so Elected members not copied here never affect a comparison.
std::vector<Seen> seen(const std::vector<Elected>& elected) {
    std::vector<Seen> out;
    for (const Elected& e : elected)
        out.push_back({e.office, e.round, e.uf, e.place, e.ballotName, e.party, e.partySigla, e.partyName});
    return out;
}

// Reads `bytes` in chunks of `chunk` bytes.
CandidatesReader& readAll(CandidatesReader& r, const std::string& bytes, std::size_t chunk) {
    // The last chunk may be shorter because substr clamps to what is left: 10 bytes in chunks of 4
    // feed 4, 4 and 2. Empty bytes feed nothing and go straight to finish.
    for (std::size_t at = 0; at < bytes.size(); at += chunk)
        r.feed(std::string_view(bytes).substr(at, chunk));
    // finish is called once, after the last chunk; the test of a last line without its line break
    // relies on it to hand over what was left.
    r.finish();
    return r;
}

// Rows of every kind the reader passes over, and the two it keeps.
const std::vector<tsetest::Row> kRows = {
    candidate("SP", 3, "SÃO PAULO", "JOÃO DA SILVA", 13, "PT", 1, "2º TURNO"),
    candidate("SP", 3, "SÃO PAULO", "JOÃO DA SILVA", 13, "PT", 2, "ELEITO"),
    candidate("SP", 3, "SÃO PAULO", "MARIA SOUZA", 22, "PL", 2, "NÃO ELEITO"),
    candidate("SP", 5, "SÃO PAULO", "DEPUTADA ELEITA", 30, "NOVO", 1, "ELEITO POR QP"),
    candidate("SP", 6, "SÃO PAULO", "OUTRO ELEITO", 30, "NOVO", 1, "ELEITO"),
    candidate("MA", 11, "SÃO LUÍS", "CONCEIÇÃO ARAÚJO", 44, "UNIÃO", 1, "ELEITO"),
};
// Only São Paulo's round-2 governor and São Luís's mayor are kept from kRows; each party name is
// expected as "PARTIDO " followed by the sigla.
const std::vector<Seen> kKept = {
    {Office::Governor, 2, "SP", "SÃO PAULO", "JOÃO DA SILVA", 13, "PT", "PARTIDO PT"},
    {Office::Mayor, 1, "MA", "SÃO LUÍS", "CONCEIÇÃO ARAÚJO", 44, "UNIÃO", "PARTIDO UNIÃO"},
};

TEST(TseFile, ColumnsAreFoundByNameInEveryYearsLayout) {
    // The reversed 2022 header checks that columns are found by name and not by position; the
    // lower-cased 2024 header checks that names match without case.
    std::vector<std::string> shuffled = tsetest::k2022;
    std::reverse(shuffled.begin(), shuffled.end());
    std::vector<std::string> lowerCase;
    for (const std::string& c : tsetest::k2024)
        lowerCase.push_back(QString::fromStdString(c).toLower().toStdString());
    const struct {
        const char* name;
        std::vector<std::string> header;
    } layouts[] = {{"2018", tsetest::k2018}, {"2020", tsetest::k2020},    {"2022", tsetest::k2022},
                   {"2024", tsetest::k2024}, {"2022 reversed", shuffled}, {"2024 in lower case", lowerCase}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        CandidatesReader r(QStringLiteral("\"x.csv\""));
        readAll(r, csv(l.header, kRows), 1 << 16);
        EXPECT_EQ(seen(r.elected()), kKept);
        // The same generation date and year are expected for every layout.
        EXPECT_EQ(r.facts().generated, "30/10/2026");
        EXPECT_EQ(r.facts().year, "2026");
        // rows() counts every data row, the ones passed over as well as the two kept.
        EXPECT_EQ(r.rows(), kRows.size());
    }
}

TEST(TseFile, LatinOneAndUtf8AreBothRead) {
    const struct {
        const char* name;
        tsetest::Encoding encoding;
    } encodings[] = {{"Latin-1", tsetest::Encoding::Latin1},
                     {"UTF-8 with a byte-order mark", tsetest::Encoding::Utf8WithMark},
                     {"UTF-8 without one", tsetest::Encoding::Utf8}};
    for (const auto& e : encodings)
        for (const std::size_t chunk : {std::size_t(1), std::size_t(2), std::size_t(1) << 16}) {
            SCOPED_TRACE(std::string(e.name) + ", chunks of " + std::to_string(chunk));
            CandidatesReader r(QStringLiteral("\"x.csv\""));
            readAll(r, csv(tsetest::k2022, kRows, e.encoding), chunk);
            EXPECT_EQ(seen(r.elected()), kKept);
        }
}

// With utf8File false a field is taken as UTF-8 only when its bytes are valid UTF-8, else as
// Latin-1: "S\xC3O" has a lead byte with no follower and reads "SÃO", and "\xC3\xA7\xC3" ends in a
// cut sequence, so all three bytes are Latin-1. With utf8File true a bad byte becomes U+FFFD.
TEST(TseFile, FieldDecodingTellsUtf8FromLatinOne) {
    const struct {
        std::string bytes;
        bool utf8File;
        QString text;
    } cases[] = {
        {"S\xC3\x83O", false, QStringLiteral("SÃO")},    // UTF-8
        {"S\xC3O", false, QStringLiteral("SÃO")},        // Latin-1
        {"\xC3\xA7\xC3", false, QStringLiteral("Ã§Ã")},  // cut short: Latin-1
        {"ABC", false, QStringLiteral("ABC")},           //
        {"\xE9", true, QString(QChar(0xFFFD))},          // a UTF-8 file's bad byte stays bad
        {"\xEF\xBF\xBD", false, QString(QChar(0xFFFD))}, // three-byte UTF-8
        {"\xC2\x80", false, QString(QChar(0x80))},       // a control character, as written
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor::tse::decodeField(c.bytes, c.utf8File), c.text) << c.bytes;
}

TEST(TseFile, AnyCutIntoChunksReadsAlike) {
    // A quoted ";", a doubled quote and a line break inside quotes, LF and CR LF ends.
    tsetest::Row odd = candidate("AM", 3, "AMAZONAS", "ZÉ \"DO\" BAIRRO; FILHO", 44, "UNIÃO");
    // A CR LF inside a quoted field belongs to the field and does not end the row.
    odd["NM_COLIGACAO"] = "UNIDOS\r\nPELO AMAZONAS";
    const std::string bytes = csv(tsetest::k2022, {odd, kRows[1]});
    const std::vector<Seen> expected = {
        {Office::Governor, 1, "AM", "AMAZONAS", "ZÉ \"DO\" BAIRRO; FILHO", 44, "UNIÃO", "PARTIDO UNIÃO"},
        kKept[0]};
    // Chunks of 1, 2 and 7 cut the quoted ";", the doubled quote and the inner CR LF at different
    // points; the last size feeds everything at once.
    for (const std::size_t chunk : {std::size_t(1), std::size_t(2), std::size_t(7), bytes.size()}) {
        SCOPED_TRACE(chunk);
        CandidatesReader r(QStringLiteral("\"x.csv\""));
        readAll(r, bytes, chunk);
        EXPECT_EQ(seen(r.elected()), expected);
    }
    for (const std::string& end : {std::string("\n"), std::string("\r")}) {
        CandidatesReader r(QStringLiteral("\"x.csv\""));
        readAll(r, csv(tsetest::k2022, kRows, tsetest::Encoding::Latin1, end), 3);
        EXPECT_EQ(seen(r.elected()), kKept);
    }
    // The last line without its line break.
    std::string cut = csv(tsetest::k2022, kRows);
    // Removes the final two bytes, the line break the comment above names.
    cut.resize(cut.size() - 2);
    CandidatesReader r(QStringLiteral("\"x.csv\""));
    readAll(r, cut, 5);
    EXPECT_EQ(seen(r.elected()), kKept);
}

TEST(TseFile, WhatIsNotSuchAFileIsRefusedWithItsReason) {
    // The 2022 header without NR_PARTIDO and NM_UE; the refusal is expected to list both, NM_UE
    // first.
    std::vector<std::string> withoutParty;
    for (const std::string& c : tsetest::k2022)
        if (c != "NR_PARTIDO" && c != "NM_UE") withoutParty.push_back(c);
    std::string header = csv(tsetest::k2022, {});
    std::string badRound = csv(tsetest::k2022, {candidate("SP", 3, "SÃO PAULO", "A", 13, "PT", 1)});
    // The first quoted "1" is the round, as the expected message about the round "um" shows.
    badRound.replace(badRound.find("\"1\""), 3, "\"um\"");
    std::string fewer = csv(tsetest::k2022, kRows);
    fewer.erase(fewer.rfind(";"), fewer.size() - 2 - fewer.rfind(";")); // the last row's last field
    // One quoted field of 70000 bytes, over the 65.536-byte limit the message names.
    const std::string longLine = header + "\"" + std::string(70000, 'A') + "\"\r\n";
    const struct {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
         "não é um arquivo de candidatos do TSE (consulta_cand): a sua primeira linha não traz"},
        {"another CSV", "\"nome\";\"idade\"\r\n\"Ana\";\"30\"\r\n", "primeira linha não traz os nomes"},
        {"columns missing", csv(withoutParty, kRows),
         "não traz as colunas NM_UE, NR_PARTIDO, que o programa usa"},
        {"an empty file", "", "está vazio"},
        {"a row with a field less", fewer,
         "A linha 7 do arquivo \"x.csv\" tem 37 campos, e o cabeçalho tem 38"},
        {"text after a closing quote", header + "\"a\"b;\"c\"\r\n",
         "A linha 2 do arquivo \"x.csv\" tem texto depois das aspas"},
        {"a quote never closed", header + "\"a;b\r\n",
         "A linha 2 do arquivo \"x.csv\" abre aspas que o arquivo nunca fecha"},
        {"an endless line", longLine, "A linha 2 do arquivo \"x.csv\" passa de 65.536 bytes"},
        {"a round that is no number", badRound,
         "A linha 2 do arquivo \"x.csv\" traz o turno \"um\", que não é um número"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CandidatesReader r(QStringLiteral("\"x.csv\""));
        try {
            // Every case must throw FileError during some feed or during finish.
            readAll(r, c.bytes, 4096);
            ADD_FAILURE() << "read";
        } catch (const editor::tse::FileError& e) {
            const QString text = QString::fromUtf8(e.what());
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << e.what();
            // Every refusal ends with the same closing sentence, whatever the fault.
            EXPECT_TRUE(text.endsWith(QStringLiteral("Nada foi gravado."))) << e.what();
        }
    }
}

} // namespace
