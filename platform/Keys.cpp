/*
 * Turns a key event into a layout-independent key, falling back to the scan code for main-row
 * digits.
 */
#include "platform/Keys.h"

#include <QKeyEvent>

namespace platform::keys {

int mainRowDigit(unsigned scanCode) {
    // Scan code 12, for instance, gives Qt::Key_1 + 2, that is Qt::Key_3.
    if (scanCode >= 10 && scanCode <= 18) return Qt::Key_1 + static_cast<int>(scanCode - 10);
    if (scanCode == 19) return Qt::Key_0;
    return 0;
}

int keyOf(const QKeyEvent& e) {
    const int key = e.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || e.modifiers().testFlag(Qt::KeypadModifier)) return key;
    const int digit = mainRowDigit(e.nativeScanCode());
    return digit ? digit : key;
}

} // namespace platform::keys
