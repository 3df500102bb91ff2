/*
 * Builds the help page as one HTML string in Portuguese. Fixed arrays of Key pairs list the keys,
 * pointer actions and menu buttons of each screen, and keyTable turns each array into a two-column
 * table. The sections around these tables are headings and paragraphs made with the helpers from
 * PageParts. Only the data state, the file and folder paths, and whether an original database was
 * found come from HelpFacts, so those are the parts that change from one copy to another. helpPage
 * joins the sections in a fixed order between pageStart and pageEnd.
 */
#include "reports/HelpPage.h"

#include "platform/Version.h"
#include "reports/HtmlReport.h"
#include "reports/PageParts.h"

namespace reports {

namespace {

// What a key (or a pointer action) does on one screen.
struct Key {
    // Left column: a key, a key combination, a pointer action or a menu button's hint, depending
    // on the array.
    const char* key;
    // Right column: what that entry does on its screen.
    const char* does;
};

// clang-format off
const Key kMapKeys[] = {
    {"Esc", "Grava as opções da tela (disposição, modos, menu fixo) e fecha o programa."},
    {"F1",  "Mostra a tela de informações."},
    {"1",   "Liga ou desliga o modo soma."},
    {"2",   "Liga ou desliga o modo clique."},
    {"3",   "Destrava ou trava a disposição da tela: destravada, os painéis são arrastados pelas alças e o "
            "mapa é aumentado ou diminuído pelas setas."},
    {"4",   "Abre a urna, a lista dos seus votos."},
    {"5",   "Abre esta ajuda."},
    {"6",   "Liga ou desliga o modo aprender: perguntas sobre o mapa."},
    {"L",   "Limpa a seleção."},
    {"M",   "Mostra e fixa o menu lateral, ou o esconde."},
};

// Pointer actions on the map screen; mapPart heads their left column “Onde” instead of “Tecla”.
const Key kMapPointer[] = {
    {"Passar o mouse sobre um estado",           "Mostra os dados do estado (no modo clique, clique nele)."},
    {"Passar o mouse sobre um quadrado da legenda", "Escolhe a região inteira (no modo clique, clique nele)."},
    {"Clique duplo no mapa, na legenda ou no painel de dados", "Limpa a seleção."},
    {"Clique no título",                         "Limpa a seleção."},
    {"Clique duplo no título",                   "Importa os números dos estados (veja “Atualizar os dados”)."},
    {"Mouse na faixa da borda esquerda",         "Abre o menu lateral."},
};

// The side menu's buttons, by their hints, from the top.
const Key kMenuButtons[] = {
    {"Somar ou Não Estados",     "Liga ou desliga o modo soma (tecla 1)."},
    {"Clicável ou Passar Sobre", "Liga ou desliga o modo clique (tecla 2)."},
    {"Mover Objetos na Tela",    "Destrava ou trava a disposição da tela (tecla 3)."},
    {"Fixar o menu",             "Fixa o menu lateral: ele não se fecha quando o mouse sai dele."},
    {"Posições originais",       "Devolve os painéis e o mapa às posições e ao tamanho originais."},
    {"URNA - Guarde seus votos", "Abre a urna (tecla 4)."},
    {"Editar Dados",             "Abre o editor de dados."},
    {"Verificar Versão",         "Abre esta ajuda, com a versão do programa (tecla 5)."},
    {"Informações",              "Mostra a tela de informações (F1)."},
    {"Sair",                     "Grava as opções da tela e fecha o programa (Esc)."},
    {"Aprender: perguntas sobre o mapa", "Liga ou desliga o modo aprender (tecla 6)."},
};

// The learning mode's keys while it is on.
const Key kLearnKeys[] = {
    {"1 a 4",          "Antes da rodada, escolhem o tipo de pergunta; nas perguntas de capital, escolhem a "
                       "resposta."},
    {"1 a 5",          "Nas perguntas de região, escolhem a região: 1 Norte, 2 Nordeste, 3 Centro Oeste, "
                       "4 Sudeste, 5 Sul."},
    {"Letras e setas", "Nas perguntas respondidas no mapa, levam a um estado, como fora do modo."},
    {"Enter",          "Começa a rodada; nas perguntas do mapa, responde com o estado marcado."},
    {"Esc",            "Sai do modo; o mapa volta a ser como era."},
};

// Keys for using the map without the pointer; keep in step with the map screen's keys.
const Key kKeyboard[] = {
    {"+",                       "Aumenta o mapa, com a disposição destravada (tecla 3)."},
    {"-",                       "Diminui o mapa, com a disposição destravada."},
    {"0",                       "Ajustar: o mapa volta a caber na janela, com a disposição destravada."},
    {"Letras do nome",          "Digitar a sigla ou o começo do nome de um estado leva a ele (maiúsculas e "
                                "acentos não contam; as mesmas letras de novo levam ao próximo). L e M guardam "
                                "o seu sentido: um nome que começa com L ou M se digita depois de Ctrl+F."},
    {"Ctrl+F",                  "As letras que vêm em seguida formam um nome, L e M inclusive."},
    {"Setas",                   "Levam ao estado vizinho naquela direção; um anel amarelo marca o estado."},
    {"Enter ou Espaço",         "Escolhe o estado marcado no modo clique; soma-o no modo soma."},
    {"Alt+1 a Alt+5",           "Escolhem uma região: 1 Norte, 2 Nordeste, 3 Centro Oeste, 4 Sudeste, 5 Sul."},
};

// Keys of the vote list screen, listed right after its descriptive paragraph in otherScreensPart.
const Key kVoteKeys[] = {
    {"Ctrl+N",  "Começa uma lista nova."},
    {"Ctrl+O",  "Abre uma lista gravada."},
    {"Enter",   "Abre o painel de edição da linha marcada (também o clique duplo ou a seta)."},
    {"Alt+N",   "Acrescenta uma linha."},
    {"Alt+O",   "Põe os campos do painel na linha."},
    {"Alt+C",   "Fecha o painel sem mudar a linha."},
    {"Ctrl+S",  "Grava a lista."},
    {"Ctrl+P",  "Imprime a lista; sem impressora, faz um PDF na pasta temporária."},
    {"Esc",     "Fecha o painel de edição; sem o painel, fecha a urna."},
};

// Keys of the data editor; its table gets a heading but no paragraph of its own.
const Key kEditorKeys[] = {
    {"F2",      "Edita a célula marcada (também digitar nela, ou clicar na célula marcada)."},
    {"Esc",     "Fecha o editor; se houver alterações não gravadas, pergunta “Deseja salvar os dados ?”."},
};

// Keys of the information screen, the last table of otherScreensPart.
const Key kInfoKeys[] = {
    {"Seta para baixo, Page Down, 8 do teclado numérico", "Rolam o texto para o fim enquanto a tecla está apertada."},
    {"Seta para cima, Page Up, 2 do teclado numérico",    "Rolam o texto para o começo."},
    {"Esc",                                               "Fecha a tela."},
};
// clang-format on

std::string heading(const std::string& text) {
    // The text goes through escaped before it is placed between the h2 tags; every caller passes a
    // fixed title.
    return "<h2>" + escaped(text) + "</h2>\n";
}

// Any of the Key arrays can be passed, because N is taken from the array reference and no count is
// handed in. The header row names the left column with the first argument and the right one with a
// fixed label. The body has one row per entry, in the array's order.
template <std::size_t N> std::string keyTable(const char* first, const Key (&keys)[N]) {
    std::string html = "<table>\n<tr><th>" + escaped(first) + "</th><th>O que faz</th></tr>\n";
    for (const Key& k : keys)
        html += "<tr>" + cell("tecla", k.key) + cell("acao", k.does) + "</tr>\n";
    return html + "</table>\n";
}

// A folder or file of this copy, named in a row of the places' table.
std::string placeRow(const char* what, const std::string& path) {
    // Used only by placesPart, once per row; each row pairs a fixed label with a path from
    // HelpFacts.
    return "<tr>" + cell("lugar", what) + cell("caminho", path) + "</tr>\n";
}

std::string dataPart(const HelpFacts& f) {
    // The data section: the state line made by dataStateLine from f.data, a fixed paragraph, then
    // a table of each data item and its reference date.
    std::string html = heading("Os dados");
    html += paragraph("estado", dataStateLine(f.data));
    html += paragraph("", "Datas de referência dos dados fornecidos com o programa (a página “Fontes dos "
                          "dados”, aberta pelo link da tela de informações, diz também de onde vêm):");
    html += "<table>\n<tr><th>Dado</th><th>Data de referência</th></tr>\n";
    // One row per entry of sources(), in its order; with no entries the table keeps only its
    // header row.
    for (const Source& s : sources())
        html += "<tr>" + cell("dado", s.data) + cell("referencia", s.reference) + "</tr>\n";
    return html + "</table>\n";
}

// Its only caller is mapPart, which appends it after the keyboard table, so the learning heading
// closes the map section.
std::string learnPart() {
    std::string html = heading("Aprender");
    html += paragraph("", "A tecla 6 ou o botão “Aprender” do menu abre um painel de perguntas sobre o "
                          "mapa: onde fica um estado, qual é a capital de um estado, de que estado uma "
                          "cidade é capital, a que região um estado pertence. Escolha o tipo e 10 perguntas "
                          "ou todas as 27, e “Começar”. Um estado se responde com um clique nele; acerto, "
                          "ele pisca na cor da sua região; erro, o escolhido fica cinza e o certo aparece. "
                          "No fim, os acertos, o tempo e os estados errados, pintados no mapa, com "
                          "“Repetir os erros” e “Nova rodada”. O melhor resultado de cada tipo fica gravado "
                          "no banco de dados.");
    return html + keyTable("Tecla", kLearnKeys);
}

std::string mapPart() {
    // The map section opens with paragraphs on hovering, the legend, the two modes and what is
    // saved on exit, then gives four key tables.
    std::string html = heading("O mapa");
    html += paragraph("", "Passe o mouse sobre um estado para ver sua capital, o governador e o prefeito da "
                          "capital com seus partidos (o nome do partido aparece ao parar o mouse sobre a "
                          "sigla), e nas três barras a parte do estado na população, na área e no PIB do "
                          "Brasil. Um quadrado colorido da legenda escolhe a região inteira. O menu lateral "
                          "abre quando o mouse toca a faixa na borda esquerda da tela.");
    html += paragraph("modo", "Modo soma (tecla 1): os estados e as regiões escolhidos se somam; as barras "
                              "mostram a parte de todos juntos no Brasil, e “Estados:” conta "
                              "quantos estão somados. Um estado já somado não conta duas vezes. Fora do modo "
                              "soma, cada estado escolhido toma o lugar do anterior. Ligar ou desligar o "
                              "modo limpa a seleção.");
    html += paragraph("modo", "Modo clique (tecla 2): o estado ou a região é escolhido com um clique, e não "
                              "só passando o mouse sobre ele; assim o mouse pode atravessar o mapa sem mudar "
                              "o que é mostrado.");
    html += paragraph("", "A disposição dos painéis, a trava, o menu fixo e os dois modos ficam gravados no "
                          "banco de dados ao sair com Esc (ou pelo botão Sair) e voltam na próxima vez.");
    // Each table sits under its own heading, and the left column's label follows what the table
    // lists: keys, places or buttons.
    html += heading("Teclas do mapa") + keyTable("Tecla", kMapKeys);
    // Placed after the map keys' table because it qualifies that table: the digit keys there are
    // the top row's, not the keypad's.
    html += paragraph("", "As teclas de 1 a 5 são as da fileira de cima do teclado; as do teclado numérico "
                          "não agem no mapa. As letras valem em maiúscula ou minúscula.");
    html += heading("Com o mouse") + keyTable("Onde", kMapPointer);
    html += heading("Botões do menu lateral") + keyTable("Botão", kMenuButtons);
    html += heading("Pelo teclado");
    html += paragraph("", "Para usar o mapa sem o mouse:");
    return html + keyTable("Tecla", kKeyboard) + learnPart();
}

std::string otherScreensPart() {
    // The other screens need no facts about this copy: each is a heading followed by its key
    // table, and the vote list also has a paragraph before its table.
    std::string html = heading("Urna (lista dos seus votos)");
    html +=
        paragraph("", "A tecla 4 ou o botão da urna abre a lista: ano, cargo, se venceu, candidato, "
                      "partido e um texto livre, uma linha por voto, gravada num arquivo de sua escolha.");
    html += keyTable("Tecla", kVoteKeys);
    html += heading("Editor de dados") + keyTable("Tecla", kEditorKeys);
    html += heading("Tela de informações") + keyTable("Tecla", kInfoKeys);
    return html;
}

std::string updatePart(const HelpFacts& f) {
    // The updating section covers the data editor, the import of the figures file with its line
    // format and an example, and the candidates file; only f.figuresFile comes from HelpFacts.
    std::string html = heading("Atualizar os dados");
    html +=
        paragraph("", "Pelo editor de dados (o botão do lápis no menu lateral): os 27 estados numa grade "
                      "com área, população, PIB em R$ mil, governador e prefeito da capital com seus "
                      "partidos. Mude as células e grave com o botão do disquete: todas as linhas são "
                      "gravadas de uma vez, e se uma célula não for um número nada é gravado e a mensagem "
                      "diz qual é. Área e população aceitam vírgula ou ponto decimal; o PIB, o do seu "
                      "formato regional. O botão da impressora lista a grade numa página para o "
                      "navegador.");
    // The figures file's path is joined into the paragraph's text, so it is handled exactly like
    // the fixed words around it.
    html += paragraph("", "Pela importação: um clique duplo no título do mapa lê a população, a área e o PIB "
                          "dos estados do arquivo " +
                              f.figuresFile + " e os grava no banco de dados, tudo ou nada.");
    html += paragraph("", "O arquivo tem uma linha por estado, com seis campos separados por “|”: "
                          "sigla|livre|livre|PIB em reais|população|área em km², com vírgula ou ponto "
                          "decimal. Por exemplo:");
    // The example is written straight into a pre element, escaped, instead of going through
    // paragraph.
    html +=
        "<pre class=\"exemplo\">" + escaped("SP|São Paulo||2719751231000|44411238|248219,485") + "</pre>\n";
    // States the file's limits: an ordinary file of at most 64 KiB, imported all or nothing when a
    // line is bad.
    html += paragraph("", "Os dois campos livres não são lidos. O arquivo deve ser um arquivo comum de até "
                          "64 KiB; se uma linha não servir, nada é importado e a mensagem diz qual é.");
    html +=
        paragraph("", "Governadores e prefeitos das capitais pelo arquivo do TSE: no editor de dados, o "
                      "botão acima da impressora (“Atualizar governadores e prefeitos (arquivo do TSE)”) lê "
                      "o arquivo de candidatos que o TSE publica no seu Portal de Dados Abertos "
                      "(dadosabertos.tse.jus.br), no conjunto “Candidatos” de cada eleição: "
                      "consulta_cand_<ano>.zip. Escolha o zip como foi baixado, ou o CSV tirado dele.");
    html += paragraph(
        "", "Para os governadores, baixe o arquivo do ano da última eleição geral (2022, 2026, …); "
            "para os prefeitos das capitais, o da última eleição municipal (2024, 2028, …). São "
            "tomados os eleitos: o governador de cada estado (o do 2º turno onde houve) e o "
            "prefeito de cada capital (Brasília não tem prefeito), com o nome de urna e o partido.");
    // Describes the preview of changes shown before saving, and how a party missing from the
    // database is added from the file.
    html +=
        paragraph("", "Antes de gravar, o programa mostra cada mudança (“AM — Governador: nome antigo "
                      "(partido) → nome novo (partido)”) e quantos continuam os mesmos; “Gravar” grava "
                      "tudo de uma vez, “Cancelar” não grava nada. Um partido que o banco de dados não tem "
                      "é acrescentado com o número, a sigla e o nome do arquivo. A página “Fontes dos "
                      "dados” passa a citar o arquivo e a data em que o TSE o gerou.");
    html += paragraph("", "O arquivo é lido só no seu computador: nada é enviado a lugar algum.");
    // Refers back to the data section, which helpPage places before this one.
    html += paragraph("", "A data da última gravação ou importação aparece em “Os dados”, acima.");
    return html;
}

std::string placesPart(const HelpFacts& f) {
    // The places table has no header row: each row is a fixed label and a path from HelpFacts,
    // with the data folder first and the program folder last.
    std::string html = heading("Onde ficam os dados");
    html += "<table>\n";
    html += placeRow("Pasta de dados", f.dataFolder);
    html += placeRow("Banco de dados em uso", f.database);
    // Without an original database, the row gives a fixed text in place of the path.
    html += placeRow("Banco de dados original", f.pristineFound ? f.pristine : "nenhum nesta cópia");
    html += placeRow("Arquivo da importação", f.figuresFile);
    html += placeRow("Pasta temporária (esta página, a lista do editor, o PDF da urna)", f.tempFolder);
    html += placeRow("Pasta do programa", f.programFolder);
    html += "</table>\n";
    // The paragraph after the table explains how the data folder is chosen; it names a fixed path
    // and does not depend on HelpFacts.
    html += paragraph("", "A pasta de dados é a pasta do programa quando ela é sua e só você pode escrever "
                          "nela (uma pasta de compilação, uma instalação na sua pasta pessoal); senão, como "
                          "numa instalação pelo pacote, é ~/.local/share/Narv/Veluma/, dentro de uma pasta "
                          "oculta: no gerenciador de arquivos, mostre as pastas ocultas (Ctrl+H na maioria "
                          "deles).");
    return html;
}

std::string startAgainPart(const HelpFacts& f) {
    // f.pristineFound picks one of two versions of the section. With the original found, it gives
    // numbered steps to set veluma.db aside so the program copies the original again. Without it,
    // it gives a note that the original is missing and the command that rebuilds it.
    std::string html = heading("Começar de novo com os dados originais");
    if (f.pristineFound) {
        html += "<ol class=\"recomecar\">\n";
        html += "<li>" + escaped("Feche o programa (Esc).") + "</li>\n";
        // The data folder's path is joined into the sentence first, so the whole step is escaped
        // once.
        html += "<li>" +
                escaped("Na pasta de dados, " + f.dataFolder +
                        ", apague o arquivo veluma.db, ou mude o nome dele (por exemplo "
                        "veluma-antigo.db) para guardar seus dados.") +
                "</li>\n";
        html += "<li>" +
                escaped("Abra o programa: ele copia de novo o banco de dados original, " + f.pristine +
                        ", para a pasta de dados.") +
                "</li>\n</ol>\n";
        // Follows the steps: it says what else comes back with the original database and how to
        // return to the saved one.
        html += paragraph("", "Com ele voltam também a disposição da tela e os modos originais, que ficam no "
                              "banco de dados. As listas da urna ficam nos seus arquivos e não mudam. Para "
                              "voltar aos seus dados, devolva ao arquivo guardado o nome veluma.db.");
        return html;
    }
    // Reached only without an original database; f.pristine is still quoted, as the file this copy
    // lacks.
    html +=
        paragraph("recomecar", "Esta cópia do programa não tem o banco de dados original (" + f.pristine +
                                   "): sem o veluma.db, o programa abre sem dados e funciona parcialmente.");
    // f.programFolder appears in the command as the build folder to run it on.
    html += paragraph("", "Numa pasta de compilação, feche o programa e faça de novo o veluma.db a partir de "
                          "data/veluma.sql: cmake --build " +
                              f.programFolder + " --target recreate-db");
    return html;
}

} // namespace

std::string helpPage(const HelpFacts& facts) {
    // The version comes from platform::version::kVersion and appears twice: in the page title and
    // in the first paragraph.
    const std::string version = platform::version::kVersion;
    std::string html = pageStart("Veluma " + version + " — ajuda");
    html += paragraph("versao", "Versão " + version + ".");
    // Section order on the page: data, map with learning, other screens, updating, places,
    // starting over.
    html += dataPart(facts) + mapPart() + otherScreensPart() + updatePart(facts) + placesPart(facts) +
            startAgainPart(facts);
    return html + pageEnd();
}

} // namespace reports
