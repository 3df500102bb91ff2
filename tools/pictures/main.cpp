// pictures_gen <assets folder> [contact sheet.png]
//
// Draws the pictures of the screens (legend and data backgrounds, bar tracks,
// markers, handles, size arrows, the title strip, the menu buttons, the buttons of
// the other screens and the splash picture made from the key map) into the assets
// folder, and the program's icon at the desktop's sizes into its icons/ subfolder.
// With a second argument it also writes a contact sheet of all of them at four
// times their size, on a grey ground, for looking them over.
#include "Buttons.h"
#include "Editor.h"
#include "Glyphs.h"
#include "Icon.h"
#include "Panels.h"
#include "Screens.h"
#include "Votes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

using namespace tools::pictures;

namespace {

constexpr int kDotsPerMeter = 3937; // 100 dpi

std::vector<std::pair<QString, QImage>> allPictures(const QImage& keymap) {
    return {
        {"regioes.png", regionsLegend()},
        {"dados.png", dataPanel()},
        {"track_pop.png", barTrack(QColor(180, 101, 101))},
        {"track_area.png", barTrack(QColor(255, 179, 101))},
        {"track_pib.png", barTrack(QColor(179, 101, 255))},
        {"menu.png", menuMarker()},
        {"capi.png", capitalMarker()},
        {"mover.png", moveHandle()},
        {"seta_cima.png", sizeArrow(true)},
        {"seta_baixo.png", sizeArrow(false)},
        {"titulo.png", titleStrip()},
        {"somar.png", toggleStrip(glyphs::sum)},
        {"clicavel.png", toggleStrip(glyphs::pointer)},
        {"lock.png", toggleStrip(glyphs::padlock)},
        {"menufixo.png", toggleStrip(glyphs::pushpin)},
        {"posicoes.png", pushButton(glyphs::home)},
        {"urna.png", pushButton(glyphs::ballotBox)},
        {"edicao.png", pushButton(glyphs::pencil)},
        {"baixar.png", pushButton(glyphs::globe)},
        {"info.png", pushButton(glyphs::info)},
        {"sair.png", pushButton(glyphs::power)},
        {"aprender.png", pushButton(glyphs::question)},
        {"voltar2.png", pushButton(glyphs::cross)},
        {"abertura.png", splashPicture(keymap)},
        {"imprimir.png", editorPrint()},
        {"salvar.png", editorSave()},
        {"voltar.png", editorClose()},
        {"tse.png", editorHolders()},
    };
}

QImage contactSheet(const std::vector<std::pair<QString, QImage>>& pictures) {
    constexpr int scale = 4, gap = 16, width = 1400;
    int x = gap, y = gap, rowHeight = 0;
    std::vector<QPoint> places;
    for (const auto& [name, img] : pictures) {
        const QSize s = img.size() * scale;
        if (x + s.width() + gap > width) x = gap, y += rowHeight + gap, rowHeight = 0;
        places.emplace_back(x, y);
        x += s.width() + gap;
        rowHeight = std::max(rowHeight, s.height());
    }
    QImage sheet(width, y + rowHeight + gap, QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 96));
    QPainter p(&sheet);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QImage& img = pictures[i].second;
        p.drawImage(QRect(places[i], img.size() * scale), img);
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pictures_gen <assets folder> [contact sheet.png]\n");
        return 2;
    }
    // The title's text needs the font database, hence an application; drawing
    // offscreen needs no display and draws alike on every machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The splash is drawn from the committed key map, built into the generator.
    const QImage keymap(QStringLiteral(":/keymap.png"));
    if (keymap.isNull()) {
        std::fprintf(stderr, "the key map is missing\n");
        return 1;
    }
    auto pictures = allPictures(keymap);
    for (auto& picture : votePictures())
        pictures.push_back(std::move(picture));
    for (const auto& [name, img] : pictures) {
        // Only the move handle keeps an alpha channel; the rest are opaque.
        QImage toSave =
            img.hasAlphaChannel() && name != "mover.png" ? img.convertToFormat(QImage::Format_RGB32) : img;
        // Every picture says 100 dpi, whatever screen the application reports,
        // so that a run over unchanged drawings rewrites the same files.
        toSave.setDotsPerMeterX(kDotsPerMeter);
        toSave.setDotsPerMeterY(kDotsPerMeter);
        if (!toSave.save(out.filePath(name), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
            return 1;
        }
    }
    // The program's icon at the theme's sizes, for installing (not built in).
    QDir(out).mkpath(QStringLiteral("icons"));
    for (const int size : kIconSizes) {
        const QString path = out.filePath(QStringLiteral("icons/veluma_%1.png").arg(size));
        QImage icon = appIcon(size);
        icon.setDotsPerMeterX(kDotsPerMeter);
        icon.setDotsPerMeterY(kDotsPerMeter);
        if (!icon.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (argc > 2 && !contactSheet(pictures).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
