// Start-up of the map screen with, without and with a damaged database.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "map/TfrmMapa.h"
#include "platform/widgets/MessageBox.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(Startup, WithTheShippedDatabaseEverythingIsAvailable) {
    testsupport::DbCopy db;
    platform::msgbox::Recorder boxes;
    // The constructor runs the whole start-up, any message box included, so the recorder must
    // exist before it.
    TfrmMapa frm(db.folder());
    EXPECT_TRUE(frm.databaseAvailable());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(frm.folderValues().dbPath, db.path());
    EXPECT_TRUE(frm.windowFlags().testFlag(Qt::FramelessWindowHint));
    // 203080756 is the population total read from the shipped database; without one the default
    // 180000000 stays, as the next test checks.
    EXPECT_FLOAT_EQ(frm.totals().v[map::bars::kPop], 203080756.0f);
}

TEST(Startup, WithoutDatabaseTheMessageAppearsOnceAndNothingIsCreated) {
    QTemporaryDir dir;
    platform::msgbox::Recorder boxes;
    TfrmMapa frm(dir.path().toStdString());
    // Exactly one box: a second one would mean the absence was reported twice.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "Veluma");
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("O banco de dados \"Veluma.db\" não foi encontrado na pasta do "
                             "programa.\nO programa vai funcionar parcialmente."));
    EXPECT_FALSE(frm.databaseAvailable());
    // Partial mode creates no empty database file in the folder; checked again after the totals
    // are read.
    EXPECT_FALSE(QFile::exists(dir.path() + "/veluma.db"));
    // Partial mode: the national totals keep their defaults.
    EXPECT_FLOAT_EQ(frm.totals().v[map::bars::kPop], 180000000.0f);
    EXPECT_FLOAT_EQ(frm.totals().v[map::bars::kArea], 2000000.0f);
    EXPECT_FLOAT_EQ(frm.totals().v[map::bars::kPib], 999999.0f);
    EXPECT_FALSE(QFile::exists(dir.path() + "/veluma.db"));
}

TEST(Startup, AnInstalledCopyStartsWithItsPristineDatabaseCopiedIntoTheDataFolder) {
    // <prefix>/bin is the program folder; the pristine copy is <prefix>/share/veluma/veluma.db.
    QTemporaryDir dir;
    const QString pristine = dir.path() + "/share/veluma/veluma.db";
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/bin"));
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/share/veluma"));
    // Only the pristine copy exists; the bin folder starts without a database.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(testsupport::shippedDb()), pristine));
    platform::msgbox::Recorder boxes;
    TfrmMapa frm(dir.path().toStdString() + "/bin");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(frm.databaseAvailable());
    // The working database is the copy placed next to the program, not the one under share.
    EXPECT_EQ(frm.folderValues().dbPath, dir.path().toStdString() + "/bin/veluma.db");
    EXPECT_TRUE(QFile::exists(dir.path() + "/bin/veluma.db"));
    EXPECT_FLOAT_EQ(frm.totals().v[map::bars::kPop], 203080756.0f);
}

TEST(Startup, CorruptDatabaseShowsItsErrorAndRunsOnInPartialMode) {
    QTemporaryDir dir;
    QFile f(dir.path() + "/veluma.db");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes of 'z' give a file that exists but is no database, so opening fails instead of
    // the file being reported missing.
    f.write(QByteArray(4096, 'z'));
    f.close();
    platform::msgbox::Recorder boxes;
    TfrmMapa frm(dir.path().toStdString());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "Veluma");
    // The box carries the database library's own error text; on failure the whole text is printed.
    EXPECT_TRUE(boxes.shown()[0].text.contains("file is not a database"))
        << boxes.shown()[0].text.toStdString();
    EXPECT_FALSE(frm.databaseAvailable());
}

} // namespace
