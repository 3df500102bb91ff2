// Broken databases, at start-up and during use: each gives a clear message with the
// caption "Veluma", the program goes on (in partial mode where the database cannot
// be used), and no file changes that the user did not ask to change.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <sys/mount.h>
#include <unistd.h>

#include "editor/Grid.h"
#include "editor/GridLoad.h"
#include "editor/GridSave.h"
#include "map/TfrmMapa.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/MessageBox.h"
#include "storage/Database.h"
#include "tests/support/RawSql.h"
#include "tests/support/TestSupport.h"
#include "votes/TfrmUrna.h"

namespace {

QByteArray bytesOf(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void overwrite(const std::string& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

bool allCaptioned(const platform::msgbox::Recorder& boxes) {
    for (const auto& b : boxes.shown())
        if (b.caption != "Veluma" || b.text.isEmpty()) return false;
    return true;
}

struct Case {
    const char* name;
    std::function<void(const testsupport::DbCopy&)> shape;
    bool usable;          // the program uses the database (false: partial mode)
    const char* startBox; // what the one message at start says, or nullptr for none
};

const Case kCases[] = {
    {"zero-byte file", [](const auto& db) { overwrite(db.path(), {}); }, false, "faltam as tabelas ESTADO"},
    {"text file",
     [](const auto& db) { overwrite(db.path(), QByteArray("isto não é um banco de dados\n").repeated(200)); },
     false, "file is not a database"},
    {"truncated copy", [](const auto& db) { overwrite(db.path(), bytesOf(db.path()).left(9000)); }, false,
     "não pode ser usado"},
    {"without ESTADO", [](const auto& db) { db.exec("drop table ESTADO;"); }, false,
     "faltam as tabelas ESTADO."},
    {"without CONSTANTE", [](const auto& db) { db.exec("drop table CONSTANTE;"); }, false,
     "faltam as tabelas CONSTANTE."},
    {"text where a number belongs",
     [](const auto& db) { db.exec("update ESTADO set populacao='muitos' where sigla='SP';"); }, true,
     nullptr},
};

// Start-up, a pick, the vote list's pick lists and Esc (the options save).
TEST(BrokenDatabase, StartUpPickListsAndLeaving) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        testsupport::DbCopy db;
        c.shape(db);
        const QByteArray before = bytesOf(db.path());
        platform::msgbox::Recorder boxes;
        TfrmMapa frm(db.folder());
        frm.flashPauseMs = 0;
        EXPECT_EQ(frm.databaseAvailable(), c.usable);
        if (c.startBox) {
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_TRUE(boxes.shown()[0].text.contains(QString::fromUtf8(c.startBox)))
                << boxes.shown()[0].text.toStdString();
        } else {
            EXPECT_TRUE(boxes.shown().empty());
        }
        frm.setGeometry(0, 0, 1280, 800);
        frm.show();
        QTest::mouseClick(frm.imgMapa1, Qt::LeftButton, {}, frm.unitTable().ref[21]); // São Paulo
        frm.selectionReset();
        TfrmUrna urna(frm.database(), frm.databaseAvailable(), &frm);
        if (!c.usable) {
            EXPECT_EQ(boxes.shown().size(), 1u) << "partial mode reads nothing more";
            QTest::keyClick(&frm, Qt::Key_Escape);
            EXPECT_EQ(bytesOf(db.path()), before) << "nothing written to a database the program cannot use";
        }
        EXPECT_TRUE(allCaptioned(boxes));
    }
}

// During use, another program holds a write transaction: the pick, the editor's
// load and save and the options save each fail with their message and change nothing.
TEST(BrokenDatabase, LockedByAnotherProgramsWrite) {
    testsupport::DbCopy db;
    platform::msgbox::Recorder boxes;
    TfrmMapa frm(db.folder());
    frm.flashPauseMs = 0;
    ASSERT_TRUE(frm.databaseAvailable());
    ASSERT_TRUE(boxes.shown().empty());
    frm.setGeometry(0, 0, 1280, 800);
    frm.show();
    testsupport::RawSql other(db.path());
    other.exec("BEGIN EXCLUSIVE; update ESTADO set nome=nome;");
    const QByteArray before = bytesOf(db.path());

    QTest::mouseClick(frm.imgMapa1, Qt::LeftButton, {}, frm.unitTable().ref[21]);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith("O banco de dados está em uso por outro programa"))
        << boxes.shown()[0].text.toStdString();
    TfrmUrna urna(frm.database(), true, &frm);
    EXPECT_EQ(boxes.shown().size(), 2u) << "the pick lists say they could not be read";
    editor::Grid grid{editor::headerRow()};
    EXPECT_THROW(editor::loadGrid(*frm.database(), grid), storage::Error);
    QTest::keyClick(&frm, Qt::Key_Escape);
    EXPECT_EQ(boxes.shown().size(), 3u) << "the options could not be saved";
    EXPECT_TRUE(frm.isVisible()) << "the program goes on";
    EXPECT_TRUE(allCaptioned(boxes));
    other.exec("ROLLBACK;");
    EXPECT_EQ(bytesOf(db.path()), before);
    // The lock gone, everything works again.
    editor::Grid fresh{editor::headerRow()};
    editor::loadGrid(*frm.database(), fresh);
    EXPECT_NO_THROW(editor::saveGrid(db.path(), fresh));
}

// A read-only database (a read-only mount when running as root, whom file
// permissions do not stop): told once at start, read as usual, never written, and
// Esc still leaves.
TEST(BrokenDatabase, ReadOnlyFile) {
    testsupport::DbCopy db;
    const std::string folder = db.folder();
    const QByteArray file = QByteArray::fromStdString(db.path());
    bool mounted = false;
    if (geteuid() == 0) {
        // The file alone is mounted over itself read-only: the folder stays writable,
        // so it is still the data folder.
        if (mount(file.constData(), file.constData(), nullptr, MS_BIND, nullptr) != 0)
            GTEST_SKIP() << "cannot make a read-only mount here";
        mounted = mount(nullptr, file.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        if (!mounted) {
            umount(file.constData());
            GTEST_SKIP() << "cannot make a read-only mount here";
        }
    } else {
        QFile::setPermissions(QString::fromStdString(db.path()), QFile::ReadOwner);
    }
    struct Unmount {
        bool on;
        QByteArray at;
        ~Unmount() {
            if (on) umount(at.constData());
        }
    } unmount{mounted, file};
    const QByteArray before = bytesOf(db.path());
    {
        platform::msgbox::Recorder boxes;
        TfrmMapa frm(folder);
        frm.flashPauseMs = 0;
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(frm.databaseAvailable()) << boxes.shown()[0].text.toStdString();
        EXPECT_TRUE(boxes.shown()[0].text.contains("só pode ser lido"))
            << boxes.shown()[0].text.toStdString();
        frm.setGeometry(0, 0, 1280, 800);
        frm.show();
        QTest::mouseClick(frm.imgMapa1, Qt::LeftButton, {}, frm.unitTable().ref[21]);
        EXPECT_EQ(frm.highlightedUnit(), 21);
        EXPECT_FALSE(frm.lblEstad->text().isEmpty());
        editor::Grid grid{editor::headerRow()};
        editor::loadGrid(*frm.database(), grid);
        EXPECT_THROW(editor::saveGrid(folder + "veluma.db", grid), storage::Error);
        QTest::keyClick(&frm, Qt::Key_Escape);
        EXPECT_EQ(boxes.shown().size(), 1u) << "Esc leaves without an error";
        EXPECT_TRUE(allCaptioned(boxes));
    }
    EXPECT_EQ(bytesOf(db.path()), before);
}

// A full disk (a small file system made for the test; root only): the saves fail
// with their message, store nothing, and the database stays sound.
TEST(BrokenDatabase, FullDisk) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    testsupport::DbCopy source;
    QTemporaryDir full;
    const QByteArray bytes = bytesOf(source.path());
    // Room for the database and the program's one-byte test file, not for a journal;
    // the user's alone, as a data folder must be (a new tmpfs is open to all).
    const std::string size = "mode=0700,size=" + std::to_string((bytes.size() + 4095) / 4096 * 4096 + 8192);
    if (mount("tmpfs", full.path().toUtf8().constData(), "tmpfs", 0, size.c_str()) != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    struct Unmount {
        QString at;
        ~Unmount() { umount(at.toUtf8().constData()); }
    } unmount{full.path()};
    const std::string path = full.path().toStdString() + "/veluma.db";
    overwrite(path, bytes);
    {
        platform::msgbox::Recorder boxes;
        TfrmMapa frm(full.path().toStdString() + "/");
        frm.flashPauseMs = 0;
        ASSERT_TRUE(frm.databaseAvailable());
        frm.setGeometry(0, 0, 1280, 800);
        frm.show();
        QTest::mouseClick(frm.imgMapa1, Qt::LeftButton, {}, frm.unitTable().ref[21]);
        editor::Grid grid{editor::headerRow()};
        editor::loadGrid(*frm.database(), grid);
        grid[1][editor::kPopulacao] = "123";
        EXPECT_THROW(editor::saveGrid(path, grid), storage::Error);
        QTest::keyClick(&frm, Qt::Key_Escape);
        ASSERT_EQ(boxes.shown().size(), 1u) << "the options could not be saved";
        EXPECT_TRUE(allCaptioned(boxes));
        EXPECT_TRUE(frm.isVisible());
    }
    EXPECT_EQ(testsupport::RawSql(path).value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(bytesOf(path), bytes);
}

} // namespace
