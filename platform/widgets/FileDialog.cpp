#include "platform/widgets/FileDialog.h"

#include <QFileDialog>

namespace platform::filedialog {

QString answer(const Request& r) {
    Answerer& answerer = *Answerer::newest();
    answerer.m_requests.push_back(r);
    if (answerer.m_answers.empty()) return {};
    QString name = answerer.m_answers.front();
    answerer.m_answers.pop_front();
    return name;
}

QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
    if (Answerer::newest()) return answer({Request::Kind::Open, caption, folder, filter});
    // Any name is accepted, an existing file's or not: the program says itself
    // what it makes of a name that leads nowhere.
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
    if (Answerer::newest()) return answer({Request::Kind::Save, caption, folder, filter});
    // The program asks its own overwrite question where it needs one.
    return QFileDialog::getSaveFileName(parent, caption, folder, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

} // namespace platform::filedialog
