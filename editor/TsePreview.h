#pragma once
// The texts of the list shown before an update from a candidates file is stored.

#include <QString>
#include <QStringList>

#include "editor/TseUpdate.h"

namespace editor::tse {

// What the list is about: the file, its election's year and its generation date.
QString previewHeading(const Plan& plan);

// One line a change, "AM — Governador: Wilson Lima (UNIÃO) → Fulana de Tal (PL)",
// then one a new party, "Partido novo: 99 — XYZ (Partido Xyz)"; "Nenhuma
// mudança." alone when nothing changes.
QStringList previewLines(const Plan& plan);

// What stays as it is, in one line: "Continuam os mesmos: 20 governadores e 1 prefeito."
QString sameLine(const Plan& plan);

} // namespace editor::tse
