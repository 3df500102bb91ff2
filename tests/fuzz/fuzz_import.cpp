// The figures file's lines and numbers on any bytes the import reads (a longer
// file is refused unread): every line break form cut away, no line holds CR or
// LF, and every field reads as a number or as nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/Figures.h"
#include "editor/FiguresImport.h"
#include "storage/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > editor::kFiguresReadLimit) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : editor::lines(text)) {
        if (line.find_first_of("\r\n") != std::string::npos) std::abort();
        for (const std::string& field : storage::text::split(line, '|'))
            (void)editor::decimalParam(editor::replaced(field, ',', '.'));
    }
    return 0;
}
