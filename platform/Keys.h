#pragma once
// Keys matched by the key pressed, not by the character it types: Shift+1 is the
// key 1, as is the top-row key of a layout that needs Shift for its digits.

class QKeyEvent;

namespace platform::keys {

// The event's key, with a main-row digit key given as Qt::Key_0..Qt::Key_9
// whatever character the layout and the modifiers made of it.
int keyOf(const QKeyEvent& e);

// The digit key at a main-row place, from the key's scan code on X11 and Wayland
// (evdev codes + 8: 10 is the key 1, 19 the key 0); 0 for any other code.
int mainRowDigit(unsigned scanCode);

} // namespace platform::keys
