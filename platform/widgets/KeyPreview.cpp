#include "platform/widgets/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget* screen, Handler handler)
    : QObject(screen), m_screen(screen), m_handler(std::move(handler)) {
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != m_screen) return false;
    // The key's first stop: the focused control of the screen, or the screen when none has the focus.
    QWidget* focus = QApplication::focusWidget();
    if (watched != (focus && focus->window() == m_screen ? focus : m_screen)) return false;
    return m_handler(*static_cast<QKeyEvent*>(event));
}
