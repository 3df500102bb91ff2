#pragma once
// The units' figures from a pipe-separated file into the database of the program
// folder (or, in an installed copy, of the data folder), without typing them
// into the editor.

#include <cstddef>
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

// The file, relative to the import's folder.
inline constexpr const char* kFiguresFile = "Outros/Estados_dados_atualizados.csv";

// The most of the file the import reads. A line holds a sigla, two unused fields
// (a unit's name, say) and three numbers: under 100 bytes, so the 27 units' lines
// take about 2.5 KB. 64 KiB leaves every line room for long unused fields (some
// 2,400 bytes each) while no file put in its place can make the import read more.
inline constexpr std::size_t kFiguresReadLimit = 64 * 1024;

// The import's folder: the program folder where it holds a veluma.db, otherwise
// the data folder. An installed copy keeps no database beside its executable
// (/usr/bin): the user's database and figures file are in the data folder.
std::string importFolder(const std::string& programFolder, const std::string& dataFolder);

// Lines ending in CR LF, LF or CR; a break at the end of the text adds no empty line.
std::vector<std::string> lines(std::string_view text);

// Reads `folder`/Outros/Estados_dados_atualizados.csv, a regular file of at most
// kFiguresReadLimit bytes (a UTF-8 byte-order mark at its start is skipped),
// opens `folder`/veluma.db and, in one transaction, sets pib (field 3, in reais),
// populacao (field 4) and area (field 5) of the unit whose sigla is field 0, for
// every line, and records the moment of the import (storage/LastUpdate.h). Commas
// are decimal points. Any failure (ImportError, storage::Error) stores nothing; a
// message quotes a field as it stands in the file. Anything but a regular file in
// the file's place (a pipe, a device) is not read.
void importFigures(const std::string& folder);

} // namespace editor
