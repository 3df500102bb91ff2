#include "map/LearnQuestion.h"

namespace map::learn {

namespace {

// clang-format off
constexpr std::array<Article, units::kSlots + 1> kArticles{{
    Article::None, // index 0 unused
    Article::O,    // Amazonas
    Article::None, // Roraima
    Article::O,    // Acre
    Article::None, // Rondônia
    Article::O,    // Pará
    Article::O,    // Amapá
    Article::O,    // Tocantins
    Article::None, // Mato Grosso
    Article::None, // Mato Grosso do Sul
    Article::None, // Goiás
    Article::O,    // Maranhão
    Article::O,    // Piauí
    Article::O,    // Ceará
    Article::O,    // Rio Grande do Norte
    Article::A,    // Paraíba
    Article::None, // Pernambuco
    Article::None, // Alagoas
    Article::None, // Sergipe
    Article::A,    // Bahia
    Article::None, // Minas Gerais
    Article::None, // São Paulo
    Article::O,    // Espírito Santo
    Article::O,    // Rio de Janeiro
    Article::O,    // Paraná
    Article::None, // Santa Catarina
    Article::O,    // Rio Grande do Sul
    Article::O,    // Distrito Federal
}};
// clang-format on

// "o Tocantins", "Pernambuco".
QString withArticle(const QString& name, Article a) {
    switch (a) {
    case Article::O:
        return QStringLiteral("o ") + name;
    case Article::A:
        return QStringLiteral("a ") + name;
    case Article::Os:
        return QStringLiteral("os ") + name;
    case Article::As:
        return QStringLiteral("as ") + name;
    case Article::None:
        break;
    }
    return name;
}

// "do Tocantins", "da Bahia", "de Rondônia": the preposition joined to the article.
QString ofName(const QString& name, Article a) {
    switch (a) {
    case Article::O:
        return QStringLiteral("do ") + name;
    case Article::A:
        return QStringLiteral("da ") + name;
    case Article::Os:
        return QStringLiteral("dos ") + name;
    case Article::As:
        return QStringLiteral("das ") + name;
    case Article::None:
        break;
    }
    return QStringLiteral("de ") + name;
}

} // namespace

Article articleOf(int slot) {
    return slot >= 1 && slot <= units::kSlots ? kArticles[std::size_t(slot)] : Article::None;
}

QString questionText(Kind kind, const Unit& unit, Article article) {
    switch (kind) {
    case Kind::Where:
        return QStringLiteral("Onde fica ") + withArticle(unit.name, article) + QLatin1Char('?');
    case Kind::CapitalOf:
        return QStringLiteral("Qual é a capital ") + ofName(unit.name, article) + QLatin1Char('?');
    case Kind::StateOf:
        return unit.capital + QStringLiteral(" é capital de qual estado?");
    case Kind::RegionOf:
        return QStringLiteral("A que região pertence ") + withArticle(unit.name, article) + QLatin1Char('?');
    }
    return {};
}

bool askable(Kind kind, const Unit& unit) {
    if (kind == Kind::CapitalOf || kind == Kind::StateOf) return !unit.capital.isEmpty();
    return true;
}

} // namespace map::learn
