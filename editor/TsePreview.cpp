/*
 * Builds the Portuguese texts of the preview from a Plan: a heading from its source, one line per
 * change and per new party, and a count of what stays the same. The source's fields are database
 * UTF-8 and pass through the storage text helpers; names and siglas are already QStrings.
 */
#include "editor/TsePreview.h"

#include "storage/Text.h"

namespace editor::tse {

namespace {

QString withParty(const QString& name, const QString& sigla) {
    // An empty name means the database had no holder for that office. An empty sigla drops the
    // parentheses, so ("", "") shows "(nenhum)".
    const QString shown = name.isEmpty() ? QStringLiteral("(nenhum)") : name;
    return sigla.isEmpty() ? shown : QStringLiteral("%1 (%2)").arg(shown, sigla);
}

// count(0, …) gives "nenhum governador", count(1, …) gives "1 prefeito" and count(20, …) gives "20
// governadores".
QString count(int n, const char* one, const char* many) {
    if (n == 0) return QStringLiteral("nenhum ") + QString::fromUtf8(one);
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? one : many);
}

} // namespace

QString previewHeading(const Plan& plan) {
    const auto text = [](const std::string& db) {
        return storage::text::toWidget(storage::text::utf8Decode(db));
    };
    return QStringLiteral("Arquivo \"%1\" (eleição de %2, gerado em %3):")
        .arg(storage::text::quote(text(plan.source.file)), text(plan.source.year),
             text(plan.source.generated));
}

QStringList previewLines(const Plan& plan) {
    QStringList out;
    for (const Change& c : plan.changes)
        out << QStringLiteral("%1 — %2: %3 → %4")
                   .arg(QString::fromStdString(c.uf),
                        c.office == Office::Governor ? QStringLiteral("Governador")
                                                     : QStringLiteral("Prefeito"),
                        withParty(c.oldName, c.oldSigla), withParty(c.newName, c.newSigla));
    for (const NewParty& p : plan.parties)
        out << QStringLiteral("Partido novo: %1 — %2 (%3)").arg(p.number).arg(p.sigla, p.name);
    if (out.isEmpty()) out << QStringLiteral("Nenhuma mudança.");
    return out;
}

QString sameLine(const Plan& plan) {
    QStringList parts;
    // An office the file did not cover is left out. planUpdate never leaves both flags false,
    // because pickHolders refuses a file that has no holder.
    if (plan.governors) parts << count(plan.sameGovernors, "governador", "governadores");
    if (plan.mayors) parts << count(plan.sameMayors, "prefeito", "prefeitos");
    return QStringLiteral("Continuam os mesmos: ") + parts.join(QStringLiteral(" e ")) + QLatin1Char('.');
}

} // namespace editor::tse
