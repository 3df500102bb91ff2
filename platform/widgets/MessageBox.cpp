/*
 * Shows the program's message boxes, or records them with the newest test recorder. Each function
 * first offers its box to record, and only without a recorder is a modal plain-text box shown. ask
 * and notice return the user's choice; inform and error return nothing.
 */
#include "platform/widgets/MessageBox.h"

#include <QApplication>

namespace platform::msgbox {

// Returns true when a test recorder took the box; *answer gets the queued answer.
bool record(const Shown& box, bool* answer) {
    Recorder* recorder = Recorder::newest();
    if (!recorder) return false;
    recorder->m_shown.push_back(box);
    // Queued answers are used in order, one per box; with none queued, the answer is yes.
    bool yes = true;
    if (!recorder->m_answers.empty()) {
        yes = recorder->m_answers.front();
        recorder->m_answers.pop_front();
    }
    // inform passes no pointer, so its box still takes a queued answer from the queue without
    // using it.
    if (answer) *answer = yes;
    return true;
}

void inform(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    if (record({kCaption, text, icon}, nullptr)) return;
    QMessageBox box(icon, kCaption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void error(QWidget* parent, const QString& text) {
    inform(parent, text, QMessageBox::Critical);
}

bool ask(QWidget* parent, const QString& text, bool yesByDefault) {
    bool yes = false;
    if (record({kCaption, text, QMessageBox::Question}, &yes)) return yes;
    QMessageBox box(QMessageBox::Question, kCaption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(yesByDefault ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool notice(QWidget* parent, const QString& caption, const QString& text) {
    bool ok = false;
    if (record({caption, text, QMessageBox::NoIcon}, &ok)) return ok;
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Ok;
}

} // namespace platform::msgbox
