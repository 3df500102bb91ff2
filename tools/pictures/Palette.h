#pragma once
// The colours shared by every picture: graphite faces, light glyphs, a teal accent
// taken from the regions legend.

#include <QColor>

namespace tools::pictures {

struct Face {
    QColor top, bottom, edge, glyph;
};

inline const QColor kGlyph{222, 226, 231};
inline const QColor kAccent{64, 196, 184};
inline const QColor kExit{232, 112, 104};

// The four looks of a menu button: released, disabled, being clicked, held pressed.
inline const Face kReleased{{50, 55, 63}, {27, 30, 35}, {78, 86, 97}, kGlyph};
inline const Face kDisabled{{31, 33, 37}, {24, 26, 29}, {48, 52, 57}, {88, 93, 100}};
inline const Face kClicking{{22, 25, 29}, {40, 45, 52}, {104, 114, 126}, {255, 255, 255}};
inline const Face kHeld{{14, 58, 55}, {20, 84, 79}, kAccent, {236, 252, 250}};

} // namespace tools::pictures
