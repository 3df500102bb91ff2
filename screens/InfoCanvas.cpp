/*
 * Builds the information screen's picture: fonts sized from points, a vertical blue gradient,
 * texts drawn over it, block copies from that canvas into the viewport, and the scroll step and
 * key mapping. drawTexts paints onto a gradient made beforehand, and copyBlock reads the canvas
 * from the offset that step moves by kStep between 0 and kEnd.
 */
#include "screens/InfoCanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/Site.h"

namespace screens::info {

namespace {

// The families list gives the fallback order, and a pixel size keeps the glyphs the same height
// whatever the screen's resolution.
QFont face(QStringList families, int points, bool bold) {
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixelsOfPoints(points));
    f.setBold(bold);
    return f;
}

// Arial, or the free face with its metrics.
const QStringList kArial{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
// Futura Medium, or a free geometric face of the same build.
const QStringList kFutura{QStringLiteral("Futura Md BT"), QStringLiteral("League Spartan")};

// Text whose cell's top-left corner is at (x, y), as the classic text output places it.
void textAt(QPainter& p, int x, int y, const QString& text, QColor colour) {
    p.setPen(colour);
    // drawText takes y as the baseline, so the font's ascent is added to turn the cell's top into
    // it.
    p.drawText(x, y + QFontMetrics(p.font()).ascent(), text);
}

} // namespace

std::array<Line, 9> bodyLines() {
    return {{
        {102, QStringLiteral("Pode também ser distribuido em CD-ROM,DVD, Pendrive etc.")},
        {132, QStringLiteral("O \"Ajuda\" do programa agora fica no site, veja informações")},
        {153, QStringLiteral("atualizadas sobre como utilizar este programa e sobre")},
        {174, QStringLiteral("os dados.")},
        {204, QStringLiteral("Os dados do programa são editáveis.")},
        {225, QStringLiteral("Fonte dos dados: site IBGE e outros (Veja explicações no site).")},
        {246, QStringLiteral("Autor do programa: ") + QString::fromUtf8(kAuthor)},
        {267, QStringLiteral("Contato: através do site.")},
        {288, QStringLiteral("Site: ") + QString::fromLatin1(platform::site::kAddress)},
    }};
}

int pixelsOfPoints(int points) {
    // Adding 36, half of 72, rounds half up: 25 points give 2436 / 72 = 33, 9 give 900 / 72 = 12,
    // and 13 give 1284 / 72 = 17.
    return (points * 96 + 36) / 72;
}

QFont titleFont() {
    return face(kArial, 25, false);
}
QFont versionFont() {
    return face(kArial, 9, true);
}
QFont bodyFont() {
    return face(kFutura, 13, true);
}

QImage gradient(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    // last is at least 1, so a height of 0 or 1 divides by nothing smaller. For 312 rows, last is
    // 311: row 0 gives 255, row 155 gives 128, and row 311 gives 0.
    const int last = std::max(1, size.height() - 1);
    for (int y = 0; y < size.height(); ++y) {
        const int blue = (255 * (last - y) * 2 + last) / (2 * last); // rounded to the nearest
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(row, row + size.width(), qRgb(0, 0, blue));
    }
    return img;
}

void drawTexts(QImage& canvas) {
    QPainter p(&canvas);
    p.setBrush(Qt::black);
    p.setBackgroundMode(Qt::TransparentMode);
    // The title in lime over its black shadow, one pixel left and two below.
    p.setFont(titleFont());
    // The shadow is drawn first so the lime title lies on top of it.
    textAt(p, 30, 3, QString::fromUtf8(kTitle), Qt::black);
    textAt(p, 31, 1, QString::fromUtf8(kTitle), QColor(0, 255, 0));
    p.setFont(versionFont());
    textAt(p, 31, 35, QString::fromUtf8(kVersion), Qt::white);
    p.setFont(bodyFont());
    for (const Line& l : bodyLines())
        textAt(p, kBodyX, l.y, l.text, Qt::white);
}

void copyBlock(const QImage& canvas, int offset, QSize block, QImage& viewport, QPoint dest) {
    // The target is cut to the viewport, and QRect's bottom is inclusive, hence the <= below.
    const QRect target = QRect(dest, block).intersected(viewport.rect());
    for (int vy = target.top(); vy <= target.bottom(); ++vy) {
        auto* out = reinterpret_cast<QRgb*>(viewport.scanLine(vy)) + target.left();
        // A viewport row maps to canvas row offset plus its distance from dest. With dest (5, 0)
        // and offset 300, viewport row 10, column 5 reads canvas row 310, column 0.
        const int cy = offset + (vy - dest.y());
        const int cx = target.left() - dest.x();
        for (int i = 0; i < target.width(); ++i) {
            // Rows past the canvas come out black. At offset 0 the 337-row viewport gets black
            // from row 312 on.
            const bool inside = cy >= 0 && cy < canvas.height() && cx + i < canvas.width();
            out[i] = inside ? canvas.pixel(cx + i, cy) : qRgb(0, 0, 0);
        }
    }
}

// The bound is tested before moving, so from 1197 towards the end one step reaches 1200 and
// returns true, and the next returns false.
bool step(int& offset, Direction d) {
    if (d == Direction::ToStart) {
        if (offset <= 0) return false;
        offset -= kStep;
    } else {
        if (offset >= kEnd) return false;
        offset += kStep;
    }
    return true;
}

// Digits 8 and 2 act only with the keypad modifier; the same keys on the main row give None.
KeyAction keyAction(int qtKey, bool keypad) {
    switch (qtKey) {
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        return KeyAction::ScrollToEnd;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        return KeyAction::ScrollToStart;
    case Qt::Key_8:
        return keypad ? KeyAction::ScrollToEnd : KeyAction::None;
    case Qt::Key_2:
        return keypad ? KeyAction::ScrollToStart : KeyAction::None;
    case Qt::Key_Escape:
        return KeyAction::Close;
    default:
        return KeyAction::None;
    }
}

} // namespace screens::info
