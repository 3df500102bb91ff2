// Widget-free code never reaches for a widget or printing header, in any spelling:
// <QLabel>, <QtWidgets/QLabel>, <qlabel.h>, <QtWidgets>, <QtPrintSupport/QPrinter>...
// The build only stops the first kind; this test reads every core source file.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Which library a source file belongs to, as the build decides it (app/main.cpp is
// the program itself, in neither library).
bool isCoreFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return !name.startsWith(QStringLiteral("Tfrm")) && !path.contains(QStringLiteral("/widgets/")) &&
           !path.endsWith(QStringLiteral("/app/main.cpp"));
}

QSet<QString> lowerNames(const QString& dir) {
    QSet<QString> names;
    for (const QString& n : QDir(dir).entryList(QDir::Files))
        names.insert(n.toLower());
    return names;
}

struct Forbidden {
    Forbidden() {
        const QSet<QString> elsewhere =
            lowerNames(QStringLiteral(QT_CORE_INCLUDE)) + lowerNames(QStringLiteral(QT_GUI_INCLUDE));
        // Headers of those modules that are also the name of a core or gui header
        // only forward there: they are not the module's own.
        names =
            (lowerNames(QStringLiteral(QT_WIDGETS_INCLUDE)) + lowerNames(QStringLiteral(QT_PRINT_INCLUDE))) -
            elsewhere;
    }
    bool operator()(const QString& header) const {
        const QString h = header.toLower();
        if (h.startsWith(QStringLiteral("qtwidgets")) || h.startsWith(QStringLiteral("qtprintsupport")))
            return true;
        return names.contains(h.section(QLatin1Char('/'), -1));
    }
    QSet<QString> names;
};

TEST(CoreIncludes, NoWidgetOrPrintingHeaderInWidgetFreeCode) {
    const Forbidden forbidden;
    ASSERT_TRUE(forbidden.names.contains(QStringLiteral("qlabel")));
    ASSERT_TRUE(forbidden.names.contains(QStringLiteral("qprinter.h")));
    ASSERT_FALSE(forbidden.names.contains(QStringLiteral("qimage")));
    ASSERT_TRUE(forbidden(QStringLiteral("QtWidgets/QLabel")));
    ASSERT_TRUE(forbidden(QStringLiteral("qlabel.h")));

    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"));
    int files = 0;
    for (const char* folder : {"storage", "keymap", "platform", "units", "app", "map", "editor", "votes",
                               "screens", "reports", "assets"}) {
        QDirIterator it(QStringLiteral(VELUMA_SOURCE_DIR "/") + QLatin1String(folder), {"*.h", "*.cpp"},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!isCoreFile(path)) continue;
            ++files;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            int line = 0;
            while (!f.atEnd()) {
                ++line;
                const auto m = include.match(QString::fromUtf8(f.readLine()));
                if (m.hasMatch()) {
                    EXPECT_FALSE(forbidden(m.captured(1)))
                        << path.toStdString() << ":" << line << " includes " << m.captured(1).toStdString();
                }
            }
        }
    }
    EXPECT_GT(files, 20);
}

} // namespace
