// The help page's text: the version, how old the data are, the keys of every
// screen in their sections, where this copy keeps its data and how to start again
// from the shipped data, every text escaped.
#include <gtest/gtest.h>

#include <QDateTime>
#include <string>
#include <vector>

#include "reports/HelpPage.h"

namespace {

using Texts = std::vector<std::string>;

// A copy of the program whose executable lies in `program` and whose data lie in `data`.
reports::HelpFacts copyAt(const std::string& program, const std::string& data, const std::string& pristine,
                          bool pristineFound, const std::string& temp) {
    // Each path is built by appending a fixed name to `data`, so `data` must end with a slash. For
    // example, "/x/" gives the database "/x/veluma.db" and the import file "/x/Outros/...". The
    // `data` member, which holds how old the data are, is left default-constructed; the tests that
    // need a particular state set it themselves.
    reports::HelpFacts f;
    f.dataFolder = data;
    f.database = data + "veluma.db";
    f.pristine = pristine;
    f.pristineFound = pristineFound;
    f.programFolder = program;
    f.figuresFile = data + "Outros/Estados_dados_atualizados.csv";
    f.tempFolder = temp;
    return f;
}

// Describes an installed copy: the program and the data live in different folders, and the shipped
// database is found. With this copy the page offers numbered steps for starting again from the
// shipped database.
reports::HelpFacts installed() {
    return copyAt("/usr/bin/", "/home/ana/.local/share/Narv/Veluma/", "/usr/share/veluma/veluma.db", true,
                  "/run/user/1000/veluma/");
}

// Describes a copy run from its build folder: the program and the data share one folder, and
// pristineFound is false. The tests use this copy to check the fallback text and the fallback
// table cell shown when no shipped database exists.
reports::HelpFacts buildFolder() {
    return copyAt("/src/veluma/build/", "/src/veluma/build/", "/src/veluma/share/veluma/veluma.db", false,
                  "/tmp/veluma-1000/");
}

// The part of the page from the heading `h2` to the next heading (or the end).
std::string section(const std::string& html, const std::string& h2) {
    // The search starts at the heading itself, so the returned text includes its `<h2>` tag. A
    // missing heading yields an empty string, so every later `has` check fails and every `cells`
    // call returns nothing.
    const std::size_t at = html.find("<h2>" + h2 + "</h2>");
    if (at == std::string::npos) return {};
    // The search resumes 4 characters past the match, which skips this heading's own `<h2>`, so
    // the next match belongs to the following section. When no heading follows, substr with npos
    // takes the rest of the page. For example, at=100 and end=250 give substr(100, 150).
    const std::size_t end = html.find("<h2>", at + 4);
    return html.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The texts of the cells of class `cls` in `html`, in order.
Texts cells(const std::string& html, const std::string& cls) {
    Texts out;
    const std::string open = "<td class=\"" + cls + "\">";
    // After each match, the search restarts one character past that opening tag, so every cell of
    // the class is found once, in page order. A cell with no closing `</td>` makes find return
    // npos; substr then clamps the length and takes the rest of the text.
    for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
        const std::size_t start = at + open.size();
        out.push_back(html.substr(start, html.find("</td>", start) - start));
    }
    return out;
}

// This is a plain substring test, so attributes, spacing and entities must match the generated
// page byte for byte.
bool has(const std::string& html, const std::string& text) {
    return html.find(text) != std::string::npos;
}

TEST(HelpPage, NamesItselfWithTheVersion) {
    const std::string html = reports::helpPage(installed());
    // The version must appear in the title, the top heading and the version paragraph. The
    // declared charset and language are checked alongside it.
    EXPECT_TRUE(has(html, "<title>Veluma 6.1.0 — ajuda</title>"));
    EXPECT_TRUE(has(html, "<h1>Veluma 6.1.0 — ajuda</h1>"));
    EXPECT_TRUE(has(html, "<p class=\"versao\">Versão 6.1.0.</p>"));
    EXPECT_TRUE(has(html, "<meta charset=\"utf-8\">"));
    EXPECT_TRUE(has(html, "<html lang=\"pt-BR\">"));
}

// The last save or import as the sources page gives it, and the reference dates of its table.
TEST(HelpPage, SaysHowOldTheDataAre) {
    // Three data states are tested: a saved timestamp, shipped data with a null QDateTime, and no
    // database. The null timestamp is the only thing that separates the shipped case from a saved
    // one. In the saved case 14:07:31 is shown as 14:07, so the seconds are dropped.
    const struct {
        const char* what;
        bool database;
        QDateTime lastUpdate;
        const char* says;
    } cases[] = {
        {"saved", true, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 31)),
         "Última gravação ou importação dos dados: 05/03/2026 às 14:07."},
        {"as shipped",
         true,
         {},
         "Os dados são os fornecidos com o programa: nenhuma gravação ou importação foi feita."},
        {"no database", false, {}, "Nenhum banco de dados foi encontrado: o programa funciona parcialmente."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reports::HelpFacts f = installed();
        // Only the data state changes between cases; the folders stay those of the installed copy.
        f.data.database = c.database;
        f.data.lastUpdate = c.lastUpdate;
        const std::string data = section(reports::helpPage(f), "Os dados");
        EXPECT_TRUE(has(data, std::string("<p class=\"estado\">") + c.says + "</p>")) << data;
    }
    const std::string data = section(reports::helpPage(installed()), "Os dados");
    // The reference column has eight cells, one per kind of data, in table order. Reordering the
    // table's rows fails this comparison, and the check on the second data cell fails as well.
    EXPECT_EQ(cells(data, "referencia"),
              (Texts{"divisão atual", "1º/8/2022; revisão publicada em 31/8/2023",
                     "31/7/2022; publicada em 27/3/2023", "ano de 2021; divulgado em 17/11/2023", "atual",
                     "1º/1/2023", "1º/1/2025", "início de 2026"}));
    EXPECT_EQ(cells(data, "dado")[1], "População");
}

TEST(HelpPage, ListsTheKeysOfEveryScreen) {
    const std::string html = reports::helpPage(installed());
    const struct {
        const char* heading;
        Texts keys;
    } screens[] = {
        {"Teclas do mapa", {"Esc", "F1", "1", "2", "3", "4", "5", "6", "L", "M"}},
        {"Aprender", {"1 a 4", "1 a 5", "Letras e setas", "Enter", "Esc"}},
        {"Pelo teclado",
         {"+", "-", "0", "Letras do nome", "Ctrl+F", "Setas", "Enter ou Espaço", "Alt+1 a Alt+5"}},
        {"Urna (lista dos seus votos)",
         {"Ctrl+N", "Ctrl+O", "Enter", "Alt+N", "Alt+O", "Alt+C", "Ctrl+S", "Ctrl+P", "Esc"}},
        {"Editor de dados", {"F2", "Esc"}},
        {"Tela de informações",
         {"Seta para baixo, Page Down, 8 do teclado numérico",
          "Seta para cima, Page Up, 2 do teclado numérico", "Esc"}},
    };
    // Each screen's whole key column is compared in order, so adding, dropping or reordering a key
    // in any section fails here. Because `section` stops at the next heading, one screen's keys
    // cannot leak into another's list.
    for (const auto& s : screens)
        EXPECT_EQ(cells(section(html, s.heading), "tecla"), s.keys) << s.heading;

    const std::string map = section(html, "Teclas do mapa");
    // The key cell and the action cell are matched as one adjacent string. This checks that each
    // key is paired with its action, not merely that both texts appear somewhere on the page.
    EXPECT_TRUE(has(map, "<td class=\"tecla\">5</td><td class=\"acao\">Abre esta ajuda.</td>"));
    EXPECT_TRUE(has(map, "<td class=\"tecla\">1</td><td class=\"acao\">Liga ou desliga o modo soma.</td>"));
    EXPECT_TRUE(has(map, "<td class=\"tecla\">2</td><td class=\"acao\">Liga ou desliga o modo clique.</td>"));
    const std::string pointer = section(html, "Com o mouse");
    EXPECT_TRUE(has(pointer, "<td class=\"tecla\">Clique duplo no título</td>"));
    EXPECT_TRUE(
        has(pointer, "<td class=\"tecla\">Clique no título</td><td class=\"acao\">Limpa a seleção.</td>"));
    // The side menu's eleven buttons are listed in the order the page gives them.
    EXPECT_EQ(cells(section(html, "Botões do menu lateral"), "tecla"),
              (Texts{"Somar ou Não Estados", "Clicável ou Passar Sobre", "Mover Objetos na Tela",
                     "Fixar o menu", "Posições originais", "URNA - Guarde seus votos", "Editar Dados",
                     "Verificar Versão", "Informações", "Sair", "Aprender: perguntas sobre o mapa"}));
}

TEST(HelpPage, SaysWhatTheTwoModesDo) {
    const std::string map = section(reports::helpPage(installed()), "O mapa");
    // Only the start of each mode's paragraph is checked, so the rest of the sentence can change
    // without failing this test.
    EXPECT_TRUE(
        has(map, "<p class=\"modo\">Modo soma (tecla 1): os estados e as regiões escolhidos se somam"));
    EXPECT_TRUE(has(map, "<p class=\"modo\">Modo clique (tecla 2): o estado ou a região é escolhido com um "
                         "clique"));
}

TEST(HelpPage, SaysHowToUpdateTheFigures) {
    const std::string update = section(reports::helpPage(installed()), "Atualizar os dados");
    EXPECT_TRUE(has(update, "Pelo editor de dados (o botão do lápis no menu lateral)"));
    // The import file's path in this sentence comes from figuresFile, so it follows whatever data
    // folder the copy has.
    EXPECT_TRUE(has(update,
                    "um clique duplo no título do mapa lê a população, a área e o PIB dos estados do "
                    "arquivo /home/ana/.local/share/Narv/Veluma/Outros/Estados_dados_atualizados.csv"));
    // The format line and the example describe a pipe-separated layout in which the third field
    // can be empty. The size limit is checked as its literal text.
    EXPECT_TRUE(has(update, "sigla|livre|livre|PIB em reais|população|área em km²"));
    EXPECT_TRUE(has(update, "<pre class=\"exemplo\">SP|São Paulo||2719751231000|44411238|248219,485</pre>"));
    EXPECT_TRUE(has(update, "64 KiB"));
}

TEST(HelpPage, SaysWhereTheCourtsFileIsAndWhichYearToPick) {
    const std::string update = section(reports::helpPage(installed()), "Atualizar os dados");
    // Each fact is checked separately, so a failure names the missing sentence. The angle brackets
    // in the file name must appear as entities, which shows that this text is escaped too.
    for (const char* fact : {
             "“Atualizar governadores e prefeitos (arquivo do TSE)”",
             "Portal de Dados Abertos (dadosabertos.tse.jus.br), no conjunto “Candidatos”",
             "consulta_cand_&lt;ano&gt;.zip",
             "Para os governadores, baixe o arquivo do ano da última eleição geral",
             "para os prefeitos das capitais, o da última eleição municipal",
             "“Gravar” grava tudo de uma vez, “Cancelar” não grava nada",
             "O arquivo é lido só no seu computador: nada é enviado a lugar algum.",
         })
        EXPECT_TRUE(has(update, fact)) << fact;
}

TEST(HelpPage, NamesThisCopysFolders) {
    const std::string places = section(reports::helpPage(installed()), "Onde ficam os dados");
    // Labels and paths are parallel columns of six cells each, so the n-th label names the n-th
    // path.
    EXPECT_EQ(
        cells(places, "lugar"),
        (Texts{"Pasta de dados", "Banco de dados em uso", "Banco de dados original", "Arquivo da importação",
               "Pasta temporária (esta página, a lista do editor, o PDF da urna)", "Pasta do programa"}));
    EXPECT_EQ(cells(places, "caminho"),
              (Texts{"/home/ana/.local/share/Narv/Veluma/", "/home/ana/.local/share/Narv/Veluma/veluma.db",
                     "/usr/share/veluma/veluma.db",
                     "/home/ana/.local/share/Narv/Veluma/Outros/Estados_dados_atualizados.csv",
                     "/run/user/1000/veluma/", "/usr/bin/"}));
    // For the build-folder copy, pristineFound is false, so the third path, the shipped database,
    // is replaced by a fallback text.
    EXPECT_EQ(cells(section(reports::helpPage(buildFolder()), "Onde ficam os dados"), "caminho")[2],
              "nenhum nesta cópia");
}

TEST(HelpPage, StartingAgainFromTheShippedData) {
    const std::string copied =
        section(reports::helpPage(installed()), "Começar de novo com os dados originais");
    // With the shipped database found, the steps name both the data folder and the shipped file,
    // and the build target is never mentioned.
    EXPECT_TRUE(has(copied, "<li>Feche o programa (Esc).</li>"));
    EXPECT_TRUE(has(copied, "<li>Na pasta de dados, /home/ana/.local/share/Narv/Veluma/, apague o arquivo "
                            "veluma.db, ou mude o nome dele"));
    EXPECT_TRUE(has(copied, "<li>Abra o programa: ele copia de novo o banco de dados original, "
                            "/usr/share/veluma/veluma.db, para a pasta de dados.</li>"));
    EXPECT_FALSE(has(copied, "recreate-db"));

    const std::string none =
        section(reports::helpPage(buildFolder()), "Começar de novo com os dados originais");
    // Without the shipped database, no list items appear. Instead the page names the missing file
    // and gives the build command for the build folder.
    EXPECT_FALSE(has(none, "<li>"));
    EXPECT_TRUE(has(none,
                    "Esta cópia do programa não tem o banco de dados original "
                    "(/src/veluma/share/veluma/veluma.db): sem o veluma.db, o programa abre sem dados"));
    EXPECT_TRUE(has(none, "cmake --build /src/veluma/build/ --target recreate-db"));
}

// A folder named like markup shows by its name and makes no markup.
TEST(HelpPage, FolderNamesAreEscaped) {
    // Angle brackets and ampersands must become entities wherever a folder appears, both in the
    // table cell and inside running text. Double quotes stay literal in element text.
    reports::HelpFacts f = installed();
    f.dataFolder = "/home/<b>ana</b> & co/";
    f.pristine = "/opt/\"v\"<i>/veluma.db";
    const std::string html = reports::helpPage(f);
    EXPECT_FALSE(has(html, "<b>"));
    EXPECT_FALSE(has(html, "<i>"));
    EXPECT_TRUE(has(html, "<td class=\"caminho\">/home/&lt;b&gt;ana&lt;/b&gt; &amp; co/</td>"));
    EXPECT_TRUE(has(html, "Na pasta de dados, /home/&lt;b&gt;ana&lt;/b&gt; &amp; co/, apague"));
    EXPECT_TRUE(has(html, "/opt/\"v\"&lt;i&gt;/veluma.db"));
}

} // namespace
