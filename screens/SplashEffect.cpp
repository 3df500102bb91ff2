#include "screens/SplashEffect.h"

#include <algorithm>

namespace screens::splash {

namespace {

template <typename Op> void combine(QImage& target, const QImage& source, Op op) {
    target = target.convertToFormat(QImage::Format_RGB32);
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(target.width(), src.width());
    const int h = std::min(target.height(), src.height());
    for (int y = 0; y < h; ++y) {
        auto* t = reinterpret_cast<QRgb*>(target.scanLine(y));
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x)
            t[x] = op(t[x], s[x]) | 0xFF000000u;
    }
}

} // namespace

QPoint centred(QSize screen, QSize window) {
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

QImage makeMask(const QImage& picture) {
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    QImage mask(src.size(), QImage::Format_RGB32);
    if (src.width() < 2 || src.height() < 2) {
        mask.fill(Qt::black);
        return mask;
    }
    const QRgb transparent = src.pixel(1, 1) & RGB_MASK;
    for (int y = 0; y < src.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < src.width(); ++x)
            m[x] = (s[x] & RGB_MASK) == transparent ? 0xFFFFFFFFu : 0xFF000000u;
    }
    return mask;
}

void andInto(QImage& target, const QImage& source) {
    combine(target, source, [](QRgb a, QRgb b) { return a & b; });
}

void orInto(QImage& target, const QImage& source) {
    combine(target, source, [](QRgb a, QRgb b) { return a | b; });
}

QImage transparentWhere(const QImage& composed, const QImage& mask) {
    QImage out = composed.convertToFormat(QImage::Format_ARGB32);
    const QImage m = mask.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(out.width(), m.width());
    const int h = std::min(out.height(), m.height());
    for (int y = 0; y < h; ++y) {
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* s = reinterpret_cast<const QRgb*>(m.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if ((s[x] & RGB_MASK) == 0xFFFFFFu) o[x] = 0;
    }
    return out;
}

} // namespace screens::splash
