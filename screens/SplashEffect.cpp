#include "screens/SplashEffect.h"

#include <QPainter>
#include <algorithm>

namespace screens::splash {

namespace {

// `source` combined into `target` (RGB32) from their top-left corners with a
// raster operation of the painter; the result stays opaque.
void combine(QImage& target, const QImage& source, QPainter::CompositionMode op) {
    if (target.format() != QImage::Format_RGB32) target = target.convertToFormat(QImage::Format_RGB32);
    QPainter p(&target);
    p.setCompositionMode(op);
    p.drawImage(0, 0, source);
}

} // namespace

QPoint centred(QSize screen, QSize window) {
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

QImage makeMask(const QImage& picture) {
    if (picture.width() < 2 || picture.height() < 2) {
        QImage none(picture.size(), QImage::Format_Mono);
        none.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        none.fill(0);
        return none;
    }
    // A bit set where the colour is; set bits show white, cleared ones black.
    QImage mask = picture.createMaskFromColor(picture.pixel(1, 1), Qt::MaskInColor);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    return mask.convertToFormat(QImage::Format_Mono);
}

void andInto(QImage& target, const QImage& source) {
    combine(target, source, QPainter::RasterOp_SourceAndDestination);
}

void orInto(QImage& target, const QImage& source) {
    combine(target, source, QPainter::RasterOp_SourceOrDestination);
}

QImage transparentWhere(const QImage& composed, const QImage& mask) {
    QImage out = composed.convertToFormat(QImage::Format_ARGB32);
    const int w = std::min(out.width(), mask.width());
    const int h = std::min(out.height(), mask.height());
    for (int y = 0; y < h; ++y) {
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            if ((mask.pixel(x, y) & RGB_MASK) == 0xFFFFFFu) o[x] = 0;
    }
    return out;
}

} // namespace screens::splash
