/*
 * Supplies the map screen's images. keyMap and load read images from the resources and fall back
 * to a plain image when loading fails. title draws its image in code.
 */
#include "map/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace pictures {

QImage keyMap() {
    QImage img(QStringLiteral(":/keymap.png"));
    if (img.isNull()) {
        img = QImage(633, 600, QImage::Format_RGB32);
        img.fill(Qt::black);
    }
    // The conversion applies to the resource image and to the fallback alike, so callers always
    // get RGB32.
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage load(const char* name, QSize size) {
    QImage img(QStringLiteral(":/") + QString::fromLatin1(name));
    if (img.isNull()) {
        img = QImage(size, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
    }
    // Unlike keyMap, no format conversion is made; `size` is used only for the fallback.
    return img;
}

QImage title() {
    QImage img(215, 32, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A vertical gradient over the image's 32 pixels, from light to darker blue, used as the pen's
    // brush for the text.
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(210, 236, 255));
    g.setColorAt(1, QColor(90, 150, 210));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(22);
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(f);
    p.setPen(QPen(QBrush(g), 1));
    p.drawText(QRect(0, 0, 215, 32), Qt::AlignCenter, QStringLiteral("VELUMA"));
    p.setPen(QColor(60, 90, 120));
    // A rule under the text, inset 20 pixels from each side of the 215-pixel image.
    p.drawLine(20, 30, 195, 30);
    return img;
}

} // namespace pictures
