#pragma once
// Where a mouse event's pointer lies on a widget, to the device pixel.

#include <QPoint>
#include <QPointF>

class QMouseEvent;
class QWidget;

namespace platform {

// The centre of the device pixel under `inWindow` (a position in a window's
// logical pixels, on a screen of device pixel `ratio`), in the logical pixels of
// a widget at `widgetAt` in that window. A widget at a fractional device position
// shows on each device pixel what lies under that pixel's centre.
QPointF devicePixelCentre(QPointF inWindow, QPoint widgetAt, double ratio);

// The centre of the device pixel under the pointer of `e`, on `w`. The toolkit
// hands a widget its event's position rounded to whole logical pixels, which on a
// scaled screen leaves out the device pixels between them; the position in the
// window keeps the fraction. An event sent to the widget itself, not through its
// window, gives its own position as the window's: that one is taken as it is.
QPointF pointerOn(const QWidget* w, const QMouseEvent& e);

} // namespace platform
