// The folders form layers that run one way: a folder includes only folders below
// it. From the top: the program's start (app), the map screen, the editor, the
// vote list, the information and splash screens, the reports, the units' fixed
// list, the desktop (platform), the pictures (assets), the key map's geometry
// and drawing (keymap) and the storage layer.
// The test reads every source file, lists the include edges between folders and
// fails on one that does not point down.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

// Top first; the same order as the README's layout section.
const QStringList kLayers = {"app",   "map",      "editor", "votes",  "screens", "reports",
                             "units", "platform", "assets", "keymap", "storage"};

// Folder include edges "from -> to" with one file that makes each.
std::map<std::pair<QString, QString>, QString> edgesIn(const QString& root) {
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([a-z]+)/)"));
    std::map<std::pair<QString, QString>, QString> edges;
    for (const QString& folder : kLayers) {
        QDirIterator it(root + QLatin1Char('/') + folder, {"*.h", "*.cpp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            while (!f.atEnd()) {
                const auto m = include.match(QString::fromUtf8(f.readLine()));
                if (!m.hasMatch() || m.captured(1) == folder || !kLayers.contains(m.captured(1))) continue;
                edges.emplace(std::make_pair(folder, m.captured(1)), path.mid(root.size() + 1));
            }
        }
    }
    return edges;
}

// The edges that do not point down.
QStringList upward(const std::map<std::pair<QString, QString>, QString>& edges) {
    QStringList out;
    for (const auto& [edge, file] : edges)
        if (kLayers.indexOf(edge.second) <= kLayers.indexOf(edge.first))
            out << edge.first + " -> " + edge.second + " (" + file + ")";
    return out;
}

TEST(Layers, EveryIncludeBetweenFoldersPointsDown) {
    const auto edges = edgesIn(QStringLiteral(VELUMA_SOURCE_DIR));
    ASSERT_GT(edges.size(), 10u);
    // The edges, for whoever reads the test's output.
    for (const auto& [edge, file] : edges)
        std::printf("%s -> %s (e.g. %s)\n", qPrintable(edge.first), qPrintable(edge.second),
                    qPrintable(file));
    const QStringList up = upward(edges);
    EXPECT_TRUE(up.isEmpty()) << up.join(QStringLiteral("\n")).toStdString();
}

// The check itself: a tree with a planted upward include is caught.
TEST(Layers, APlantedUpwardIncludeIsFound) {
    QTemporaryDir tree;
    const auto write = [&](const QString& rel, const QByteArray& text) {
        QDir(tree.path()).mkpath(rel.section(QLatin1Char('/'), 0, -2));
        QFile f(tree.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("map/A.cpp", "#include \"storage/Database.h\"\n#include \"platform/Shell.h\"\n");
    write("storage/B.cpp", "#include <QString>\n#include \"storage/Text.h\"\n");
    EXPECT_TRUE(upward(edgesIn(tree.path())).isEmpty());
    write("storage/C.cpp", "  #  include \"map/TfrmMapa.h\"\n");
    write("votes/D.h",
          "#include \"editor/Grid.h\"\n"); // between screens too: the vote list is below the editor
    const QStringList up = upward(edgesIn(tree.path()));
    EXPECT_EQ(up, (QStringList{"storage -> map (storage/C.cpp)", "votes -> editor (votes/D.h)"}));
}

} // namespace
