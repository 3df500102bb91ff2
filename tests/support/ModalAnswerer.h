#pragma once
// Answers the real modal dialogs a command shows (message boxes, file dialogs
// and the program's other dialogs, named "dlg…"), so a test sees them as a person would: from a timer, each
// new one that becomes the active modal widget is recorded with its texts and answered with the next queued
// answer. A dialog with no answer queued gets Esc, so a dialog the test did not expect ends and shows up in
// seen().

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

namespace testsupport {

struct SeenDialog {
    enum class Kind { MessageBox, FileDialog, Dialog };
    Kind kind;
    QString title;
    // A message box's text; a file dialog's labels, one a line; another dialog's
    // labels and the lines of its lists, one a line, in the order they were made.
    QString text;
    QStringList buttons; // the buttons' texts without their '&' marks
};

class ModalAnswerer : public QObject {
public:
    ModalAnswerer();

    // Presses the button whose text (without '&' marks) is `text`.
    void press(const QString& text) { m_answers.push_back({text, {}}); }
    // Types `fileName` into a file dialog's name field, then presses `button`.
    void chooseFile(const QString& fileName, const QString& button) {
        m_answers.push_back({button, fileName});
    }
    // Presses Esc.
    void escape() { m_answers.push_back({}); }
    // Presses Enter: the dialog's default button.
    void enter() { m_answers.push_back({{}, {}, true}); }

    // Called with each dialog as it is seen, before it is answered.
    std::function<void(QWidget&)> inspect;

    const QList<SeenDialog>& seen() const { return m_seen; }
    // Answers left unused: dialogs that were expected and never came.
    int unused() const { return int(m_answers.size()); }
    // Texts of buttons that were asked for and not found (the dialog got Esc instead).
    const QStringList& missing() const { return m_missing; }

private:
    struct Answer {
        QString button; // empty: Esc (or Enter, below)
        QString fileName;
        bool enter = false;
    };
    void look();
    void answer(QWidget* dialog, const Answer& a);

    QTimer m_timer;
    QPointer<QWidget> m_current;
    std::deque<Answer> m_answers;
    QList<SeenDialog> m_seen;
    QStringList m_missing;
};

} // namespace testsupport
