/*
 * Builds the vote-list screen's pictures: a navy background, the blue edit panel, the yellow row
 * arrow, and seven command buttons. Each button's glyph is a small function that strokes lines in
 * the colour it is given, handed to `pushButton` or, for a disabled copy, to `toggleStrip`.
 * `votePictures` gathers everything as (file name, picture) pairs in a fixed order. `main` appends
 * these after the other screens' pictures, saves each one and places it on the contact sheet in
 * that order.
 */
#include "Votes.h"

#include "Buttons.h"
#include "Drawing.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace tools::pictures {

namespace {

constexpr double kStroke = 1.8;

// Takes the colour by value, so the caller's colour is left as it was. For example, faded(c, 150)
// draws at 150/255 opacity, about 59%.
QColor faded(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// The screen's navy ground with a soft light from the top and thin ballot lines.
QImage background() {
    // The image is never filled; the opaque gradient painted first covers every pixel before the
    // translucent layers blend onto it.
    QImage img(650, 529, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 529);
    g.setColorAt(0, QColor(16, 20, 120));
    g.setColorAt(1, QColor(0, 0, 70));
    p.fillRect(img.rect(), g);
    // The glow's centre is 60 pixels above the picture. At the top edge below it, t = 60/420 ≈
    // 0.14, so alpha starts near 29, and it fades to nothing 360 pixels down.
    QRadialGradient glow(QPointF(330, -60), 420);
    glow.setColorAt(0, QColor(255, 255, 255, 34));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), glow);
    // A strip under the title and a faint rule under the list's name.
    p.fillRect(QRect(0, 0, 650, 24), QColor(0, 0, 0, 60));
    p.fillRect(QRect(0, 24, 650, 1), QColor(255, 255, 255, 40));
    p.fillRect(QRect(72, 492, 545, 1), QColor(255, 255, 255, 30));
    // The command panel's shadow.
    p.fillRect(QRect(6, 52, 40, 215), QColor(0, 0, 0, 50));
    return img;
}

// The edit panel's ground around its colour (0, 111, 221).
QImage editPanel() {
    // As in `background`, the first opaque gradient overwrites every pixel of the image.
    QImage img(612, 180, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 180);
    g.setColorAt(0, QColor(20, 128, 232));
    g.setColorAt(1, QColor(0, 84, 180));
    p.fillRect(img.rect(), g);
    // A light line over a dark one gives a one-pixel groove across the panel.
    p.fillRect(QRect(8, 48, 590, 1), QColor(255, 255, 255, 36));
    p.fillRect(QRect(8, 49, 590, 1), QColor(0, 0, 0, 40));
    return img;
}

// A yellow arrow pointing at the current row, on the screen's navy.
QImage rowArrow() {
    QImage img(25, 21, QImage::Format_RGB32);
    // The navy is filled first, so the arrow's antialiased edges blend into the screen's own
    // colour.
    img.fill(QColor(0, 0, 128));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A closed outline of seven points: a shaft from x 3 to 13, then a head reaching its tip at
    // (22, 10.5).
    const QPainterPath arrow =
        polyline({{3, 7}, {13, 7}, {13, 2.5}, {22, 10.5}, {13, 18.5}, {13, 14}, {3, 14}}, true);
    strokeFilled(p, arrow, QColor(120, 90, 0), 1.2, QColor(255, 220, 40));
    return img;
}

// Like every glyph here, this ignores the pressed flag, so both states draw the same lines.
void newList(QPainter& p, const QColor& c, bool) {
    stroke(p, polyline({{18, 7}, {9, 7}, {9, 24}, {21, 24}, {21, 14}}), c, kStroke);
    stroke(p, segments({{{21, 5}, {21, 11}}, {{18, 8}, {24, 8}}}), c, kStroke);
    stroke(p, segments({{{12, 15}, {18, 15}}, {{12, 19}, {18, 19}}}), faded(c, 150), 1.3);
}

void openList(QPainter& p, const QColor& c, bool) {
    const QPainterPath back = polyline({{6, 22}, {6, 9}, {12, 9}, {14, 11}, {22, 11}, {22, 14}}, false);
    stroke(p, back, c, kStroke);
    strokeFilled(p, polyline({{6, 22}, {10, 14}, {25, 14}, {21, 22}}, true), c, kStroke, faded(c, 50));
}

void saveList(QPainter& p, const QColor& c, bool) {
    strokeFilled(p, polyline({{7, 7}, {20, 7}, {23, 10}, {23, 23}, {7, 23}}, true), c, kStroke, faded(c, 30));
    stroke(p, polyline({{11, 7}, {11, 12}, {19, 12}, {19, 7}}), c, 1.5);
    stroke(p, polyline({{10, 23}, {10, 17}, {20, 17}, {20, 23}}), c, 1.5);
}

void printList(QPainter& p, const QColor& c, bool) {
    stroke(p, polyline({{10, 11}, {10, 6}, {20, 6}, {20, 11}}), c, 1.5);
    strokeFilled(p, polyline({{6, 11}, {24, 11}, {24, 20}, {6, 20}}, true), c, kStroke, faded(c, 40));
    strokeFilled(p, polyline({{10, 17}, {20, 17}, {20, 25}, {10, 25}}, true), c, 1.5, QColor(0, 0, 0, 0));
    stroke(p, segments({{{12, 20}, {18, 20}}, {{12, 22.5}, {18, 22.5}}}), faded(c, 170), 1.1);
    // A segment only 0.2 pixel long, stroked 2 pixels wide, shows as a dot on the printer's body.
    stroke(p, segments({{{21, 14}, {21.2, 14}}}), c, 2.0);
}

void newLine(QPainter& p, const QColor& c, bool) {
    stroke(p, segments({{{6, 9}, {16, 9}}, {{6, 14}, {16, 14}}, {{6, 19}, {12, 19}}}), faded(c, 160), 1.4);
    stroke(p, segments({{{20, 15}, {20, 25}}, {{15, 20}, {25, 20}}}), c, 2.2);
}

void closeScreen(QPainter& p, const QColor& c, bool) {
    stroke(p, polyline({{17, 8}, {22, 8}, {22, 22}, {17, 22}}), c, kStroke);
    stroke(p, segments({{{7, 15}, {18, 15}}}), c, kStroke);
    stroke(p, polyline({{11, 11}, {7, 15}, {11, 19}}), c, kStroke);
}

void update(QPainter& p, const QColor& c, bool) {
    stroke(p, polyline({{8, 15.5}, {13, 21}, {23, 9}}), c, 2.6);
}

// A command button: its released picture and, when asked, its disabled one, at `side` pixels.
void addButton(std::vector<std::pair<QString, QImage>>& out, const QString& name, const Glyph& glyph,
               int side, bool withDisabled) {
    // At `kButton` the picture is kept as it is; any other side is smooth-scaled to side x side
    // without keeping the aspect ratio.
    auto sized = [side](const QImage& img) {
        return side == kButton ? img
                               : img.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    // "urna_linha" yields urna_linha.png, plus urna_linha_off.png when `withDisabled` is set, both
    // scaled to 24 pixels.
    out.emplace_back(name + QStringLiteral(".png"), sized(pushButton(glyph)));
    if (withDisabled)
        // The disabled look of a toggle's strip is the second picture, at x = 32.
        out.emplace_back(name + QStringLiteral("_off.png"),
                         sized(toggleStrip(glyph).copy(32, 0, kButton, kButton)));
}

} // namespace

std::vector<std::pair<QString, QImage>> votePictures() {
    // The backgrounds come first and the buttons follow in call order; that order is the order of
    // the contact sheet.
    std::vector<std::pair<QString, QImage>> out = {
        {QStringLiteral("urna_fundo.png"), background()},
        {QStringLiteral("urna_edicao.png"), editPanel()},
        {QStringLiteral("urna_seta.png"), rowArrow()},
    };
    addButton(out, QStringLiteral("urna_nova"), newList, kButton, false);
    addButton(out, QStringLiteral("urna_abrir"), openList, kButton, false);
    // Only save, print and new line ask for a disabled picture.
    addButton(out, QStringLiteral("urna_salvar"), saveList, kButton, true);
    addButton(out, QStringLiteral("urna_imprimir"), printList, kButton, true);
    addButton(out, QStringLiteral("urna_linha"), newLine, 24, true);
    addButton(out, QStringLiteral("urna_voltar"), closeScreen, kButton, false);
    addButton(out, QStringLiteral("urna_atualizar"), update, 24, false);
    return out;
}

} // namespace tools::pictures
