/*
 * Builds the sources page from the fixed kSources table. When DataState records a court file for
 * the governors or mayors, that row's table and reference texts come from the file.
 * dataStateLine() opens the page with the age of the data; the rows, licence and a closing note
 * follow. All of it goes through the PageParts helpers, so every text is escaped.
 */
#include "reports/SourcesPage.h"

#include <QLocale>

#include "reports/HtmlReport.h"
#include "reports/PageParts.h"

namespace reports {

namespace {

// One row a table's columns.
const Source kSources[] = {
    {"Estados: código, sigla e nome", "IBGE", "Códigos das unidades da federação e grandes regiões",
     "divisão atual"},
    {"População", "IBGE", "Censo Demográfico 2022, contagem revisada (total nacional 203.080.756)",
     "1º/8/2022; revisão publicada em 31/8/2023"},
    {"Área (km²)", "IBGE", "Áreas Territoriais, edição 2022 (total nacional 8.510.417,771 km²)",
     "31/7/2022; publicada em 27/3/2023"},
    {"PIB (R$ mil)", "IBGE", "Contas Regionais, PIB a preços correntes (publicado em R$ 1.000)",
     "ano de 2021; divulgado em 17/11/2023"},
    {"Capitais: código e nome", "IBGE", "Códigos de 7 dígitos dos municípios", "atual"},
    {"Governadores e seus partidos", "TSE",
     "Eleição de 2022: os 27 governadores empossados, com o partido da posse", "1º/1/2023"},
    {"Prefeitos das capitais e seus partidos", "TSE",
     "Eleição de 2024: os 26 prefeitos das capitais empossados (Brasília não tem prefeito), com o partido da "
     "posse",
     "1º/1/2025"},
    {"Partidos", "TSE", "Os 30 partidos registrados, com número, sigla e nome", "início de 2026"},
};

// Indices into kSources of the governors' and mayors' rows. They must follow any reordering of
// that array, or another row would get the court file's text.
constexpr std::size_t kGovernorsRow = 5, kMayorsRow = 6;

const char* const kLicence = "Informação pública do IBGE e do TSE; a compilação do programa está em domínio "
                             "público (CC0 1.0).";

} // namespace

// A view of the static array, valid for the whole run of the program.
std::span<const Source> sources() {
    return kSources;
}

// A missing database is reported first, even when a last update is recorded; an invalid time then
// means no save or import. The time is written in the Brazilian format, with the quoted 'às' kept
// literally between the date and the time.
std::string dataStateLine(const DataState& state) {
    if (!state.database) return "Nenhum banco de dados foi encontrado: o programa funciona parcialmente.";
    if (!state.lastUpdate.isValid())
        return "Os dados são os fornecidos com o programa: nenhuma gravação ou importação foi feita.";
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return "Última gravação ou importação dos dados: " +
           br.toString(state.lastUpdate, QStringLiteral("dd/MM/yyyy 'às' HH:mm")).toStdString() + ".";
}

// Only the opening words depend on `governors`; the year and the file name come from the court's
// file record.
std::string holdersTable(const storage::holdersource::Source& f, bool governors) {
    return std::string(governors ? "Os governadores" : "Os prefeitos das capitais") + " eleitos em " +
           f.year + ", do arquivo de candidatos \"" + f.file + "\" (consulta_cand), com o partido da eleição";
}

std::string holdersReference(const storage::holdersource::Source& f) {
    return "arquivo gerado em " + f.generated;
}

std::string sourcesPage(const DataState& state) {
    std::string html = pageStart("Fontes dos dados");
    html += paragraph("estado", dataStateLine(state));
    html += "<table>\n<tr><th>Dado</th><th>Fonte</th><th>Tabela</th><th>Data de referência</th></tr>\n";
    for (std::size_t i = 0; i < std::size(kSources); ++i) {
        const Source& s = kSources[i];
        // The holders' rows name the court's file they were last brought up to date from.
        const bool governors = i == kGovernorsRow;
        // Only the governors' and mayors' rows look up a file. For every other row, and for those
        // two when no file is recorded, the shipped texts are used. The data and publisher cells
        // never change.
        const std::optional<storage::holdersource::Source> file = governors         ? state.governorsFile
                                                                  : i == kMayorsRow ? state.mayorsFile
                                                                                    : std::nullopt;
        const std::string table = file ? holdersTable(*file, governors) : s.table;
        const std::string reference = file ? holdersReference(*file) : s.reference;
        html += "<tr>" + cell("dado", s.data) + cell("fonte", s.publisher) + cell("tabela", table) +
                cell("referencia", reference) + "</tr>\n";
    }
    html += "</table>\n" + paragraph("licenca", kLicence);
    html +=
        paragraph("", "O PIB é guardado em reais e mostrado em R$ mil. Os governadores e prefeitos aparecem "
                      "com o partido da posse; trocas de partido posteriores não estão registradas.");
    return html + pageEnd();
}

} // namespace reports
