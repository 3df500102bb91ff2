#pragma once
// The two states each kill-during-write writer alternates between; the test checks
// that what is left after a kill is one of them, whole.

#include <string>
#include <vector>

#include "votes/ListFile.h"

namespace robust {

inline std::string optionsRecord(int s) {
    return s ? "SSSS00100020003000400050006000700080002"
               "0"
             : "NSNN013003900050050000500110026400220000";
}
inline const char* population(int s) {
    return s ? "222" : "111";
}
inline const char* governor(int s) {
    return s ? "Governador B" : "Governador A";
}

// Every unit's PIB (reais), population and area: 1000 + s, 2000 + s, 3000 + s.
inline std::string figuresFile(int s) {
    static const char* const siglas[] = {"RO", "AC", "AM", "RR", "PA", "AP", "TO", "MA", "PI",
                                         "CE", "RN", "PB", "PE", "AL", "SE", "BA", "MG", "ES",
                                         "RJ", "SP", "PR", "SC", "RS", "MS", "MT", "GO", "DF"};
    std::string out;
    for (const char* sigla : siglas)
        out += std::string(sigla) + "|||" + std::to_string(1000 + s) + "|" + std::to_string(2000 + s) + "|" +
               std::to_string(3000 + s) + "\r\n";
    return out;
}

inline std::vector<votes::listfile::Entry> list(int s) {
    std::vector<votes::listfile::Entry> rows;
    for (int i = 0; i < (s ? 40 : 3); ++i)
        rows.push_back({std::to_string(1990 + i), "Governador", s ? "S" : "N",
                        "Candidato " + std::to_string(i), "PT",
                        std::string(s ? 400 : 20, static_cast<char>('a' + i % 26))});
    return rows;
}

} // namespace robust
