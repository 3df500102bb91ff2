#include "screens/SplashEffect.h"

#include <algorithm>
#include <array>

namespace screens::splash {

namespace {

// The colours of a picture of one or eight bits a pixel, 256 entries whatever its
// table holds (black beyond it).
std::array<QRgb, 256> coloursOf(const QImage& img) {
    std::array<QRgb, 256> colours{};
    const QList<QRgb> table = img.colorTable();
    std::copy_n(table.begin(), std::min<qsizetype>(table.size(), 256), colours.begin());
    return colours;
}

bool indexed(const QImage& img) {
    return img.format() == QImage::Format_Mono || img.format() == QImage::Format_Indexed8;
}

// Colour index of pixel x in a line of a one- or eight-bit picture.
int indexAt(const uchar* line, int x, bool mono) {
    return mono ? (line[x >> 3] >> (7 - (x & 7))) & 1 : line[x];
}

template <typename Op> void combine(QImage& target, const QImage& source, Op op) {
    if (target.format() != QImage::Format_RGB32) target = target.convertToFormat(QImage::Format_RGB32);
    // A picture of few colours is read through its colour table, as it lies.
    const bool byIndex = indexed(source);
    const bool mono = source.format() == QImage::Format_Mono;
    const QImage src = byIndex || source.format() == QImage::Format_RGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(target.width(), src.width());
    const int h = std::min(target.height(), src.height());
    const std::array<QRgb, 256> colours = byIndex ? coloursOf(src) : std::array<QRgb, 256>{};
    for (int y = 0; y < h; ++y) {
        auto* t = reinterpret_cast<QRgb*>(target.scanLine(y));
        if (byIndex) {
            const uchar* line = src.constScanLine(y);
            for (int x = 0; x < w; ++x)
                t[x] = op(t[x], colours[std::size_t(indexAt(line, x, mono))]) | 0xFF000000u;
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
    const bool byIndex = indexed(picture);
    const bool mono = picture.format() == QImage::Format_Mono;
    const QImage src = byIndex ? picture : picture.convertToFormat(QImage::Format_RGB32);
    QImage mask(src.size(), QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.fill(0);
    if (src.width() < 2 || src.height() < 2) return mask;
    const QRgb transparent = src.pixel(1, 1) & RGB_MASK;
    // Which colours of the table are the transparent one.
    std::array<bool, 256> clear{};
    if (byIndex) {
        const std::array<QRgb, 256> colours = coloursOf(src);
        for (std::size_t i = 0; i < colours.size(); ++i) clear[i] = (colours[i] & RGB_MASK) == transparent;
    }
    const int w = src.width(), h = src.height();
    for (int y = 0; y < h; ++y) {
        uchar* bits = mask.scanLine(y);
        if (byIndex) {
            const uchar* line = src.constScanLine(y);
            for (int x = 0; x < w; ++x)
                if (clear[std::size_t(indexAt(line, x, mono))]) bits[x >> 3] |= uchar(0x80 >> (x & 7));
        } else {
            const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if ((s[x] & RGB_MASK) == transparent) bits[x >> 3] |= uchar(0x80 >> (x & 7));
        }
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
