// The vote-list reader on any file content, cut where the reader stops reading:
// a text that is no list gives nothing; a list gives at most 74 entries, every
// field within its width and trimmed, the start of it is a list too, and written
// again and read again it is a list with the same entries.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "votes/ListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace lf = votes::listfile;
    const std::string text(reinterpret_cast<const char*>(data), std::min(size, lf::kReadLimit));
    const lf::Decoded first = lf::decode(text);
    if (first.status == lf::Status::NotAList) {
        if (!first.entries.empty() || first.cut) std::abort();
        return 0;
    }
    if (first.status != lf::Status::List) std::abort();
    if (first.entries.size() > static_cast<std::size_t>(lf::kMaxEntries)) std::abort();
    for (const lf::Entry& e : first.entries)
        for (std::size_t f = 0; f < e.size(); ++f) {
            if (e[f].size() > static_cast<std::size_t>(lf::kWidths[f])) std::abort();
            if (!e[f].empty() && (static_cast<unsigned char>(e[f].front()) <= 32 ||
                                  static_cast<unsigned char>(e[f].back()) <= 32))
                std::abort();
        }
    // A list cut short anywhere is still a list.
    if (!lf::isListText(std::string_view(text).substr(0, text.size() / 2))) std::abort();
    const std::string written = lf::encode(first.entries);
    if (written.size() % lf::kRecordLength != 0) std::abort();
    const lf::Decoded second = lf::decode(written);
    if (second.status != lf::Status::List) std::abort();
    std::vector<lf::Entry> kept;
    for (const lf::Entry& e : first.entries)
        if (!lf::isEmpty(e)) kept.push_back(e);
    if (second.entries != kept) std::abort();
    return 0;
}
