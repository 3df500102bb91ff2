// What the learning mode asks about, read from the database as it stands: the
// shipped names and capitals (written out here by hand), an edited capital as
// edited, a unit without a capital left out of the capital questions.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "map/LearnFacts.h"
#include "map/LearnRound.h"
#include "storage/Database.h"
#include "tests/support/TestSupport.h"

namespace {

namespace learn = map::learn;

// The names, capitals and regions as shipped, keyed by sigla and written out by hand.
struct Shipped {
    const char* name;
    const char* capital;
    int region;
};
// clang-format off
const std::map<std::string, Shipped> kShipped = {
    {"AC", {"Acre", "Rio Branco", 1}},          {"AL", {"Alagoas", "Maceió", 2}},
    {"AP", {"Amapá", "Macapá", 1}},             {"AM", {"Amazonas", "Manaus", 1}},
    {"BA", {"Bahia", "Salvador", 2}},           {"CE", {"Ceará", "Fortaleza", 2}},
    {"DF", {"Distrito Federal", "Brasília", 3}}, {"ES", {"Espírito Santo", "Vitória", 4}},
    {"GO", {"Goiás", "Goiânia", 3}},            {"MA", {"Maranhão", "São Luís", 2}},
    {"MT", {"Mato Grosso", "Cuiabá", 3}},       {"MS", {"Mato Grosso do Sul", "Campo Grande", 3}},
    {"MG", {"Minas Gerais", "Belo Horizonte", 4}}, {"PA", {"Pará", "Belém", 1}},
    {"PB", {"Paraíba", "João Pessoa", 2}},      {"PR", {"Paraná", "Curitiba", 5}},
    {"PE", {"Pernambuco", "Recife", 2}},        {"PI", {"Piauí", "Teresina", 2}},
    {"RJ", {"Rio de Janeiro", "Rio de Janeiro", 4}}, {"RN", {"Rio Grande do Norte", "Natal", 2}},
    {"RS", {"Rio Grande do Sul", "Porto Alegre", 5}}, {"RO", {"Rondônia", "Porto Velho", 1}},
    {"RR", {"Roraima", "Boa Vista", 1}},        {"SC", {"Santa Catarina", "Florianópolis", 5}},
    {"SP", {"São Paulo", "São Paulo", 4}},      {"SE", {"Sergipe", "Aracaju", 2}},
    {"TO", {"Tocantins", "Palmas", 1}},
};
// clang-format on

int slotOf(const std::string& sigla) {
    // A linear search over the fixed table; an unknown sigla throws, so a typo fails the test
    // instead of reading slot 0.
    for (int s = 1; s <= units::kSlots; ++s)
        if (units::fixed()[std::size_t(s)].sigla == sigla) return s;
    throw std::runtime_error("no unit " + sigla);
}

TEST(LearnFacts, TheShippedNamesCapitalsAndRegions) {
    testsupport::DbCopy copy;
    storage::Database db(copy.path());
    const learn::Facts f = learn::readFacts(db);
    for (const auto& [sigla, u] : kShipped) {
        SCOPED_TRACE(sigla);
        // Each shipped unit is checked by the slot its sigla occupies in the fixed table.
        const learn::Unit& got = f[std::size_t(slotOf(sigla))];
        EXPECT_EQ(got.name, QString::fromUtf8(u.name));
        EXPECT_EQ(got.capital, QString::fromUtf8(u.capital));
        EXPECT_EQ(got.region, u.region);
    }
}

// The database as someone left it, and what is asked of the unit then.
TEST(LearnFacts, TheDatabaseAsItStands) {
    // Each case edits a fresh copy with one statement and names the unit it should affect. An
    // emptied or missing name falls back to the sigla. A capital that is unmarked or deleted reads
    // as empty, while the other field stays as shipped.
    const struct {
        const char* what;
        std::string sql;
        const char* sigla;
        const char* name;
        const char* capital; // "" for none
    } cases[] = {
        {"a capital edited",
         "update CIDADE set nome='Palmas Nova' where codigo_estado=17 and importancia='C'", "TO", "Tocantins",
         "Palmas Nova"},
        {"a capital no longer marked", "update CIDADE set importancia='' where codigo_estado=11", "RO",
         "Rondônia", ""},
        {"a capital deleted", "delete from CIDADE where codigo_estado=53", "DF", "Distrito Federal", ""},
        {"a name edited", "update ESTADO set nome='Bahia de Todos os Santos' where codigo_estado=29", "BA",
         "Bahia de Todos os Santos", "Salvador"},
        {"a name emptied", "update ESTADO set nome='' where codigo_estado=22", "PI", "PI", "Teresina"},
        {"a unit's row gone", "delete from ESTADO where codigo_estado=42", "SC", "SC", "Florianópolis"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::DbCopy copy;
        copy.exec(c.sql);
        storage::Database db(copy.path());
        const learn::Facts f = learn::readFacts(db);
        const int slot = slotOf(c.sigla);
        EXPECT_EQ(f[std::size_t(slot)].name, QString::fromUtf8(c.name));
        EXPECT_EQ(f[std::size_t(slot)].capital, QString::fromUtf8(c.capital));
        // The capital questions ask it as it stands, or leave it out without one.
        const learn::Round capitals = learn::Round::draw(f, learn::Kind::StateOf, learn::kWholeRound, 8);
        bool asked = false;
        for (const learn::Question& q : capitals.questions())
            if (q.slot == slot) {
                asked = true;
                EXPECT_EQ(q.text,
                          QString::fromUtf8(c.capital) + QStringLiteral(" é capital de qual estado?"));
            }
        // A unit is asked about only when it has a capital, so losing one capital shrinks the
        // round from 27 questions to 26.
        EXPECT_EQ(asked, *c.capital != '\0');
        EXPECT_EQ(capitals.length(), *c.capital ? 27 : 26);
    }
}

} // namespace
