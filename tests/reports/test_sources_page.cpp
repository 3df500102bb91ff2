// The sources page names the court's file the governors and the mayors were
// last brought up to date from, and its generation date, in their own rows;
// without one, the rows say what the shipped data are.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "reports/SourcesPage.h"

namespace {

// The texts of the cells of class `cls` in `html`, in order.
std::vector<std::string> cells(const std::string& html, const std::string& cls) {
    std::vector<std::string> out;
    const std::string open = "<td class=\"" + cls + "\">";
    for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
        const std::size_t start = at + open.size();
        out.push_back(html.substr(start, html.find("</td>", start) - start));
    }
    return out;
}

TEST(SourcesPage, TheHoldersRowsNameTheCourtsFile) {
    reports::DataState shipped;
    reports::DataState governors;
    governors.governorsFile = storage::holdersource::Source{"2026", "30/10/2026", "consulta_cand_2026.zip"};
    reports::DataState both = governors;
    both.mayorsFile = storage::holdersource::Source{"2028", "05/11/2028", "a<b>.csv"};
    const std::string shippedGovernors =
        "Eleição de 2022: os 27 governadores empossados, com o partido da posse";
    const std::string shippedMayors =
        "Eleição de 2024: os 26 prefeitos das capitais empossados (Brasília não tem "
        "prefeito), com o partido da posse";
    const std::string fromFile = "Os governadores eleitos em 2026, do arquivo de candidatos "
                                 "\"consulta_cand_2026.zip\" (consulta_cand), com o partido da eleição";
    const struct {
        const char* name;
        reports::DataState state;
        std::string governorsTable, governorsReference, mayorsTable, mayorsReference;
    } cases[] = {
        {"as shipped", shipped, shippedGovernors, "1º/1/2023", shippedMayors, "1º/1/2025"},
        {"governors from a file", governors, fromFile, "arquivo gerado em 30/10/2026", shippedMayors,
         "1º/1/2025"},
        {"both", both, fromFile, "arquivo gerado em 30/10/2026",
         "Os prefeitos das capitais eleitos em 2028, do arquivo de candidatos \"a&lt;b&gt;.csv\" "
         "(consulta_cand), com o partido da eleição",
         "arquivo gerado em 05/11/2028"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string html = reports::sourcesPage(c.state);
        const std::vector<std::string> tables = cells(html, "tabela"), references = cells(html, "referencia");
        ASSERT_EQ(tables.size(), 8u);
        ASSERT_EQ(references.size(), 8u);
        EXPECT_EQ(tables[5], c.governorsTable);
        EXPECT_EQ(references[5], c.governorsReference);
        EXPECT_EQ(tables[6], c.mayorsTable);
        EXPECT_EQ(references[6], c.mayorsReference);
        // The other rows stay as shipped.
        EXPECT_EQ(tables[7], "Os 30 partidos registrados, com número, sigla e nome");
    }
}

} // namespace
