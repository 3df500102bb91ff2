#pragma once
// Checks a finished key map against every rule the program relies on. Returns one
// line per broken rule; an empty list means the picture is good.

#include <QImage>
#include <QStringList>

namespace tools::keymap {

QStringList verifyKeyMap(const QImage& image);

} // namespace tools::keymap
