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

Answerer::Answerer() : m_previous(g_answerer) {
    g_answerer = this;
}

Answerer::~Answerer() {
    g_answerer = m_previous;
}

ShowForReal::ShowForReal() : aside(g_answerer) {}

QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
    if (g_answerer) return answer({Request::Kind::Open, caption, folder, filter});
    // Any name is accepted, an existing file's or not: the program says itself
    // what it makes of a name that leads nowhere.
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
    if (g_answerer) return answer({Request::Kind::Save, caption, folder, filter});
    // The program asks its own overwrite question where it needs one.
    return QFileDialog::getSaveFileName(parent, caption, folder, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

} // namespace platform::filedialog
