// The electoral court's candidates file on any bytes, cut into chunks where the
// input's first byte says: the reader either refuses them with a message or
// keeps only elected governors and mayors, whatever the cut; the holders picked
// from them are refused or named, one a unit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "editor/TseFile.h"
#include "editor/TseHolders.h"

namespace {

std::vector<editor::tse::Elected> read(std::string_view bytes, std::size_t chunk) {
    editor::tse::CandidatesReader r(QStringLiteral("\"f.csv\""));
    for (std::size_t at = 0; at < bytes.size(); at += chunk)
        r.feed(bytes.substr(at, chunk));
    r.finish();
    return r.takeElected();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<editor::tse::Elected> elected, whole;
    bool refused = false, refusedWhole = false;
    try {
        elected = read(bytes, chunk);
    } catch (const editor::tse::FileError&) {
        refused = true;
    }
    try {
        whole = read(bytes, bytes.size() + 1);
    } catch (const editor::tse::FileError&) {
        refusedWhole = true;
    }
    // The cut into chunks changes nothing.
    if (refused != refusedWhole || elected.size() != whole.size()) std::abort();
    for (std::size_t i = 0; i < elected.size(); ++i) {
        const editor::tse::Elected& e = elected[i];
        if (e.office != editor::tse::Office::Governor && e.office != editor::tse::Office::Mayor) std::abort();
        if (e.ballotName != whole[i].ballotName || e.line != whole[i].line) std::abort();
    }
    const std::map<std::string, QString> capitals = {{"SP", QStringLiteral("São Paulo")},
                                                     {"PA", QStringLiteral("Belém")}};
    try {
        const editor::tse::Holders h = editor::tse::pickHolders(elected, capitals, QStringLiteral("f.csv"));
        if (h.governors.empty() && h.mayors.empty()) std::abort();
        for (const auto& [uf, holder] : h.mayors)
            if (!capitals.count(uf)) std::abort();
    } catch (const editor::tse::FileError&) {
    }
    return 0;
}
