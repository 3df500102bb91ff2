// The committed pictures are what the picture generator draws: running it into an
// empty folder gives, pixel for pixel, every picture kept under assets/ (and the
// icons under assets/icons/).
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PicturesGenerator, DrawsExactlyTheCommittedPictures) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess gen;
    gen.start(QStringLiteral(PICTURES_GEN), {out.path()});
    ASSERT_TRUE(gen.waitForFinished(120000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    // The pictures built into the program, and the program's icons in icons/.
    QStringList drawn;
    for (const QString& sub : {QString(), QStringLiteral("icons/")})
        for (const QString& name :
             QDir(out.filePath(sub)).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
            drawn << sub + name;
    ASSERT_FALSE(drawn.isEmpty());
    for (const QString& name : drawn) {
        SCOPED_TRACE(name.toStdString());
        const QImage fresh(out.filePath(name));
        const QImage kept(QStringLiteral(VELUMA_ASSETS "/") + name);
        ASSERT_FALSE(kept.isNull()) << "drawn but not committed";
        ASSERT_EQ(fresh.size(), kept.size());
        const QImage a = fresh.convertToFormat(QImage::Format_ARGB32);
        const QImage b = kept.convertToFormat(QImage::Format_ARGB32);
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
