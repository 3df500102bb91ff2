// keymap_raw: writes a picture raw, so that the program uses its pixels at
// start-up instead of decoding a PNG. Made for the key map first, now for every
// picture of the screens.
//
//   keymap_raw [--indexed] <in.png> <out.raw>
//
// Layout, in the byte order of the machine that builds (and so runs) the program:
// the four characters "KM32" (opaque, RGB32) or "KA32" (with transparency, ARGB32),
// then width, height and bytes per line as 32-bit integers, then the pixels, row
// by row, with no padding.
// With --indexed, for a large opaque picture of few colours (the key map, the
// splash): "KI08", width, height, bytes per line (the width rounded up to 4),
// the number of colours (1 to 256), the colours as RGB32 values, then one byte a
// pixel, row by row. A picture with transparency or more colours is refused.
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

bool writeAll(QSaveFile& out, const char* data, qint64 size) {
    return out.write(data, size) == size;
}

// The picture as one byte a pixel and its colours; false when it has transparency
// or more than 256 colours.
bool writeIndexed(const QImage& in, QSaveFile& out) {
    if (in.hasAlphaChannel()) return false;
    const QImage img = in.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> colours;
    std::map<QRgb, int> index;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (index.emplace(line[x], int(colours.size())).second) {
                if (colours.size() == 256) return false;
                colours.push_back(line[x]);
            }
    }
    const std::int32_t lineBytes = (img.width() + 3) / 4 * 4;
    const std::int32_t header[4] = {img.width(), img.height(), lineBytes, std::int32_t(colours.size())};
    bool ok =
        writeAll(out, "KI08", 4) && writeAll(out, reinterpret_cast<const char*>(header), sizeof header) &&
        writeAll(out, reinterpret_cast<const char*>(colours.data()), qint64(colours.size() * sizeof(QRgb)));
    std::vector<char> row(static_cast<std::size_t>(lineBytes), 0);
    for (int y = 0; ok && y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[std::size_t(x)] = char(index[line[x]]);
        ok = writeAll(out, row.data(), lineBytes);
    }
    return ok;
}

bool writeFull(const QImage& in, QSaveFile& out) {
    const bool alpha = in.hasAlphaChannel();
    const QImage img = in.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int lineBytes = img.width() * 4;
    const std::int32_t header[3] = {img.width(), img.height(), lineBytes};
    bool ok = writeAll(out, alpha ? "KA32" : "KM32", 4) &&
              writeAll(out, reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; ok && y < img.height(); ++y)
        ok = writeAll(out, reinterpret_cast<const char*>(img.constScanLine(y)), lineBytes);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    const bool indexed = argc == 4 && std::strcmp(argv[1], "--indexed") == 0;
    if (argc != 3 && !indexed) {
        std::fprintf(stderr, "usage: keymap_raw [--indexed] <in.png> <out.raw>\n");
        return 2;
    }
    const char* inPath = argv[argc - 2];
    const char* outPath = argv[argc - 1];
    const QImage in(QString::fromLocal8Bit(inPath));
    if (in.isNull()) {
        std::fprintf(stderr, "keymap_raw: cannot read %s\n", inPath);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(outPath));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "keymap_raw: cannot write %s\n", outPath);
        return 1;
    }
    if (indexed ? !writeIndexed(in, out) : !writeFull(in, out)) {
        out.cancelWriting();
        std::fprintf(stderr,
                     indexed
                         ? "keymap_raw: %s is not opaque with 256 colours or fewer, or cannot be written\n"
                         : "keymap_raw: cannot write %s\n",
                     indexed ? inPath : outPath);
        return 1;
    }
    if (!out.commit()) {
        std::fprintf(stderr, "keymap_raw: cannot write %s\n", outPath);
        return 1;
    }
    return 0;
}
