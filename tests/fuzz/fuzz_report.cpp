// The HTML report on any cell texts: the document holds exactly the markup the
// report writes, whatever the texts (they cannot open or close a tag), and every
// text comes back when its entities are read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "reports/HtmlReport.h"
#include "storage/Text.h"

namespace {
std::size_t count(const std::string& s, char c) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
}

std::string unescaped(std::string s) {
    for (const auto& [entity, ch] :
         {std::pair<const char*, const char*>{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
        std::string out;
        for (std::size_t i = 0; i < s.size();) {
            if (s.compare(i, std::strlen(entity), entity) == 0) {
                out += ch;
                i += std::strlen(entity);
            } else {
                out += s[i++];
            }
        }
        s = out;
    }
    return s;
}
} // namespace

// A report of two columns whose cells are the input cut at byte 1.
reports::ListReport report(const std::vector<std::string>& cells) {
    reports::ListReport r;
    r.fileName = "x.html";
    r.title = "VELUMA -  data:";
    r.columns = {{"Nome", reports::CellClass::dados1}, {"Valor", reports::CellClass::dados3}};
    for (std::size_t i = 0; i < cells.size(); i += 2)
        r.rows.push_back({cells[i], i + 1 < cells.size() ? cells[i + 1] : std::string()});
    return r;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string in(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> cells = storage::text::split(in, '\x01');
    const std::string doc = reports::document(report(cells), "17/12/2026");
    for (std::string& c : cells) {
        if (unescaped(reports::escaped(c)) != c) std::abort();
        c = "x";
    }
    const std::string plain = reports::document(report(cells), "17/12/2026");
    if (count(doc, '<') != count(plain, '<') || count(doc, '>') != count(plain, '>')) std::abort();
    return 0;
}
