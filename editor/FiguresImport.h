#pragma once
// The units' figures from a pipe-separated file into the database of the program
// folder, without typing them into the editor.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// A line or a file the import cannot use; what() is the message for the user (UTF-8).
class ImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file, relative to the program folder.
inline constexpr const char* kFiguresFile = "Outros/Estados_dados_atualizados.csv";

// Lines ending in CR LF, LF or CR; a break at the end of the text adds no empty line.
std::vector<std::string> lines(std::string_view text);

// Opens `programFolder`/veluma.db, reads the figures file and, in one transaction,
// sets pib (field 3, in reais), populacao (field 4) and area (field 5) of the unit
// whose sigla is field 0, for every line. Commas are decimal points. Any failure
// (ImportError, storage::Error) stores nothing.
void importFigures(const std::string& programFolder);

} // namespace editor
