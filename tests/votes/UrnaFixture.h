#pragma once
// A vote-list screen on a temporary copy of the shipped database, shown offscreen,
// with message boxes recorded, file dialogs answered and a folder for list files.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "platform/widgets/FileDialog.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/StringGrid.h"
#include "storage/Database.h"
#include "tests/support/TestSupport.h"
#include "votes/TfrmUrna.h"

namespace urnatest {

// Types `text` key by key; letters beyond ASCII go as key events carrying their text.
inline void typeInto(QWidget* w, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// Offices and parties of the fixtures: names with blanks around them and accents
// (UTF-8 in the database), in key order.
inline const std::string kLists =
    "delete from CARGO; delete from PARTIDO;"
    "insert into CARGO (codigo,nome) values (1,' Presidente '),(2,'Governador'),"
    "(5,'Deputado Estadual'),(3,'Prefeito');"
    "insert into PARTIDO (codigo,sigla,nome) values (44,'UNIÃO','União Brasil'),"
    "(13,'PT','  Partido dos Trabalhadores '),(14,'MISSÃO','Partido Missão');";

class Screen {
public:
    explicit Screen(const std::string& fixtureSql = kLists, bool withDb = true, bool showNow = true) {
        if (!fixtureSql.empty()) db.exec(fixtureSql);
        if (withDb) database = std::make_unique<storage::Database>(db.path());
        frm = std::make_unique<TfrmUrna>(database.get(), withDb);
        frm->newEntryPauseMs = 0;
        if (showNow) show();
    }

    void show() {
        frm->show();
        (void)QTest::qWaitForWindowExposed(frm.get());
        frm->activateWindow();
        (void)QTest::qWaitForWindowActive(frm.get());
    }

    // Where a key goes: the focused control of the screen, or the screen itself.
    QWidget* keyTarget() const {
        QWidget* f = QApplication::focusWidget();
        return f && f->window() == frm.get() ? f : frm.get();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(keyTarget(), k, mods);
    }
    void click(QAbstractButton* b) {
        ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    // Chooses the first pick-list item that starts with `start` with a click in the opened list.
    void choose(QComboBox* c, const QString& start) {
        int index = -1;
        for (int i = 0; i < c->count() && index < 0; ++i)
            if (c->itemText(i).startsWith(start)) index = i;
        ASSERT_GE(index, 0) << start.toStdString();
        c->setFocus();
        c->showPopup();
        QAbstractItemView* list = c->view();
        const QModelIndex item = list->model()->index(index, 0);
        list->scrollTo(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
        ASSERT_EQ(c->currentIndex(), index);
    }

    // A new entry through the command panel: the fields, then update.
    void addEntry(const QString& year, const QString& office, const char* won, const QString& name,
                  const QString& party, const QString& text) {
        click(frm->cmdNovaLinha);
        if (!year.isEmpty()) choose(frm->cmbAno, year);
        if (!office.isEmpty()) choose(frm->cmbCargo, office);
        if (std::string(won) == "S") QTest::mouseClick(frm->optSim, Qt::LeftButton, {}, {6, 8});
        if (std::string(won) == "N") QTest::mouseClick(frm->optNao, Qt::LeftButton, {}, {6, 8});
        typeInto(frm->txtNome, name);
        if (!party.isEmpty()) choose(frm->cmbPartido, party);
        typeText(text);
        click(frm->cmdAtualizar);
    }
    // Types into the text box; "\n" is the Enter key.
    void typeText(const QString& text) {
        frm->txtTexto->setFocus();
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(frm->txtTexto, Qt::Key_Return);
            typeInto(frm->txtTexto, lines[i]);
        }
    }

    std::string cell(int col, int row) const { return frm->grdUrna->cell(col, row); }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    testsupport::DbCopy db;
    std::unique_ptr<storage::Database> database;
    platform::msgbox::Recorder boxes;
    platform::filedialog::Answerer dialogs;
    QTemporaryDir dir;
    std::unique_ptr<TfrmUrna> frm;
};

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void putBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

} // namespace urnatest
