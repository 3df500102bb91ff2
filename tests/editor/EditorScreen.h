#pragma once
// A data editor on a temporary copy of the test database, shown offscreen, with
// message boxes recorded, the desktop's handler intercepted and a report folder of its own.

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "editor/TfrmEditar.h"
#include "platform/Shell.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageBox.h"
#include "storage/Database.h"
#include "storage/Text.h"
#include "tests/support/TestSupport.h"

namespace editortest {

class EditorScreen {
public:
    explicit EditorScreen(const std::string& fixtureSql = {}) {
        if (!fixtureSql.empty()) copy.exec(fixtureSql);
        db = std::make_unique<storage::Database>(copy.path());
        folders.program = folders.data = copy.folder();
        folders.dbPath = copy.path();
        folders.temp = {temp.path().toStdString() + "/", false};
        frm = std::make_unique<TfrmEditar>(*db, folders);
        frm->show();
        (void)QTest::qWaitForWindowExposed(frm.get());
        frm->activateWindow();
        (void)QTest::qWaitForWindowActive(frm.get());
        frm->grdUrna->setFocus();
    }

    QRect cellRect(int column, int row) const {
        return frm->grdUrna->visualRect(frm->grdUrna->model()->index(row, column));
    }
    void clickCell(int column, int row) {
        QTest::mouseClick(frm->grdUrna->viewport(), Qt::LeftButton, {}, cellRect(column, row).center());
    }
    // Keys go where the application sends them: the focused control (the open in-place editor).
    QWidget* focused() const { return QApplication::focusWidget() ? QApplication::focusWidget() : frm.get(); }
    // Enter hands the edited text back a moment later (a queued call): let it run.
    void key(Qt::Key k) {
        QTest::keyClick(focused(), k);
        QCoreApplication::processEvents();
    }
    void type(const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, focused(), static_cast<Qt::Key>(c.toUpper().unicode()),
                                QString(c), {});
    }
    // Goes to the cell and opens it with F2, its text selected: the in-place editor,
    // or nullptr when none opened.
    QLineEdit* openCell(int column, int row) {
        frm->grdUrna->setCurrentCell(row, column);
        frm->grdUrna->setFocus();
        QTest::keyClick(frm->grdUrna, Qt::Key_F2);
        auto* le = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (le) le->selectAll();
        return le;
    }
    // Replaces a cell's text as a user does: go to the cell, type, Enter.
    void edit(int column, int row, const QString& text) {
        if (QLineEdit* le = openCell(column, row)) {
            QTest::keyClick(le, Qt::Key_Delete);
            type(text);
            key(Qt::Key_Return);
        }
    }
    // Pastes `text` over a cell's text, as a user does with Ctrl+V in the open cell.
    void paste(int column, int row, const QString& text) {
        if (QLineEdit* le = openCell(column, row)) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(le, Qt::Key_V, Qt::ControlModifier);
            key(Qt::Key_Return);
        }
    }
    QString shown(int column, int row) const { return storage::text::toWidget(frm->cell(column, row)); }
    bool modified() const { return frm->cmdSalvar->isEnabled(); }

    testsupport::DbCopy copy;
    QTemporaryDir temp;
    platform::folders::Folders folders;
    platform::msgbox::Recorder boxes;
    platform::shell::Interceptor shell;
    std::unique_ptr<storage::Database> db;
    std::unique_ptr<TfrmEditar> frm;
};

} // namespace editortest
