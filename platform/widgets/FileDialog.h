#pragma once
// The program's file dialogs, so tests can answer them.
//
// With an answerer installed (tests), no dialog is shown: each request is recorded
// and answered with the next queued file name (an empty name, as for Cancel, when
// none is queued).

#include <QString>
#include <deque>
#include <vector>

#include "platform/StandIn.h"

class QWidget;

namespace platform::filedialog {

struct Request {
    enum class Kind { Open, Save };
    Kind kind;
    QString caption;
    QString folder;
    QString filter;
};

// The chosen file, or an empty text when the user cancelled. The open dialog
// accepts the name of a file that does not exist.
QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
QString saveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

// Test hook.
class Answerer : public StandIn<Answerer> {
public:
    void queue(const QString& fileName) { m_answers.push_back(fileName); }
    const std::vector<Request>& requests() const { return m_requests; }

private:
    friend QString answer(const Request&);
    std::deque<QString> m_answers;
    std::vector<Request> m_requests;
};

// Test hook: while one exists, the dialogs are shown for real even where an
// answerer is installed, for tests that answer the real dialog as a person would.
struct ShowForReal {
    Answerer::SetAside aside;
};

} // namespace platform::filedialog
