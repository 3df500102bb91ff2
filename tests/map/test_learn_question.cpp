// The learning mode's question texts: each kind as Portuguese writes it, every
// unit's name with its own article (written out by hand here, unit by unit).
#include <gtest/gtest.h>

#include "map/LearnQuestion.h"
#include "tests/support/TestSupport.h"
#include "units/Units.h"

namespace {

namespace learn = map::learn;

// Each unit's name after "Qual é a capital" and after "Onde fica", by sigla.
struct Said {
    // slotOf looks each sigla up in units::fixed(), so it must be spelled as that table spells it;
    // a row whose sigla is not found fails the ASSERT_NE below.
    const char* sigla;
    const char* name;
    const char* of;    // "do Tocantins"
    const char* where; // "o Tocantins"
};
// clang-format off
const Said kSaid[] = {
    {"AC", "Acre", "do Acre", "o Acre"},
    {"AL", "Alagoas", "de Alagoas", "Alagoas"},
    {"AP", "Amapá", "do Amapá", "o Amapá"},
    {"AM", "Amazonas", "do Amazonas", "o Amazonas"},
    {"BA", "Bahia", "da Bahia", "a Bahia"},
    {"CE", "Ceará", "do Ceará", "o Ceará"},
    {"DF", "Distrito Federal", "do Distrito Federal", "o Distrito Federal"},
    {"ES", "Espírito Santo", "do Espírito Santo", "o Espírito Santo"},
    {"GO", "Goiás", "de Goiás", "Goiás"},
    {"MA", "Maranhão", "do Maranhão", "o Maranhão"},
    {"MT", "Mato Grosso", "de Mato Grosso", "Mato Grosso"},
    {"MS", "Mato Grosso do Sul", "de Mato Grosso do Sul", "Mato Grosso do Sul"},
    {"MG", "Minas Gerais", "de Minas Gerais", "Minas Gerais"},
    {"PA", "Pará", "do Pará", "o Pará"},
    {"PB", "Paraíba", "da Paraíba", "a Paraíba"},
    {"PR", "Paraná", "do Paraná", "o Paraná"},
    {"PE", "Pernambuco", "de Pernambuco", "Pernambuco"},
    {"PI", "Piauí", "do Piauí", "o Piauí"},
    {"RJ", "Rio de Janeiro", "do Rio de Janeiro", "o Rio de Janeiro"},
    {"RN", "Rio Grande do Norte", "do Rio Grande do Norte", "o Rio Grande do Norte"},
    {"RS", "Rio Grande do Sul", "do Rio Grande do Sul", "o Rio Grande do Sul"},
    {"RO", "Rondônia", "de Rondônia", "Rondônia"},
    {"RR", "Roraima", "de Roraima", "Roraima"},
    {"SC", "Santa Catarina", "de Santa Catarina", "Santa Catarina"},
    {"SP", "São Paulo", "de São Paulo", "São Paulo"},
    {"SE", "Sergipe", "de Sergipe", "Sergipe"},
    {"TO", "Tocantins", "do Tocantins", "o Tocantins"},
};
// clang-format on

int slotOf(const char* sigla) {
    // Slot 0 is never searched, so the 0 returned after the loop means only that the sigla was not
    // found.
    for (int s = 1; s <= units::kSlots; ++s)
        if (std::string(units::fixed()[std::size_t(s)].sigla) == sigla) return s;
    return 0;
}

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

TEST(LearnQuestion, EveryUnitWithItsArticle) {
    // One hand-written row is required per slot, so a unit added to units::kSlots without its row
    // here fails at once instead of going untested.
    ASSERT_EQ(std::size(kSaid), std::size_t(units::kSlots));
    for (const Said& u : kSaid) {
        SCOPED_TRACE(u.sigla);
        const int slot = slotOf(u.sigla);
        ASSERT_NE(slot, 0);
        // None of the three texts checked below shows the capital or the region, so only the name
        // and the article from articleOf decide the expected string.
        const learn::Unit unit{u8(u.name), QStringLiteral("Cidade"), 1};
        const learn::Article a = learn::articleOf(slot);
        // The article joins "de" in CapitalOf (O gives "do", A "da", None a bare "de"). In Where
        // and RegionOf it stands alone or is left out. For BA the same name yields "da Bahia" and
        // "a Bahia".
        EXPECT_EQ(learn::questionText(learn::Kind::CapitalOf, unit, a),
                  u8("Qual é a capital ") + u8(u.of) + QLatin1Char('?'));
        EXPECT_EQ(learn::questionText(learn::Kind::Where, unit, a),
                  u8("Onde fica ") + u8(u.where) + QLatin1Char('?'));
        EXPECT_EQ(learn::questionText(learn::Kind::RegionOf, unit, a),
                  u8("A que região pertence ") + u8(u.where) + QLatin1Char('?'));
    }
}

// The articles are given directly here, so As and Os are covered even though no row of kSaid uses
// them.
TEST(LearnQuestion, EachKindAndArticle) {
    using learn::Article;
    using learn::Kind;
    const struct {
        Kind kind;
        const char* name;
        const char* capital;
        Article article;
        // StateOf starts with the capital and ignores the name and the article: Distrito Federal
        // with Article::O still gives "Brasília é capital de qual estado?". Where and RegionOf
        // keep the plain article with a singular verb, as in "Onde fica as Ilhas?".
        const char* text;
    } cases[] = {
        {Kind::Where, "Tocantins", "Palmas", Article::O, "Onde fica o Tocantins?"},
        {Kind::Where, "Pernambuco", "Recife", Article::None, "Onde fica Pernambuco?"},
        {Kind::CapitalOf, "Rondônia", "Porto Velho", Article::None, "Qual é a capital de Rondônia?"},
        {Kind::CapitalOf, "Bahia", "Salvador", Article::A, "Qual é a capital da Bahia?"},
        {Kind::CapitalOf, "Ilhas", "X", Article::As, "Qual é a capital das Ilhas?"},
        {Kind::CapitalOf, "Campos", "X", Article::Os, "Qual é a capital dos Campos?"},
        {Kind::Where, "Ilhas", "X", Article::As, "Onde fica as Ilhas?"},
        {Kind::RegionOf, "Campos", "X", Article::Os, "A que região pertence os Campos?"},
        {Kind::StateOf, "Rondônia", "Porto Velho", Article::None, "Porto Velho é capital de qual estado?"},
        {Kind::StateOf, "Distrito Federal", "Brasília", Article::O, "Brasília é capital de qual estado?"},
        {Kind::RegionOf, "Piauí", "Teresina", Article::O, "A que região pertence o Piauí?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(learn::questionText(c.kind, {u8(c.name), u8(c.capital), 1}, c.article), u8(c.text));
    }
}

// articleOf gives None for slot 0, for negative slots and past the last slot, so a text built for
// such a slot carries the bare name.
TEST(LearnQuestion, ArticleOutsideTheSlotsIsNone) {
    for (int slot : {0, -1, units::kSlots + 1})
        EXPECT_EQ(learn::articleOf(slot), learn::Article::None) << slot;
}

// askable needs a non-empty capital only for the two capital kinds. An Acre with an empty QString
// capital can still be asked Where and RegionOf, but not CapitalOf or StateOf.
TEST(LearnQuestion, CapitalQuestionsNeedACapital) {
    using learn::Kind;
    const learn::Unit with{QStringLiteral("Acre"), QStringLiteral("Rio Branco"), 1};
    const learn::Unit without{QStringLiteral("Acre"), QString(), 1};
    const struct {
        Kind kind;
        bool withCapital, withoutCapital;
    } cases[] = {
        {Kind::Where, true, true},
        {Kind::CapitalOf, true, false},
        {Kind::StateOf, true, false},
        {Kind::RegionOf, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        EXPECT_EQ(learn::askable(c.kind, with), c.withCapital);
        EXPECT_EQ(learn::askable(c.kind, without), c.withoutCapital);
    }
}

} // namespace
