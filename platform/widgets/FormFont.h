#pragma once
// The forms' classic bitmap face, "MS Sans Serif". Where it is missing, the face
// the system gives in its place is set semi-condensed, so texts keep to the widths
// the forms give them.

#include <QFont>

// The face at `pixelSize` pixels (11 on the forms).
QFont formFont(int pixelSize = 11, bool bold = false);
