#include "platform/widgets/PointerPosition.h"

#include <QMouseEvent>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {

// A millionth of a pixel: a device position worked out as (device / ratio) * ratio
// may come out just below the whole number it was.
constexpr double kNudge = 1e-6;

// Just short of a device pixel's centre. A widget half a device pixel from the
// window's grid (at 125 %, 22 logical pixels are 27.5) shows on each device pixel
// the picture pixel whose edge runs through that pixel's centre on its far side:
// the toolkit rounds the widget's place up. Short of the centre, a pick agrees.
constexpr double kCentre = 0.5 - 1.0 / 1024;

double centre(double inWindow, int widgetAt, double ratio) {
    return (std::floor(inWindow * ratio + kNudge) + kCentre) / ratio - widgetAt;
}

} // namespace

QPointF devicePixelCentre(QPointF inWindow, QPoint widgetAt, double ratio) {
    if (ratio <= 0) ratio = 1;
    return {centre(inWindow.x(), widgetAt.x(), ratio), centre(inWindow.y(), widgetAt.y(), ratio)};
}

QPointF pointerOn(const QWidget* w, const QMouseEvent& e) {
    const QPoint widgetAt = w->mapTo(w->window(), QPoint(0, 0));
    QPointF inWindow = e.scenePosition();
    // Through the window, the widget's position is the window's rounded: less than
    // a pixel apart. Sent to the widget, the two differ by the widget's place in
    // its window, a whole number of pixels (or nothing).
    const QPointF apart = inWindow - QPointF(widgetAt) - e.position();
    if (std::abs(apart.x()) >= 1 || std::abs(apart.y()) >= 1) inWindow = e.position() + QPointF(widgetAt);
    return devicePixelCentre(inWindow, widgetAt, w->devicePixelRatioF());
}

} // namespace platform
