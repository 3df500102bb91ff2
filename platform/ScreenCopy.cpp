/*
 * Copies screen pixels into RGB32 pictures, or answers from the newest FakeDesktop when one
 * exists. canCopy gates copy on copiesOnPlatform; copy reads only the on-screen part, and cut
 * pastes it into a black picture at its offset.
 */
#include "platform/ScreenCopy.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace platform::screen {

bool copiesOnPlatform(const QString& platformName, bool waylandSession) {
    // Wayland keeps every client's pixels to itself.
    if (platformName.startsWith(QLatin1String("wayland"))) return false;
    // XWayland's root window shows none of the session's native windows.
    if (platformName == QLatin1String("xcb") && waylandSession) return false;
    return true;
}

bool canCopy() {
    if (const FakeDesktop* fake = FakeDesktop::newest()) return !fake->m_desktop.isNull();
    const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                                qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    return copiesOnPlatform(QGuiApplication::platformName(), waylandSession);
}

QImage cut(const QImage& desktop, QPoint desktopOrigin, const QRect& rect) {
    QImage out(rect.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    // Drawing at desktopOrigin - rect.topLeft() puts rect's corner at (0, 0): origin (100, 50) and
    // rect at (120, 60) draw at (-20, -10).
    p.drawImage(desktopOrigin - rect.topLeft(), desktop);
    return out;
}

QImage copy(const QRect& rect) {
    if (FakeDesktop* fake = FakeDesktop::newest()) {
        fake->m_requests.append(rect);
        // The request is recorded even when the fake desktop is null.
        if (fake->m_desktop.isNull()) return {};
        return cut(fake->m_desktop, QPoint(0, 0), rect);
    }
    if (!canCopy()) return {};
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect inside = rect.intersected(screen->geometry());
    // A rectangle wholly off the screen still gives an all-black picture of rect.size(), not a
    // null one.
    if (inside.isEmpty()) return cut(QImage(), QPoint(), rect);
    // Only the part on the screen is read; the rest stays black.
    QImage part = screen
                      ->grabWindow(0, inside.x() - screen->geometry().x(),
                                   inside.y() - screen->geometry().y(), inside.width(), inside.height())
                      .toImage();
    if (part.isNull()) return {};
    if (part.size() != inside.size()) part = part.scaled(inside.size()); // a screen with a device pixel ratio
    // With any other ratio, drawImage in cut would scale the part by that ratio.
    part.setDevicePixelRatio(1.0);
    if (inside == rect) return part.convertToFormat(QImage::Format_RGB32);
    return cut(part, inside.topLeft(), rect);
}

} // namespace platform::screen
