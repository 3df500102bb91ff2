#pragma once
// Key preview for a screen: every key pressed while one of the screen's controls
// (or the screen itself) has the keyboard reaches the screen's handler first,
// before the control. A key the handler used goes no further; any other key goes
// on to the control, and up to its parents, as usual.
//
// A key is the screen's at its first stop only, the control that has the focus.
// A command may move the focus, or leave nothing focused after a dialog of its
// own; a key that ran a command stops there, so it never reaches the screen a
// second time on its way up.

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

class KeyPreview : public QObject {
public:
    // `handler` returns true when the key ran one of the screen's commands.
    using Handler = std::function<bool(QKeyEvent&)>;
    // Watches the whole application (the focused control sees its keys before
    // the screen would) and lives as long as `screen`.
    KeyPreview(QWidget* screen, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_screen;
    Handler m_handler;
};
