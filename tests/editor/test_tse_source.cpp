// The candidates file as the user picks it: the zip as downloaded or a CSV taken
// out of it, told apart by their bytes; which CSVs of a zip are read; and the zip
// or the file that cannot be read.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "editor/TseSource.h"
#include "tests/editor/TseFixture.h"

namespace {

using tsetest::candidate;
using tsetest::csv;

// Flattens the reader's result into "UF ballot name" strings in the order the reader gave them, so
// one EXPECT_EQ checks both which candidates were read and their order; ballotName is a QString
// and is turned into std::string for that comparison.
std::vector<std::string> namesOf(const editor::tse::Candidates& c) {
    std::vector<std::string> out;
    for (const editor::tse::Elected& e : c.elected)
        out.push_back(e.uf + " " + e.ballotName.toStdString());
    return out;
}

TEST(TseSource, WhichMembersOfAZipAreRead) {
    const struct {
        std::vector<std::string> names;
        std::vector<std::size_t> read;
    } cases[] = {
        {{"leiame.pdf", "consulta_cand_2026_AC.csv", "consulta_cand_2026_BRASIL.csv",
          "consulta_cand_2026_SP.csv"},
         {2}},
        {{"consulta_cand_2026_AC.csv", "leiame.pdf", "consulta_cand_2026_SP.csv"}, {0, 2}},
        {{"pasta/CONSULTA_CAND_2026_brasil.CSV"}, {0}},
        {{"consulta_cand_2026_AC.txt", "outra_consulta_cand_2026_AC.csv", "leiame.pdf"}, {}},
        {{}, {}},
    };
    // PrintToString puts the case's whole name list into the failure message, because the cases
    // have no names of their own.
    for (const auto& c : cases)
        EXPECT_EQ(editor::tse::membersToRead(c.names), c.read) << ::testing::PrintToString(c.names);
}

// Each test gets its own empty temporary directory. The three CSV texts hold different candidate
// names, so the names read back show which archive member a result came from.
class TseSourceFiles : public ::testing::Test {
protected:
    // Only joins the name onto the directory, so it also builds paths to files never written, such
    // as the missing zip in the refusal cases.
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
    const std::string brasil = csv(tsetest::k2024, {candidate("AC", 3, "ACRE", "ANA UM", 11, "PP"),
                                                    candidate("SP", 3, "SÃO PAULO", "BIA DOIS", 13, "PT")});
    const std::string ac = csv(tsetest::k2024, {candidate("AC", 3, "ACRE", "CAIO TRES", 11, "PP")});
    const std::string sp = csv(tsetest::k2024, {candidate("SP", 3, "SÃO PAULO", "DORA QUATRO", 13, "PT")});
};

// The zip holds AC and SP files too, but only ANA UM and BIA DOIS are expected, so only its BRASIL
// member may be read. The copy named .csv must give the same result, so the kind of file is told
// from its bytes, not from its extension.
TEST_F(TseSourceFiles, ACsvAndAZipAreReadAlike) {
    tsetest::writeFile(path("consulta_cand_2026_BRASIL.csv"), brasil);
    tsetest::writeZip(path("consulta_cand_2026.zip"), {{"leiame.pdf", "%PDF-1.4"},
                                                       {"consulta_cand_2026_AC.csv", ac},
                                                       {"consulta_cand_2026_BRASIL.csv", brasil},
                                                       {"consulta_cand_2026_SP.csv", sp}});
    // A zip saved under another name is still a zip.
    QFile::copy(path("consulta_cand_2026.zip"), path("candidatos.csv"));
    const std::vector<std::string> expected = {"AC ANA UM", "SP BIA DOIS"};
    for (const char* name : {"consulta_cand_2026_BRASIL.csv", "consulta_cand_2026.zip", "candidatos.csv"}) {
        SCOPED_TRACE(name);
        const editor::tse::Candidates c = editor::tse::readCandidates(path(name));
        EXPECT_EQ(namesOf(c), expected);
        // fileName is the bare name as picked, with no directory, for each of the three forms.
        EXPECT_EQ(c.fileName, QString::fromLatin1(name));
        EXPECT_EQ(c.facts.generated, "30/10/2026");
        EXPECT_EQ(c.facts.year, "2026");
    }
}

// With no BRASIL member, the result joins the per-unit members in archive order: AC's candidate,
// then SP's.
TEST_F(TseSourceFiles, AZipWithoutTheNationwideFileIsReadUnitByUnit) {
    tsetest::writeZip(path("c.zip"), {{"consulta_cand_2026_AC.csv", ac}, {"consulta_cand_2026_SP.csv", sp}});
    EXPECT_EQ(namesOf(editor::tse::readCandidates(path("c.zip"))),
              (std::vector<std::string>{"AC CAIO TRES", "SP DORA QUATRO"}));
}

TEST_F(TseSourceFiles, WhatCannotBeReadIsRefusedWithItsReason) {
    tsetest::writeZip(path("whole.zip"),
                      {{"consulta_cand_2026_BRASIL.csv", brasil + std::string(5000, '\n')}});
    QFile whole(path("whole.zip"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // Cut short, as a download that did not end.
    tsetest::writeFile(path("cut.zip"), bytes.left(bytes.size() / 2).toStdString());
    // The member's compressed bytes spoilt: its check sum or its inflation fails.
    QByteArray spoilt = bytes;
    // XOR with the nonzero 0x5A changes every byte in 60..119. The size bound keeps a short
    // archive from being indexed past its end.
    for (int i = 60; i < 120 && i < spoilt.size(); ++i)
        spoilt[i] = char(spoilt[i] ^ 0x5A);
    tsetest::writeFile(path("spoilt.zip"), spoilt.toStdString());
    // The archive holds a CSV, but its name does not fit the candidates pattern, so nothing is
    // found to read.
    tsetest::writeZip(path("other.zip"), {{"leiame.pdf", "%PDF-1.4"}, {"votacao_2026.csv", brasil}});
    // The member is found by its name, but its bytes are a PNG header. The message must name both
    // the member and the zip around it.
    tsetest::writeZip(path("badmember.zip"), {{"consulta_cand_2026_BRASIL.csv", "\x89PNG\r\n"}});
    // An existing directory checks the not-a-regular-file refusal. nenhum.zip is never created,
    // which checks the not-found refusal.
    QDir(dir.path()).mkdir(QStringLiteral("pasta"));
    const struct {
        const char* name;
        const char* says;
    } cases[] = {
        {"cut.zip",
         "é um zip incompleto ou danificado (o download pode não ter terminado): baixe-o de novo."},
        {"spoilt.zip", "é um zip incompleto ou danificado"},
        {"other.zip", "não traz nenhum arquivo consulta_cand_….csv"},
        {"badmember.zip", "O arquivo \"consulta_cand_2026_BRASIL.csv\" (dentro de \""},
        {"pasta", "não é um arquivo comum"},
        {"nenhum.zip", "não foi encontrado"},
    };
    // A return counts as a failure. An exception other than FileError escapes the try and fails
    // the test. Only a stable substring of each message is checked, but every message must end
    // with the same closing sentence.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            editor::tse::readCandidates(path(c.name));
            ADD_FAILURE() << "read";
        } catch (const editor::tse::FileError& e) {
            // what() holds UTF-8 bytes, and they must be decoded before accented text compares
            // equal.
            const QString text = QString::fromUtf8(e.what());
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << e.what();
            EXPECT_TRUE(text.endsWith(QStringLiteral("Nada foi gravado."))) << e.what();
        }
    }
}

} // namespace
