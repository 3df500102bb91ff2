#pragma once
// The program's icon, for the desktop's menus and the package: a graphite tile
// with Brazil's outline and the three bars of the data panel.

#include <QImage>

namespace tools::pictures {

// The icon at size x size pixels, with transparent corners. Below 22 pixels the
// bars are left out: the map alone reads better there.
QImage appIcon(int size);

// The sizes the desktop's icon theme expects.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace tools::pictures
