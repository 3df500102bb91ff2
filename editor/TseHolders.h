#pragma once
// The office holders a candidates file names: each unit's elected governor and
// the elected mayor of each unit's capital, with their names written as the
// database writes them.

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "editor/TseFile.h"

namespace editor::tse {

// One holder the file names.
struct Holder {
    QString name;       // as the database writes it (ballotName)
    int party = 0;      // the party's number
    QString partySigla; // as the file writes them
    QString partyName;
    QString where; // the file and line, for messages
    std::size_t line = 0;
};

// The holders by the unit's sigla.
struct Holders {
    std::map<std::string, Holder> governors;
    std::map<std::string, Holder> mayors;
};

// A ballot name in capitals written as the database writes names: every word
// with a capital initial and the rest in lower case, the particles de, da, do,
// das, dos and e in lower case after the first word ("TARCÍSIO DE FREITAS" ->
// "Tarcísio de Freitas"); a hyphen starts a word too; blanks run together.
QString ballotName(const QString& written);

// The holders of `elected`. Governors: one per unit, from the latest round with an
// elected governor there. Mayors: the one of the municipality named as the
// unit's capital in `capitals` (by the unit's sigla; a unit without a capital
// there has no mayor, as the Distrito Federal), names compared folded
// (storage::text::folded).
// Throws FileError for two elected in one round for one office, or for a file
// with no holder at all.
Holders pickHolders(const std::vector<Elected>& elected, const std::map<std::string, QString>& capitals,
                    const QString& fileName);

} // namespace editor::tse
