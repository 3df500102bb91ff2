#pragma once
// Shared by the editor tests: the units' siglas in grid order, written out by hand,
// and raw read-backs of what the database holds.

#include <string>

#include "tests/support/RawSql.h"

namespace editortest {

// Row n of the grid is the unit of slot n.
inline const char* const kSiglas[28] = {"",   "AM", "RR", "AC", "RO", "PA", "AP", "TO", "MT", "MS",
                                        "GO", "MA", "PI", "CE", "RN", "PB", "PE", "AL", "SE", "BA",
                                        "MG", "SP", "ES", "RJ", "PR", "SC", "RS", "DF"};
inline constexpr int kRowSP = 21;
inline constexpr int kRowPB = 15;

// Every stored value of the tables the save writes, with its storage type, in key order.
inline std::string snapshot(const std::string& path) {
    std::string out;
    const testsupport::RawSql db(path, testsupport::RawSql::Mode::ReadOnly);
    for (const char* sql :
         {"select codigo_estado, quote(sigla), quote(nome), quote(populacao), quote(area), quote(pib) "
          "from ESTADO order by codigo_estado",
          "select codigo, quote(nome), quote(codigo_partido), codigo_cargo, quote(codigo_estado), "
          "quote(codigo_cidade) from POLITICO order by codigo",
          "select codigo, quote(sigla), quote(nome) from PARTIDO order by codigo"})
        for (const testsupport::Row& r : db.rows(sql)) {
            for (const std::string& v : r)
                out += v + "|";
            out += "\n";
        }
    return out;
}

} // namespace editortest
