/*
 * Keeps a label's text whole by shrinking its font first, then widening the label around its home
 * place.
 */
#include "platform/widgets/FitLabel.h"

#include <QFontMetrics>
#include <algorithm>

namespace {
constexpr int kLargest = 11;
constexpr int kSmallest = 8;
constexpr int kMargin = 2; // pixels kept free at each side
} // namespace

void FitLabel::setHome(QRect home) {
    m_home = home;
    setGeometry(home);
}

void FitLabel::setFittingText(const QString& text) {
    QFont f = font();
    f.setPixelSize(kLargest);
    // Steps down one pixel at a time from 11 to 8, whichever fits first.
    while (f.pixelSize() > kSmallest && QFontMetrics(f).horizontalAdvance(text) > m_home.width() - kMargin)
        f.setPixelSize(f.pixelSize() - 1);
    QRect r = m_home;
    const int needed = QFontMetrics(f).horizontalAdvance(text) + 2 * kMargin;
    // A 100-pixel text in a 60-pixel home needs 104: the label becomes 104 wide, centred on the
    // home, then pushed back inside the parent.
    if (needed > m_home.width() && parentWidget()) {
        const int room = parentWidget()->width();
        r.setWidth(std::min(needed, room));
        r.moveCenter(m_home.center());
        if (r.left() < 0) r.moveLeft(0);
        if (r.right() >= room) r.moveRight(room - 1);
    }
    setFont(f);
    setGeometry(r);
    setText(text);
}

void FitLabel::clearText() {
    setGeometry(m_home);
    clear();
}
