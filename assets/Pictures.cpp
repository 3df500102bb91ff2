#include "assets/Pictures.h"

#include <QResource>
#include <cstdint>
#include <cstring>

#include "keymap/MapGeometry.h"

namespace assets::pictures {

namespace {

// A picture as the build stores it next to its PNG (tools/keymap_raw): "KM32"
// (RGB32) or "KA32" (ARGB32), then width, height and bytes per line as native
// 32-bit integers, then the pixels row by row; or "KI08" (one byte a pixel), then
// width, height, bytes per line and the number of colours, the colours, and the
// pixels. Built in uncompressed, so copying it is all it costs.
// A null picture when it is missing or does not hold what its header says.
// With `share`, a picture that is only read uses the built-in pixels themselves
// where they lie aligned, and costs no memory of its own. One byte a pixel is
// always shared.
QImage rawPicture(const QString& resource, bool share = false) {
    const QResource res(resource);
    if (!res.isValid()) return {};
    const QByteArray bytes = res.uncompressedData();
    constexpr qsizetype kHeader = 16;
    const bool indexed = bytes.startsWith("KI08");
    if (bytes.size() < kHeader || !(bytes.startsWith("KM32") || bytes.startsWith("KA32") || indexed))
        return {};
    std::int32_t size[3];
    std::memcpy(size, bytes.constData() + 4, sizeof size);
    const std::int32_t width = size[0], height = size[1], lineBytes = size[2];
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return {};
    const bool stored = res.compressionAlgorithm() == QResource::NoCompression;
    if (indexed) {
        std::int32_t colours = 0;
        if (bytes.size() < kHeader + 4) return {};
        std::memcpy(&colours, bytes.constData() + kHeader, sizeof colours);
        const qsizetype pixelsAt = kHeader + 4 + qsizetype(colours) * 4;
        if (!stored || colours < 1 || colours > 256 || lineBytes != (width + 3) / 4 * 4 ||
            bytes.size() != pixelsAt + qsizetype(lineBytes) * height)
            return {};
        QList<QRgb> table(colours);
        std::memcpy(table.data(), bytes.constData() + kHeader + 4, std::size_t(colours) * sizeof(QRgb));
        QImage img(reinterpret_cast<const uchar*>(bytes.constData() + pixelsAt), width, height, lineBytes,
                   QImage::Format_Indexed8);
        img.setColorTable(table);
        return img;
    }
    const QImage::Format format = bytes.startsWith("KA32") ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (lineBytes != width * 4 || bytes.size() != kHeader + qsizetype(lineBytes) * height) return {};
    const char* src = bytes.constData() + kHeader;
    if (share && stored && reinterpret_cast<std::uintptr_t>(src) % alignof(QRgb) == 0)
        return QImage(reinterpret_cast<const uchar*>(src), width, height, lineBytes, format);
    QImage img(width, height, format);
    if (img.isNull()) return {};
    for (int y = 0; y < height; ++y, src += lineBytes)
        std::memcpy(img.scanLine(y), src, std::size_t(lineBytes));
    return img;
}

} // namespace

QImage keyMap() {
    // The built-in pixels themselves, one byte a pixel: whoever paints on the
    // picture gets a copy first.
    QImage img = rawPicture(QStringLiteral(":/keymap.raw"), true);
    if (!img.isNull()) return img;
    img = QImage(QStringLiteral(":/keymap.png"));
    if (img.isNull()) {
        img = QImage(keymap::kKeyMapSize, QImage::Format_RGB32);
        img.fill(Qt::black);
    }
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage load(const char* name, QSize size) {
    // The raw copy, used in place: the screens only ever read their pictures (a
    // change would copy it first).
    const QString file = QString::fromLatin1(name);
    if (file.endsWith(QLatin1String(".png"))) {
        const QImage raw = rawPicture(QStringLiteral(":/") + file.chopped(4) + QStringLiteral(".raw"), true);
        if (!raw.isNull()) return raw;
    }
    QImage img(QStringLiteral(":/") + file);
    if (img.isNull()) {
        img = QImage(size, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
    }
    return img;
}

QImage title() {
    return load("titulo.png", QSize(215, 32));
}

QImage splash() {
    QImage img = rawPicture(QStringLiteral(":/abertura.raw"), true);
    if (img.isNull()) img = load("abertura.png", QSize(621, 600)).convertToFormat(QImage::Format_RGB32);
    return img;
}

} // namespace assets::pictures
