#pragma once
// A list of changes shown before they are stored: a heading, one line a change,
// one line on what stays as it is, and the buttons "Gravar" and "Cancelar".
// Through here, so tests can answer it.
//
// With a recorder installed (tests), nothing is shown: each list is recorded and
// answered with the queued answer (Gravar when none is queued).

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "platform/StandIn.h"

class QWidget;

namespace platform::changes {

struct Shown {
    QString heading;
    QStringList lines;
    QString footer;
};

// True for "Gravar"; "Cancelar", Esc and the window's close button give false.
bool confirm(QWidget* parent, const QString& heading, const QStringList& lines, const QString& footer);

// Test hook: record instead of showing.
class Recorder : public StandIn<Recorder> {
public:
    void queueAnswer(bool store) { m_answers.push_back(store); }
    const std::vector<Shown>& shown() const { return m_shown; }

private:
    friend bool record(const Shown&, bool*);
    std::vector<Shown> m_shown;
    std::deque<bool> m_answers;
};

// Test hook: while one exists, the list is shown for real even where a recorder
// is installed, for tests that answer the real dialog as a person would.
struct ShowForReal {
    Recorder::SetAside aside;
};

} // namespace platform::changes
