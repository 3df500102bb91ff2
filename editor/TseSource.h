#pragma once
// The candidates file as the user downloads it, consulta_cand_<year>.zip, or a
// CSV taken out of it: a zip's member is streamed out of it in chunks, never
// written to disk, and neither is ever held whole.

#include <QString>
#include <string>
#include <vector>

#include "editor/TseFile.h"

namespace editor::tse {

// The bytes read at a time.
inline constexpr std::size_t kChunkBytes = 64 * 1024;

// What a file gave.
struct Candidates {
    std::vector<Elected> elected; // every CSV's, in order
    Facts facts;                  // the first CSV's
    QString fileName;             // the picked file's name, without its folder
};

// Which members of a zip hold candidates: consulta_cand_<year>_BRASIL.csv alone
// where there is one (it holds every unit's rows), otherwise every
// consulta_cand_*.csv, in the zip's order. Names are compared without regard to
// case, folders inside the zip aside. Empty when there is none.
std::vector<std::size_t> membersToRead(const std::vector<std::string>& names);

// Reads the file at `path`, a zip (told by its first bytes) or a CSV. Only a
// regular file is read. Throws FileError with the message for the user.
Candidates readCandidates(const QString& path);

} // namespace editor::tse
