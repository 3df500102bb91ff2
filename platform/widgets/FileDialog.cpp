#include "platform/widgets/FileDialog.h"

#include <QFileDialog>

namespace platform::filedialog {

namespace {
Answerer* g_answerer = nullptr;
}

QString answer(const Request& r) {
    g_answerer->m_requests.push_back(r);
    if (g_answerer->m_answers.empty()) return {};
    QString name = g_answerer->m_answers.front();
    g_answerer->m_answers.pop_front();
    return name;
}

Answerer::Answerer() : m_previous(g_answerer) { g_answerer = this; }

Answerer::~Answerer() { g_answerer = m_previous; }

QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
    if (g_answerer) return answer({Request::Kind::Open, caption, folder, filter});
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
    if (g_answerer) return answer({Request::Kind::Save, caption, folder, filter});
    // The program asks its own overwrite question where it needs one.
    return QFileDialog::getSaveFileName(parent, caption, folder, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

} // namespace platform::filedialog
