/*
 * Imports the units' figures from a pipe-separated file into the database. The file is read whole
 * first, under a size cap, so every file error is raised before the database is opened. Each line
 * is then split and its three numbers are parsed, and the matching ESTADO row is updated inside
 * one transaction. The last-update moment is recorded in that same transaction before commit. Any
 * ImportError thrown midway leaves the transaction uncommitted.
 */
#include "editor/FiguresImport.h"

#include <QFile>

#include "editor/Figures.h"
#include "platform/RegularFile.h"
#include "storage/Database.h"
#include "storage/LastUpdate.h"
#include "storage/Text.h"
#include "storage/Transaction.h"

namespace editor {

namespace {

// Each status from the regular-file read other than Read becomes an ImportError that quotes the
// path.
std::string readWhole(const std::string& path) {
    namespace rf = platform::regularfile;
    const rf::Result file = rf::read(QString::fromStdString(path), kFiguresReadLimit);
    const std::string quoted =
        "\"" + storage::text::quotePath(QString::fromStdString(path)).toStdString() + "\"";
    switch (file.status) {
    case rf::Status::Missing:
        throw ImportError("O arquivo " + quoted +
                          " não foi encontrado: é nele que o programa procura os números "
                          "dos estados. Nada foi importado.");
    case rf::Status::NotRegular:
        throw ImportError("O arquivo " + quoted + " não é um arquivo comum. Nada foi importado.");
    case rf::Status::Failed:
        throw ImportError("Não foi possível ler o arquivo " + quoted + ": " + file.error +
                          ". Nada foi importado.");
    case rf::Status::Read:
        break;
    }
    static_assert(kFiguresReadLimit == 65536, "the message below names the limit");
    // longer is set when the file holds more than the limit, so an oversized file is refused
    // rather than cut short.
    if (file.longer)
        throw ImportError("O arquivo " + quoted +
                          " tem mais de 65.536 bytes: é grande demais para as linhas dos 27 estados. "
                          "Nada foi importado.");
    // A spreadsheet's "CSV UTF-8" starts with a byte-order mark, which is no part of the first sigla.
    const std::string_view bom = "\xEF\xBB\xBF";
    return file.bytes.starts_with(bom) ? file.bytes.substr(bom.size()) : file.bytes;
}

std::string lineRef(std::size_t n) {
    return "A linha " + std::to_string(n) + " do arquivo " + kFiguresFile;
}

// Field `at` of the line, its commas read as decimal points.
storage::Param number(const std::vector<std::string>& fields, std::size_t at, std::size_t line,
                      const char* what) {
    // Commas become points first, so "1234,5" reads as 1234.5. "1.234,5" becomes "1.234.5" and is
    // refused.
    const std::optional<storage::Param> p = decimalParam(replaced(fields[at], ',', '.'));
    if (!p)
        throw ImportError(lineRef(line) + " traz " + what + " \"" +
                          storage::text::quote(storage::text::toWidget(fields[at])).toStdString() +
                          "\", que não é um número. Nada foi importado.");
    return *p;
}

} // namespace

// Example: "a\r\nb\rc\n" gives a, b and c. "a\n\nb" gives a, an empty line and b, because each
// break closes the line before it.
std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        out.emplace_back(text.substr(start, i - start));
        // A CR directly followed by LF is one break, not two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) out.emplace_back(text.substr(start));
    return out;
}

std::string importFolder(const std::string& programFolder, const std::string& dataFolder) {
    // The folder is concatenated directly, so programFolder must end in a separator.
    return QFile::exists(QString::fromStdString(programFolder + "veluma.db")) ? programFolder : dataFolder;
}

void importFigures(const std::string& folder) {
    const std::string text = readWhole(folder + kFiguresFile);
    storage::Database db(folder + "veluma.db");
    storage::Transaction t(db);
    std::size_t n = 0;
    // n counts lines from 1, as the messages number them.
    for (const std::string& line : lines(text)) {
        ++n;
        // Cut as it stands: no field holds a comma but as a decimal mark.
        const std::vector<std::string> fields = storage::text::split(line, '|');
        // Fields past the sixth are ignored, and fields 1 and 2 are never read.
        if (fields.size() < 6)
            throw ImportError(lineRef(n) + " tem " + std::to_string(fields.size()) +
                              (fields.size() == 1 ? " campo" : " campos") +
                              "; são necessários 6, separados por \"|\". Nada foi importado.");
        const storage::Param pib = number(fields, 3, n, "o PIB");
        const storage::Param population = number(fields, 4, n, "a população");
        const storage::Param area = number(fields, 5, n, "a área");
        // A sigla that no row holds updates nothing and raises no error.
        db.execute("update ESTADO set pib=?, populacao=?, area=? where sigla=?",
                   {pib, population, area, storage::text::utf8Encode(replaced(fields[0], ',', '.'))});
    }
    storage::lastupdate::record(db, QDateTime::currentDateTime());
    t.commit();
}

} // namespace editor
