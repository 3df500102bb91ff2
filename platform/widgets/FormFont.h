#pragma once
// The forms' classic bitmap face, "MS Sans Serif". Where it is missing, the face
// the system gives in its place is set semi-condensed, so texts keep to the widths
// the forms give them.

#include <QFont>

// The face at `pixelSize` pixels (11 on the forms).
QFont formFont(int pixelSize = 11, bool bold = false);

// Looks the face up among the installed fonts ahead of its first use. Safe from
// any thread: what it finds (the font list, the face standing in for a missing
// one) serves every thread, so a helper thread can do it while a screen's
// controls are being made.
void prepareFormFont();
