// The editor's report as a real browser reads it: headless Chromium loads the written
// file and hands back its document, in which the accented headers and names must read
// as they were typed and the 27 units must all be rows of the table.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "editor/EditorReport.h"
#include "editor/GridLoad.h"
#include "reports/HelpPage.h"
#include "reports/SourcesPage.h"
#include "storage/Database.h"
#include "tests/support/TestSupport.h"

namespace {

// The document Chromium built from the file, serialised as UTF-8.
std::string renderedDom(const QString& file) {
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) {
        ADD_FAILURE() << "chromium is not installed (scripts/setup.sh installs it)";
        return {};
    }
    QTemporaryDir profile;
    QProcess p;
    p.setProgram(chromium);
    p.setArguments({"--no-sandbox", "--headless", "--disable-gpu", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update", "--disable-sync",
                    "--user-data-dir=" + profile.path(), "--dump-dom", QUrl::fromLocalFile(file).toString()});
    p.start();
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "chromium did not finish";
        return {};
    }
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(ReportInABrowser, AccentsReadCorrectlyAndEveryUnitIsARow) {
    testsupport::LocaleGuard locale(testsupport::ptBR());
    testsupport::DbCopy copy;
    copy.exec("update ESTADO set nome='São Paulo' where sigla='SP';"
              "update ESTADO set nome='Ceará' where sigla='CE';"
              "update POLITICO set nome='João Ávila' where codigo_cargo=2 and codigo_estado=35;"
              "update POLITICO set nome='Ana <Bê> & Cia' where codigo_cargo=2 and codigo_estado=23;");
    editor::Grid grid{editor::headerRow()};
    {
        storage::Database db(copy.path());
        editor::loadGrid(db, grid);
    }
    const reports::ListReport report = editor::editorReport(grid);
    QTemporaryDir dir;
    ASSERT_TRUE(reports::writeReplacing(dir.path().toStdString() + "/", report.fileName,
                                        reports::document(report, "14/12/2010")));
    const std::string dom = renderedDom(dir.filePath("Dados_Veluma.html"));
    ASSERT_FALSE(dom.empty());
    EXPECT_EQ(count(dom, "VELUMA -  data:14/12/2010"), 1);
    for (const char* text :
         {"<td class=\"tit1\"> Estado</td>", "<td class=\"tit1\"> Área</td>",
          "<td class=\"tit1\"> População</td>", "<td class=\"tit1\"> PIB (mil)</td>",
          "<td class=\"dados1\"> São Paulo</td>", "<td class=\"dados1\"> Ceará</td>",
          "<td class=\"dados1\">João Ávila</td>", "<td class=\"dados1\">Ana &lt;Bê&gt; &amp; Cia</td>"})
        EXPECT_EQ(count(dom, text), 1) << text;
    EXPECT_EQ(count(dom, "<tr class=\"LinhaImpar\">"), 14);
    EXPECT_EQ(count(dom, "<tr class=\"LinhaPar\">"), 13);
    EXPECT_EQ(count(dom, "<td class=\"dados3\">"), 27 * 3);
    // Nothing was read as a replacement character.
    EXPECT_EQ(dom.find("\xEF\xBF\xBD"), std::string::npos);
}

// The sources page as the browser shows it: its title, the age of the data, one row
// for each of the eight kinds of data, accents read as written.
TEST(SourcesPageInABrowser, TitleAgeAndEveryKindOfData) {
    reports::DataState state;
    state.lastUpdate = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 31));
    QTemporaryDir dir;
    ASSERT_TRUE(reports::writeReplacing(dir.path().toStdString() + "/", reports::kSourcesFile,
                                        reports::sourcesPage(state)));
    const std::string dom = renderedDom(dir.filePath(QString::fromLatin1(reports::kSourcesFile)));
    ASSERT_FALSE(dom.empty());
    EXPECT_EQ(count(dom, "<title>Fontes dos dados</title>"), 1);
    EXPECT_EQ(count(dom, "<h1>Fontes dos dados</h1>"), 1);
    EXPECT_EQ(count(dom, "Última gravação ou importação dos dados: 05/03/2026 às 14:07."), 1);
    EXPECT_EQ(count(dom, "<td class=\"dado\">"), 8);
    for (const char* text :
         {"<td class=\"dado\">População</td>", "<td class=\"dado\">Área (km²)</td>",
          "<td class=\"fonte\">TSE</td>", "Censo Demográfico 2022", "domínio público (CC0 1.0)"})
        EXPECT_GE(count(dom, text), 1) << text;
    EXPECT_EQ(dom.find("\xEF\xBF\xBD"), std::string::npos);
}

// The help page as the browser shows it: its title with the version, the age of the
// data, every key's row, the folders with their accents and marks read as written.
TEST(HelpPageInABrowser, TitleAgeKeysAndFolders) {
    reports::HelpFacts facts;
    facts.data.lastUpdate = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 31));
    facts.dataFolder = "/home/zé & <ana>/.local/share/Narv/Veluma/";
    facts.database = facts.dataFolder + "veluma.db";
    facts.pristine = "/usr/share/veluma/veluma.db";
    facts.pristineFound = true;
    facts.programFolder = "/usr/bin/";
    facts.figuresFile = facts.dataFolder + "Outros/Estados_dados_atualizados.csv";
    facts.tempFolder = "/run/user/1000/veluma/";
    QTemporaryDir dir;
    ASSERT_TRUE(reports::writeReplacing(dir.path().toStdString() + "/", reports::kHelpFile,
                                        reports::helpPage(facts)));
    const std::string dom = renderedDom(dir.filePath(QStringLiteral("Ajuda_Veluma.html")));
    ASSERT_FALSE(dom.empty());
    EXPECT_EQ(count(dom, "<title>Veluma 6.1.0 — ajuda</title>"), 1);
    EXPECT_EQ(count(dom, "<h1>Veluma 6.1.0 — ajuda</h1>"), 1);
    EXPECT_EQ(count(dom, "Última gravação ou importação dos dados: 05/03/2026 às 14:07."), 1);
    // The map's 10 keys and 6 pointer actions, the menu's 11 buttons, 8 keys for the map
    // without the pointer, the learning mode's 5, the vote list's 9 keys, the editor's 2 and
    // the information screen's 3.
    EXPECT_EQ(count(dom, "<td class=\"tecla\">"), 54);
    EXPECT_EQ(count(dom, "<td class=\"referencia\">"), 8);
    EXPECT_EQ(count(dom, "<td class=\"caminho\">/home/zé &amp; &lt;ana&gt;/.local/share/Narv/Veluma/</td>"),
              1);
    for (const char* text :
         {"<h2>Teclas do mapa</h2>", "<h2>Pelo teclado</h2>", "<h2>Atualizar os dados</h2>",
          "<h2>Onde ficam os dados</h2>", "<h2>Começar de novo com os dados originais</h2>",
          "<td class=\"tecla\">Enter ou Espaço</td>", "Liga ou desliga o modo soma."})
        EXPECT_EQ(count(dom, text), 1) << text;
    EXPECT_EQ(dom.find("\xEF\xBF\xBD"), std::string::npos);
}

} // namespace
