/*
 * Builds the bars' tooltips in Brazilian number format. Each public function joins a figure, its
 * share of Brazil's total, an optional reference read from CONSTANTE and one derived line: the
 * density or the PIB per capita. The helpers in the unnamed namespace give a dash or nothing where
 * a divisor is not above zero.
 */
#include "map/FigureTips.h"

#include <QLocale>
#include <cmath>

#include "storage/Database.h"
#include "storage/Text.h"

namespace map::figuretips {

namespace {

constexpr int kPop = 0, kArea = 1, kPib = 2;

QLocale brazil() {
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    // The default options keep group separators, so 44411238 with no decimals reads 44.411.238.
    l.setNumberOptions(QLocale::DefaultNumberOptions);
    return l;
}

QString number(double v, int decimals) {
    return brazil().toString(v, 'f', decimals);
}

QString share(double part, double whole) {
    // The negated test also catches NaN, so a total that is zero, negative or NaN gives a dash
    // instead of a division.
    if (!(whole > 0)) return QStringLiteral("—");
    return number(part / whole * 100, 2) + QStringLiteral(" %");
}

QString reference(const QString& ref) {
    return ref.isEmpty() ? QString() : QStringLiteral(" (") + ref + QLatin1Char(')');
}

QString density(const Figures& sums) {
    if (!(sums[kArea] > 0)) return {};
    return QStringLiteral("\nDensidade: ") + number(sums[kPop] / sums[kArea], 2) +
           QStringLiteral(" hab./km²");
}

QString constant(storage::Database& db, const char* key) {
    // Only the first row is read. A missing key gives an empty string, and reference() then adds
    // nothing to the tooltip.
    const storage::Result r = db.query("select valor from CONSTANTE where chave=?", {std::string(key)});
    return r.atEnd() ? QString()
                     : storage::text::toWidget(
                           storage::text::capped(storage::text::utf8Decode(r.fieldText(0)), 40));
}

} // namespace

References readReferences(storage::Database& db) {
    return {constant(db, "REF_POPULACAO"), constant(db, "REF_AREA"), constant(db, "REF_PIB")};
}

QString reaisInWords(double reais) {
    struct Scale {
        double size;
        const char* one;
        const char* many;
    };
    static const Scale scales[] = {
        {1e12, "trilhão", "trilhões"}, {1e9, "bilhão", "bilhões"}, {1e6, "milhão", "milhões"}};
    for (const Scale& s : scales) {
        if (std::fabs(reais) < s.size) continue;
        // The value is rounded to two decimals before the singular test, so the test sees the
        // value as shown: 1.999e9 becomes 2,00 and reads "bilhões".
        const double n = std::round(reais / s.size * 100) / 100;
        return QStringLiteral("R$ ") + number(n, 2) + QLatin1Char(' ') +
               QString::fromUtf8(std::fabs(n) < 2 ? s.one : s.many);
    }
    return QStringLiteral("R$ ") + number(reais, 2);
}

QString population(const Figures& sums, const Figures& brazil, const References& refs) {
    return number(sums[kPop], 0) + QStringLiteral(" habitantes — ") + share(sums[kPop], brazil[kPop]) +
           QStringLiteral(" da população do Brasil") + reference(refs.population) + density(sums);
}

QString area(const Figures& sums, const Figures& brazil, const References& refs) {
    return number(sums[kArea], 2) + QStringLiteral(" km² — ") + share(sums[kArea], brazil[kArea]) +
           QStringLiteral(" da área do Brasil") + reference(refs.area) + density(sums);
}

QString pib(const Figures& sums, const Figures& brazil, const References& refs) {
    // sums[kPib] is in R$ mil, so it is multiplied by 1000 both for the words and for the
    // per-capita figure.
    QString tip = QStringLiteral("PIB de R$ ") + number(sums[kPib], 0) + QStringLiteral(" mil (") +
                  reaisInWords(sums[kPib] * 1000) + QStringLiteral(") — ") + share(sums[kPib], brazil[kPib]) +
                  QStringLiteral(" do PIB do Brasil") + reference(refs.pib);
    if (sums[kPop] > 0)
        tip += QStringLiteral("\nPIB per capita: R$ ") + number(sums[kPib] * 1000 / sums[kPop], 2);
    return tip;
}

} // namespace map::figuretips
