/*
 * Joins the names of the modes that are on, in a fixed order; with none on, the join gives empty
 * text.
 */
#include "map/Modes.h"

#include <QStringList>

namespace map::modes {

QString shown(bool sumMode, bool clickMode, bool layoutFree) {
    QStringList on;
    if (sumMode) on << QStringLiteral("Modo soma");
    if (clickMode) on << QStringLiteral("Modo clique");
    if (layoutFree) on << QStringLiteral("Layout livre");
    return on.join(QStringLiteral(" · "));
}

} // namespace map::modes
