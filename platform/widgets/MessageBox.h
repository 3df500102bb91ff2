#pragma once
// Every message box of the program goes through here, so tests can answer them.
// A box's text is plain text: it may quote a name from a database or a file, which
// must never be taken for markup (a link, a picture).
//
// With a hook installed (tests), nothing is shown: each box is recorded and
// answered with the queued answer (or Ok/Yes when none is queued).

#include <QMessageBox>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/StandIn.h"

class QWidget;

namespace platform::msgbox {

inline const QString kCaption = QStringLiteral("Veluma");

struct Shown {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

// Notice or failure with one OK button.
void inform(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::Information);
void error(QWidget* parent, const QString& text);
// Question with Yes and No; true for Yes. Enter answers No, or Yes where
// `yesByDefault` (a question whose No would throw work away).
bool ask(QWidget* parent, const QString& text, bool yesByDefault = false);
// Notice with OK and Cancel under a caption of its own; true for OK.
bool notice(QWidget* parent, const QString& caption, const QString& text);

// Test hook: record instead of showing.
class Recorder : public StandIn<Recorder> {
public:
    void queueAnswer(bool yes) { m_answers.push_back(yes); }
    const std::vector<Shown>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    friend bool record(const Shown&, bool*);
    std::vector<Shown> m_shown;
    std::deque<bool> m_answers;
};

// Test hook: while one exists, boxes are shown for real even where a recorder
// is installed, for tests that answer the real modal box as a person would.
struct ShowForReal {
    Recorder::SetAside aside;
};

} // namespace platform::msgbox
