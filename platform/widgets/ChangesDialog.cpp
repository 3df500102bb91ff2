/*
 * Shows a list of changes for confirmation, or hands it to the newest test recorder instead.
 * confirm first offers the list to record, and only when no recorder takes it does it build a
 * modal dialog of heading, list and footer. The result is true only when the dialog ends accepted
 * through the Gravar button's role.
 */
#include "platform/widgets/ChangesDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/widgets/MessageBox.h"

namespace platform::changes {

// Returns true when a test recorder took the list; *answer gets the queued answer.
bool record(const Shown& list, bool* answer) {
    Recorder* recorder = Recorder::newest();
    if (!recorder) return false;
    recorder->m_shown.push_back(list);
    bool store = true;
    // Answers are used in queue order, one per list; with none left the list counts as Gravar, so
    // a test that queues nothing always stores.
    if (!recorder->m_answers.empty()) {
        store = recorder->m_answers.front();
        recorder->m_answers.pop_front();
    }
    *answer = store;
    return true;
}

bool confirm(QWidget* parent, const QString& heading, const QStringList& lines, const QString& footer) {
    bool store = false;
    if (record({heading, lines, footer}, &store)) return store;

    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgMudancas"));
    dialog.setWindowTitle(msgbox::kCaption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* top = new QLabel(heading, &dialog);
    top->setObjectName(QStringLiteral("lblTitulo"));
    // Plain text, so a heading that looks like markup is shown as written.
    top->setTextFormat(Qt::PlainText);
    top->setWordWrap(true);
    layout->addWidget(top);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("lstMudancas"));
    list->addItems(lines);
    // Wide enough for a line of two long names, tall enough for a dozen lines.
    list->setMinimumSize(640, 260);
    layout->addWidget(list);
    auto* bottom = new QLabel(footer, &dialog);
    bottom->setObjectName(QStringLiteral("lblMesmos"));
    bottom->setTextFormat(Qt::PlainText);
    bottom->setWordWrap(true);
    layout->addWidget(bottom);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* gravar = buttons->addButton(QStringLiteral("Gravar"), QDialogButtonBox::AcceptRole);
    gravar->setObjectName(QStringLiteral("cmdGravar"));
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cmdCancelar"));
    // Both button roles end exec through these connections; only the accept role yields Accepted.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Gravar as default: Enter stores the changes.
    gravar->setDefault(true);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform::changes
