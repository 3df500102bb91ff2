// The committed key map and outlines are what the key-map generator draws: run on
// the boundary files of tools/keymap/SOURCES.md, it writes assets/keymap.png and
// assets/outlines/units.txt byte for byte. The boundary files are kept outside the
// repository: configure with -DVELUMA_GEO_DIR=<folder> to run this test.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(KeyMapGenerator, DrawsExactlyTheCommittedKeyMapAndOutlines) {
    const QString geo = QStringLiteral(VELUMA_GEO_DIR);
    if (geo.isEmpty() || !QDir(geo).exists(QStringLiteral("states")))
        GTEST_SKIP() << "no boundary files: configure with -DVELUMA_GEO_DIR=<folder>";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess gen;
    gen.start(QStringLiteral(KEYMAP_GEN),
              {QStringLiteral("--outlines"), out.filePath(QStringLiteral("units.txt")), geo,
               out.filePath(QStringLiteral("keymap.png"))});
    ASSERT_TRUE(gen.waitForFinished(240000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    const QByteArray png = contents(out.filePath(QStringLiteral("keymap.png")));
    ASSERT_FALSE(png.isEmpty());
    EXPECT_TRUE(png == contents(QStringLiteral(VELUMA_ASSETS "/keymap.png")));
    const QByteArray outlines = contents(out.filePath(QStringLiteral("units.txt")));
    ASSERT_FALSE(outlines.isEmpty());
    EXPECT_TRUE(outlines == contents(QStringLiteral(VELUMA_ASSETS "/outlines/units.txt")));
}

} // namespace
