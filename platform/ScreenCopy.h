#pragma once
// A copy of what the screen shows in a rectangle, for windows that want to look
// as if they had no rectangle of their own.
//
// The X11 server hands out its pixels; a Wayland session does not, and then the
// copy is null and the caller shows itself through a translucent window instead.
// A program that reaches a Wayland session through its X11 server (XWayland)
// gets no copy either: that server's screen holds only its own clients' windows.

#include <QImage>
#include <QRect>
#include <utility>

#include "platform/StandIn.h"

namespace platform::screen {

// Whether the platform gives copies of the screen at all.
bool canCopy();

// The rule behind canCopy(): the toolkit's platform name ("xcb", "wayland",
// "offscreen", ...) and whether the desktop session is a Wayland one
// (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE "wayland").
bool copiesOnPlatform(const QString& platformName, bool waylandSession);

// The screen's pixels in `rect` (screen coordinates), as an RGB32 picture of
// rect.size(). Parts of `rect` outside the screen are black. A null picture when
// the platform gives no copy.
QImage copy(const QRect& rect);

// Cuts `rect` out of `desktop` (whose top-left corner is at `desktopOrigin` on
// the screen) into a black picture of rect.size().
QImage cut(const QImage& desktop, QPoint desktopOrigin, const QRect& rect);

// While one exists, copy() and canCopy() answer from this picture of the whole
// desktop (top-left corner at (0, 0)) instead of the screen, so tests know every
// pixel beneath a window. A null picture stands for a platform without copies.
class FakeDesktop : public StandIn<FakeDesktop> {
public:
    explicit FakeDesktop(QImage desktop) : m_desktop(std::move(desktop)) {}

    // Rectangles asked for, oldest first.
    const QList<QRect>& requests() const { return m_requests; }

private:
    friend QImage copy(const QRect& rect);
    friend bool canCopy();
    QImage m_desktop;
    QList<QRect> m_requests;
};

} // namespace platform::screen
