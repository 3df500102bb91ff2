#include "screens/SplashEffect.h"

#include <algorithm>

namespace screens::splash {

namespace {

template <typename Op> void combine(QImage& target, const QImage& source, Op op) {
    if (target.format() != QImage::Format_RGB32) target = target.convertToFormat(QImage::Format_RGB32);
    const bool mono = source.format() == QImage::Format_Mono;
    const QImage src = mono || source.format() == QImage::Format_RGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(target.width(), src.width());
    const int h = std::min(target.height(), src.height());
    // A two-colour picture is read bit by bit through its two colours.
    const QRgb colours[2] = {mono ? src.color(0) : 0u, mono && src.colorCount() > 1 ? src.color(1) : 0u};
    for (int y = 0; y < h; ++y) {
        auto* t = reinterpret_cast<QRgb*>(target.scanLine(y));
        if (mono) {
            const uchar* bits = src.constScanLine(y);
            for (int x = 0; x < w; ++x)
                t[x] = op(t[x], colours[(bits[x >> 3] >> (7 - (x & 7))) & 1]) | 0xFF000000u;
        } else {
            const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            for (int x = 0; x < w; ++x)
                t[x] = op(t[x], s[x]) | 0xFF000000u;
        }
    }
}

} // namespace

QPoint centred(QSize screen, QSize window) {
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

QImage makeMask(const QImage& picture) {
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    QImage mask(src.size(), QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.fill(0);
    if (src.width() < 2 || src.height() < 2) return mask;
    const QRgb transparent = src.pixel(1, 1) & RGB_MASK;
    for (int y = 0; y < src.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* bits = mask.scanLine(y);
        for (int x = 0; x < src.width(); ++x)
            if ((s[x] & RGB_MASK) == transparent) bits[x >> 3] |= uchar(0x80 >> (x & 7));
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
