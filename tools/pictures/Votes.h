#pragma once
// The pictures of the vote-list screen: its backgrounds, the row arrow and the
// glyphs of its command buttons.

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace tools::pictures {

// Every picture of the screen with its file name.
std::vector<std::pair<QString, QImage>> votePictures();

} // namespace tools::pictures
