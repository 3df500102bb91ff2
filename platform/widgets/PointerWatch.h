#pragma once
// The pointer on one widget: its presses, releases, moves and double clicks go
// to a function before the widget has them. True from the function ends the
// event there; false lets the widget (and, if it ignores it, its parents) have it.

#include <QObject>
#include <functional>

class QMouseEvent;
class QWidget;

class PointerWatch : public QObject {
public:
    using Handler = std::function<bool(QMouseEvent&)>;
    // Lives as long as `widget`.
    PointerWatch(QWidget* widget, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};
