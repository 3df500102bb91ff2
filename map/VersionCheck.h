#pragma once
// The version check: the address of the maker's version page with the program's
// name, language and version, and the check counter kept in the machine-wide
// settings store (read only; the program never advances it).

#include <QString>
#include <string>

namespace map::versioncheck {

// The version page, under the program's site.
inline constexpr char kVersionPage[] = "/versao";
// Program, interface language, version 6.1.0, then the counter.
inline constexpr char kVersionQuery[] = "pgm=VELUMA&lng=PORT-BR&ma=6&mi=1&re=0&chk=";

// The settings-store key and value that hold the counter.
inline constexpr char kOrganisation[] = "narv";
inline constexpr char kApplication[] = "veluma";
inline constexpr char kCounterName[] = "verificacoes";

// The site + kVersionPage + "?" + kVersionQuery + counter; an empty counter is sent as "0".
QString versionCheckAddress(const std::string& counter);

// The stored counter, empty when none is stored.
std::string readVersionCounter();

} // namespace map::versioncheck
