// Broken databases, at start-up and during use: each gives a clear message with the
// caption "Veluma", the program goes on (in partial mode where the database cannot
// be used), and no file changes that the user did not ask to change.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <sys/mount.h>
#include <unistd.h>

#include "editor/FiguresImport.h"
#include "editor/Grid.h"
#include "editor/GridLoad.h"
#include "editor/GridSave.h"
#include "map/TfrmMapa.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/MessageBox.h"
#include "storage/Database.h"
#include "tests/support/RawSql.h"
#include "tests/support/ReadOnlyFile.h"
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
    // Databases made to harm: nothing in them runs or is shown.
    {"a unit's name generated as 200 000 000 characters",
     [](const auto& db) {
         db.exec("alter table ESTADO rename to E0;"
                 "create table ESTADO (codigo_estado INTEGER PRIMARY KEY, sigla TEXT NOT NULL,"
                 " nome TEXT GENERATED ALWAYS AS (printf('%.*c', 200000000, 'x')) VIRTUAL,"
                 " populacao REAL, area REAL, pib REAL);"
                 "insert into ESTADO (codigo_estado, sigla, populacao, area, pib)"
                 " select codigo_estado, sigla, populacao, area, pib from E0;"
                 "drop table E0;");
     },
     false, "a coluna ESTADO.nome é calculada (coluna gerada), o que o programa não aceita."},
    {"a stored name longer than the program reads",
     [](const auto& db) { db.exec("update ESTADO set nome=printf('%.*c', 100000, 'x') where sigla='PR';"); },
     false, "a tabela ESTADO traz um valor maior do que o programa aceita."},
    {"a name stored as a long blob",
     [](const auto& db) { db.exec("update PARTIDO set nome=zeroblob(100000) where codigo=13;"); }, false,
     "a tabela PARTIDO traz um valor maior do que o programa aceita."},
    {"a trigger on ESTADO that inserts a million rows",
     [](const auto& db) {
         db.exec("create table LIXO (n INTEGER);"
                 "create trigger encher after update on ESTADO begin insert into LIXO"
                 " with recursive c(n) as (select 1 union all select n + 1 from c where n < 1000000)"
                 " select n from c; end;");
     },
     false, "o banco de dados traz o gatilho \"encher\", que o programa não usa."},
    {"a trigger on POLITICO",
     [](const auto& db) {
         db.exec("create trigger t_pol before update on POLITICO begin select raise(abort, 'não'); end;");
     },
     false, "o gatilho \"t_pol\""},
    {"a recursive trigger on CONSTANTE",
     [](const auto& db) {
         db.exec("create trigger sem_fim after insert on CONSTANTE begin insert into CONSTANTE"
                 " values (new.chave, new.valor); end;");
     },
     false, "o gatilho \"sem_fim\""},
    {"a view in CARGO's place",
     [](const auto& db) {
         db.exec("drop table CARGO; create view CARGO as select 1 as codigo, 'x' as nome;");
     },
     false, "faltam as tabelas CARGO."},
    {"a view beside the tables", [](const auto& db) { db.exec("create view V as select * from ESTADO;"); },
     false, "o banco de dados traz a visão \"V\", que o programa não usa."},
    {"a party's sigla declared as a blob",
     [](const auto& db) {
         db.exec("alter table PARTIDO rename to P0;"
                 "create table PARTIDO (codigo INTEGER PRIMARY KEY, sigla BLOB, nome TEXT NOT NULL);"
                 "insert into PARTIDO select * from P0; drop table P0;");
     },
     false, "a coluna PARTIDO.sigla tem o tipo \"BLOB\", e o programa espera TEXT."},
    {"a population declared as text",
     [](const auto& db) {
         db.exec("alter table ESTADO rename to E0;"
                 "create table ESTADO (codigo_estado INTEGER PRIMARY KEY, sigla TEXT NOT NULL,"
                 " nome TEXT NOT NULL, populacao TEXT, area REAL, pib REAL);"
                 "insert into ESTADO select * from E0; drop table E0;");
     },
     false, "a coluna ESTADO.populacao tem o tipo \"TEXT\", e o programa espera um tipo numérico."},
    {"a column the program reads is missing",
     [](const auto& db) { db.exec("alter table CIDADE drop column importancia;"); }, false,
     "falta a coluna CIDADE.importancia."},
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

// A column named OPCOES: the options save deletes only its own row, not every row
// (as a double-quoted "OPCOES" would, taken for the column).
TEST(BrokenDatabase, AColumnNamedLikeTheOptionsKeyChangesNothingElse) {
    testsupport::DbCopy db;
    db.exec("alter table CONSTANTE add column OPCOES TEXT;"
            "insert into CONSTANTE (chave, valor, OPCOES) values ('OUTRA', 'fica', 'OPCOES');");
    platform::msgbox::Recorder boxes;
    TfrmMapa frm(db.folder());
    ASSERT_TRUE(frm.databaseAvailable());
    frm.setGeometry(0, 0, 1280, 800);
    frm.show();
    QTest::keyClick(&frm, Qt::Key_Escape);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(testsupport::valueSql(db.path(), "select valor from CONSTANTE where chave='OUTRA'"), "fica");
    EXPECT_EQ(testsupport::valueSql(db.path(), "select count(*) from CONSTANTE where chave='OPCOES'"), "1");
}

// The editor's save and the figures import open connections of their own, on a file
// that the start-up check may not have seen: a trigger there does not run, the file
// does not grow and the work is done at once.
TEST(BrokenDatabase, TriggersDoNotRunOnTheEditorsSaveOrTheImport) {
    testsupport::DbCopy db;
    editor::Grid grid{editor::headerRow()};
    {
        storage::Database read(db.path());
        editor::loadGrid(read, grid);
    }
    db.exec("create table LIXO (n INTEGER);"
            "create trigger encher after update on ESTADO begin insert into LIXO"
            " with recursive c(n) as (select 1 union all select n + 1 from c where n < 1000000)"
            " select n from c; end;"
            "create trigger sem_fim after insert on CONSTANTE begin insert into CONSTANTE"
            " values (new.chave, new.valor); end;");
    const qint64 size = QFileInfo(QString::fromStdString(db.path())).size();
    EXPECT_NO_THROW(editor::saveGrid(db.path(), grid));
    ASSERT_TRUE(QDir(QString::fromStdString(db.folder())).mkpath("Outros"));
    QFile csv(QString::fromStdString(db.folder()) + "/" + editor::kFiguresFile);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("SP|x|x|1000|100|10\n");
    csv.close();
    EXPECT_NO_THROW(editor::importFigures(db.folder()));
    EXPECT_EQ(testsupport::valueSql(db.path(), "select count(*) from LIXO"), "0");
    EXPECT_EQ(testsupport::valueSql(db.path(), "select count(*) from CONSTANTE where chave='ATUALIZADO'"),
              "1");
    EXPECT_EQ(testsupport::valueSql(db.path(), "select populacao from ESTADO where sigla='SP'"), "100.0");
    EXPECT_EQ(QFileInfo(QString::fromStdString(db.path())).size(), size);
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
    const testsupport::ReadOnlyFile readOnly(db.path());
    if (!readOnly.made()) GTEST_SKIP() << "cannot make the database read-only here";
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
