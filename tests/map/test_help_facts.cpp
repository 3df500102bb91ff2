// What the help page is told of a copy of the program: an installed copy, with its
// shipped database beside the executable's tree and its data in the user's folder,
// and a build folder, which is its own data folder and ships no database.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "map/HelpFacts.h"

namespace {

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

platform::folders::Folders folders(const QString& program, const QString& data) {
    platform::folders::Folders f;
    f.program = program.toStdString();
    f.data = data.toStdString();
    f.dbPath = f.data + "veluma.db";
    f.temp.path = "/run/user/1000/veluma/";
    return f;
}

TEST(HelpFacts, AnInstalledCopyHasItsShippedDatabaseAndItsDataInTheUsersFolder) {
    QTemporaryDir tmp;
    const QString prefix = tmp.path() + "/usr/";
    const QString data = tmp.path() + "/home/.local/share/Narv/Veluma/";
    touch(prefix + "share/veluma/veluma.db");
    touch(data + "veluma.db");
    QDir().mkpath(prefix + "bin");
    reports::DataState state;
    state.lastUpdate = QDateTime(QDate(2026, 3, 5), QTime(14, 7));
    const reports::HelpFacts f = map::help::facts(folders(prefix + "bin/", data), state);
    EXPECT_EQ(f.data.lastUpdate, state.lastUpdate);
    EXPECT_EQ(f.dataFolder, data.toStdString());
    EXPECT_EQ(f.database, (data + "veluma.db").toStdString());
    EXPECT_EQ(f.pristine, (prefix + "share/veluma/veluma.db").toStdString());
    EXPECT_TRUE(f.pristineFound);
    EXPECT_EQ(f.programFolder, (prefix + "bin/").toStdString());
    EXPECT_EQ(f.figuresFile, (data + "Outros/Estados_dados_atualizados.csv").toStdString());
    EXPECT_EQ(f.tempFolder, "/run/user/1000/veluma/");
}

TEST(HelpFacts, ABuildFolderShipsNoDatabaseAndImportsIntoItsOwn) {
    QTemporaryDir tmp;
    const QString build = tmp.path() + "/veluma/build/";
    touch(build + "veluma.db");
    // The pristine database of the build is not where an installed copy keeps it.
    touch(build + "pristine/veluma.db");
    const reports::HelpFacts f = map::help::facts(folders(build, build), {});
    EXPECT_EQ(f.pristine, (tmp.path() + "/veluma/share/veluma/veluma.db").toStdString());
    EXPECT_FALSE(f.pristineFound);
    EXPECT_EQ(f.figuresFile, (build + "Outros/Estados_dados_atualizados.csv").toStdString());
}

// A folder standing where the shipped database would be is no database to copy.
TEST(HelpFacts, AFolderInTheShippedDatabasesPlaceIsNotFound) {
    QTemporaryDir tmp;
    QDir().mkpath(tmp.path() + "/usr/share/veluma/veluma.db");
    QDir().mkpath(tmp.path() + "/usr/bin");
    const reports::HelpFacts f =
        map::help::facts(folders(tmp.path() + "/usr/bin/", tmp.path() + "/data/"), {});
    EXPECT_FALSE(f.pristineFound);
}

} // namespace
