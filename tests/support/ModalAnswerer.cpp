/*
 * Runs ModalAnswerer's timer side: every 20 ms look checks the active modal widget, and when a new
 * message box, file dialog or QDialog named "dlg…" appears it records a SeenDialog, calls inspect,
 * takes the next queued answer and schedules answer for a later turn of the event loop. answer
 * fills in the file name, clicks the named button if it finds one, and otherwise sends Enter or
 * Esc.
 */
#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

namespace testsupport {

namespace {

// Removes the '&' mnemonic marks, so "&Yes" compares equal to "Yes".
QString plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

QStringList buttonTexts(const QWidget* dialog) {
    QStringList out;
    for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty()) out << plain(b->text());
    return out;
}

} // namespace

ModalAnswerer::ModalAnswerer() {
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
    m_timer.start();
}

void ModalAnswerer::look() {
    QWidget* w = QApplication::activeModalWidget();
    // m_current is a QPointer and becomes null once the answered dialog is destroyed; while the
    // same dialog stays up, later ticks skip it instead of recording and answering it again.
    if (!w || !w->isVisible() || w == m_current) return;
    auto* box = qobject_cast<QMessageBox*>(w);
    auto* files = qobject_cast<QFileDialog*>(w);
    // The program's own dialogs are named "dlg…"; its forms shown modally ("frm…") are no dialogs to answer.
    const bool other = qobject_cast<QDialog*>(w) && w->objectName().startsWith(QStringLiteral("dlg"));
    if (!box && !files && !other) return;
    m_current = w;
    SeenDialog seen{box     ? SeenDialog::Kind::MessageBox
                    : files ? SeenDialog::Kind::FileDialog
                            : SeenDialog::Kind::Dialog,
                    w->windowTitle(),
                    {},
                    buttonTexts(w)};
    if (box) {
        seen.text = box->text();
    } else if (!files) {
        QStringList lines;
        for (const QObject* o : w->findChildren<QObject*>()) {
            if (const auto* l = qobject_cast<const QLabel*>(o); l && l->isVisible() && !l->text().isEmpty())
                lines << l->text();
            if (const auto* list = qobject_cast<const QListWidget*>(o))
                for (int i = 0; i < list->count(); ++i)
                    lines << list->item(i)->text();
        }
        seen.text = lines.join(QLatin1Char('\n'));
    } else {
        QStringList labels;
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty()) labels << plain(l->text());
        seen.text = labels.join(QLatin1Char('\n'));
    }
    m_seen.append(seen);
    if (inspect) inspect(*w);
    Answer a;
    // With no answer queued, a default Answer is used: an empty button with enter false, which
    // ends in Esc.
    if (!m_answers.empty()) {
        a = m_answers.front();
        m_answers.pop_front();
    }
    // Answered from the event loop, once the dialog has settled.
    QTimer::singleShot(0, w, [this, w, a] { answer(w, a); });
}

void ModalAnswerer::answer(QWidget* dialog, const Answer& a) {
    if (!a.fileName.isEmpty()) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name) {
            name->setText(a.fileName);
        } else {
            m_missing << QStringLiteral("<file name field>");
        }
    }
    if (!a.button.isEmpty()) {
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            // Only a visible, enabled button counts; when none matches, the text goes to m_missing
            // and the dialog still gets the key press below, so it closes.
            if (b->isVisible() && b->isEnabled() && plain(b->text()) == a.button) {
                b->click();
                return;
            }
        }
        m_missing << a.button;
    }
    QTest::keyClick(dialog, a.enter ? Qt::Key_Return : Qt::Key_Escape);
}

} // namespace testsupport
