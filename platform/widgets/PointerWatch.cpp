/*
 * Installs itself as an event filter on the widget it is parented to and hands that widget's four
 * kinds of mouse event to the handler, whose answer decides whether the event stops there.
 */
#include "platform/widgets/PointerWatch.h"

#include <QMouseEvent>
#include <QWidget>

PointerWatch::PointerWatch(QWidget* widget, Handler handler)
    : QObject(widget), m_handler(std::move(handler)) {
    widget->installEventFilter(this);
}

bool PointerWatch::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick:
        return m_handler(*static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}
