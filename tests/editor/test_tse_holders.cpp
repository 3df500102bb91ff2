// The holders a candidates file names: ballot names written as the database
// writes names; one governor a unit from its latest round; the mayor of the
// unit's capital only, told by the municipality's name without case or accents
// and by the unit, never a namesake of another unit; the file's own faults.
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "editor/TseFile.h"
#include "editor/TseHolders.h"
#include "tests/editor/TseFixture.h"

namespace {

using editor::tse::Holders;
using tsetest::candidate;

TEST(TseHolders, BallotNamesAreWrittenAsTheDatabaseWritesNames) {
    const struct {
        const char* written;
        const char* name;
    } cases[] = {
        {"TARCÍSIO DE FREITAS", "Tarcísio de Freitas"},
        {"JOÃO  DA   SILVA E SOUZA", "João da Silva e Souza"},
        {"MARIA DAS DORES DOS ANJOS DO CÉU", "Maria das Dores dos Anjos do Céu"},
        {"DAS DORES", "Das Dores"}, // a particle that begins the name is a name
        {"E", "E"},
        {"ÉRICA-JOSÉ ÂNGELO", "Érica-José Ângelo"},
        {"DR. FURLAN", "Dr. Furlan"},
        {"ZÉ DE ABREU", "Zé de Abreu"},
        {" DEL VALLE ", "Del Valle"},
        {"ÇAÇÃO", "Çação"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor::tse::ballotName(QString::fromUtf8(c.written)), QString::fromUtf8(c.name))
            << c.written;
}

// The capitals as the database names them, written out by hand (the Distrito
// Federal has none).
const std::map<std::string, QString> kCapitals = {
    {"PA", QStringLiteral("Belém")},          {"PB", QStringLiteral("João Pessoa")},
    {"TO", QStringLiteral("Palmas")},         {"PR", QStringLiteral("Curitiba")},
    {"MG", QStringLiteral("Belo Horizonte")}, {"MA", QStringLiteral("São Luís")},
};

Holders pick(const std::vector<tsetest::Row>& rows) {
    editor::tse::CandidatesReader r(QStringLiteral("\"f.csv\""));
    r.feed(tsetest::csv(tsetest::k2024, rows));
    r.finish();
    return editor::tse::pickHolders(r.elected(), kCapitals, QStringLiteral("f.csv"));
}

std::map<std::string, std::string> names(const std::map<std::string, editor::tse::Holder>& holders) {
    std::map<std::string, std::string> out;
    for (const auto& [uf, h] : holders)
        out[uf] = h.name.toStdString() + " " + std::to_string(h.party);
    return out;
}

TEST(TseHolders, TwoRoundsRunoffsAccentsAndNamesakes) {
    const Holders h = pick({
        // Elected in the first round.
        candidate("AM", 3, "AMAZONAS", "ANA PRIMEIRA", 44, "UNIÃO", 1),
        // A runoff: both candidates go on from round 1; round 2 elects one.
        candidate("SP", 3, "SÃO PAULO", "BRUNO SEGUNDO", 13, "PT", 1, "2º TURNO"),
        candidate("SP", 3, "SÃO PAULO", "CARLA TERCEIRA", 22, "PL", 1, "2º TURNO"),
        candidate("SP", 3, "SÃO PAULO", "CARLA TERCEIRA", 22, "PL", 2, "ELEITO"),
        candidate("SP", 3, "SÃO PAULO", "BRUNO SEGUNDO", 13, "PT", 2, "NÃO ELEITO"),
        // A round 1 marked elected and a round 2 that elected someone else: round 2 holds.
        candidate("RJ", 3, "RIO DE JANEIRO", "DIANA QUARTA", 15, "MDB", 1),
        candidate("RJ", 3, "RIO DE JANEIRO", "EDU QUINTO", 55, "PSD", 2),
        candidate("DF", 3, "DISTRITO FEDERAL", "FABIO SEXTO", 15, "MDB", 1),
        // The capital's name without case or accents.
        candidate("PA", 11, "BELEM", "GIL SETIMO", 15, "MDB", 1),
        candidate("MA", 11, "são luís", "HUGO OITAVO", 40, "PSB", 2),
        // Namesakes of capitals in other units: Belém (PB) and Palmas (PR).
        candidate("PB", 11, "BELÉM", "IVO NONO", 11, "PP", 1),
        candidate("PR", 11, "PALMAS", "JAIR DECIMO", 55, "PSD", 1),
        candidate("TO", 11, "PALMAS", "KATIA ONZE", 10, "REPUBLICANOS", 1),
        // A capital whose runoff the file does not hold yet.
        candidate("MG", 11, "BELO HORIZONTE", "LIA DOZE", 30, "NOVO", 1, "2º TURNO"),
        // Another municipality of a unit with a capital.
        candidate("PB", 11, "CAMPINA GRANDE", "MARCOS TREZE", 13, "PT", 1),
        // Brasília elects no mayor.
        candidate("DF", 11, "BRASÍLIA", "NINGUEM", 13, "PT", 1),
    });
    const std::map<std::string, std::string> governors = {{"AM", "Ana Primeira 44"},
                                                          {"SP", "Carla Terceira 22"},
                                                          {"RJ", "Edu Quinto 55"},
                                                          {"DF", "Fabio Sexto 15"}};
    const std::map<std::string, std::string> mayors = {
        {"PA", "Gil Setimo 15"}, {"MA", "Hugo Oitavo 40"}, {"TO", "Katia Onze 10"}};
    EXPECT_EQ(names(h.governors), governors);
    EXPECT_EQ(names(h.mayors), mayors);
    EXPECT_EQ(h.mayors.at("TO").partySigla, "REPUBLICANOS");
    EXPECT_EQ(h.mayors.at("TO").partyName, "PARTIDO REPUBLICANOS");
    EXPECT_EQ(h.mayors.at("TO").line, 14u);
}

TEST(TseHolders, TheFilesOwnFaultsAreRefused) {
    const struct {
        const char* name;
        std::vector<tsetest::Row> rows;
        const char* says;
    } cases[] = {
        {"two governors elected in one round",
         {candidate("AC", 3, "ACRE", "ANA UM", 11, "PP", 1),
          candidate("AC", 3, "ACRE", "BIA DOIS", 13, "PT", 1)},
         "O arquivo traz dois governadores eleitos no 1º turno em AC: \"Ana Um\" (linha 2 do arquivo "
         "\"f.csv\") e "
         "\"Bia Dois\" (linha 3 do arquivo \"f.csv\")."},
        {"two mayors of one capital in round 2",
         {candidate("PA", 11, "BELÉM", "ANA UM", 11, "PP", 2),
          candidate("PA", 11, "BELEM", "BIA DOIS", 13, "PT", 2)},
         "O arquivo traz dois prefeitos eleitos no 2º turno em PA"},
        {"no one elected",
         {candidate("AC", 3, "ACRE", "ANA UM", 11, "PP", 1, "NÃO ELEITO")},
         "O arquivo \"f.csv\" não traz nenhum governador nem prefeito de capital eleito"},
        {"mayors of other municipalities only",
         {candidate("PA", 11, "SANTARÉM", "ANA UM", 11, "PP", 1)},
         "não traz nenhum governador nem prefeito de capital eleito"},
        {"members of other offices only",
         {candidate("AC", 7, "ACRE", "ANA UM", 11, "PP", 1)},
         "não traz nenhum governador nem prefeito de capital eleito"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            pick(c.rows);
            ADD_FAILURE() << "picked";
        } catch (const editor::tse::FileError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.says))) << e.what();
        }
    }
}

} // namespace
