#pragma once
// The modes the map screen shows beside its title, so a user sees at once what
// sum mode, click mode and the unlocked layout do to the next pointer move.

#include <QString>

namespace map::modes {

// The names of the modes that are on, in the order of the menu's buttons, joined by
// " · "; empty when none is on.
QString shown(bool sumMode, bool clickMode, bool layoutFree);

} // namespace map::modes
