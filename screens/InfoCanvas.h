#pragma once
// The information screen's text canvas: a blue-to-black picture one colour a row,
// the title, the version and the body lines drawn on it at fixed rows, and the
// blocks of it that the viewport shows as it scrolls.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>

namespace screens::info {

inline constexpr QSize kCanvas{514, 312};
inline constexpr QSize kViewport{509, 337};
// The block copied to the viewport when the screen is shown, and at each scroll
// step (then to column 5 of the viewport).
inline constexpr QSize kShowBlock{509, 370};
inline constexpr QSize kScrollBlock{490, 370};
inline constexpr QPoint kScrollDest{5, 0};

inline constexpr int kStep = 3;
inline constexpr int kEnd = 1200;
inline constexpr int kLinkFrom = 1140;

inline constexpr char kTitle[] = "V e l u m a";
inline constexpr char kVersion[] = "VELUMA - Versão 6.1";
inline constexpr char kAuthor[] = "Equipe Veluma";

struct Line {
    int y;
    QString text;
};
// The nine body lines, each at x = 5, with the program's site on the last one.
std::array<Line, 9> bodyLines();
inline constexpr int kBodyX = 5;

// The fonts, in pixels as the screen's 96 dots per inch make them of the point
// sizes: the title (25 points), the version (9 points, bold) and the body
// (13 points, bold, a geometric face).
QFont titleFont();
QFont versionFont();
QFont bodyFont();
// Pixel height of `points` at 96 dots per inch, rounded as the classic desktop does.
int pixelsOfPoints(int points);

// The background: every row one colour, pure blue at the top darkening evenly to
// black at the bottom row.
QImage gradient(QSize size = kCanvas);

// Draws the title with its shadow, the version and the body lines onto `canvas`
// with a transparent background, so the gradient shows between the letters.
void drawTexts(QImage& canvas);

// Copies the block of `block` size that starts at column 0 and row `offset` of
// `canvas` to `dest` in `viewport`, cut to the viewport. Rows below the canvas
// arrive black.
void copyBlock(const QImage& canvas, int offset, QSize block, QImage& viewport, QPoint dest);

enum class Direction { ToStart, ToEnd };
// One step of the scroll: false (and no change) when `offset` has reached the end
// it moves towards, otherwise it moves by kStep and the answer is true.
bool step(int& offset, Direction d);
inline bool linkVisible(int offset) {
    return offset >= kLinkFrom;
}

enum class KeyAction { None, ScrollToEnd, ScrollToStart, Close };
// What a key does: Down, Page Down and keypad 8 scroll towards the end; Up,
// Page Up and keypad 2 towards the start; Esc closes.
KeyAction keyAction(int qtKey, bool keypad);

} // namespace screens::info
