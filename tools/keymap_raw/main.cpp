// keymap_raw: writes a picture raw, so that the program uses its pixels at
// start-up instead of decoding a PNG. Made for the key map first, now for every
// picture of the screens.
//
//   keymap_raw <in.png> <out.rgb32>
//
// Layout, in the byte order of the machine that builds (and so runs) the program:
// the four characters "KM32" (opaque, RGB32) or "KA32" (with transparency, ARGB32),
// then width, height and bytes per line as 32-bit integers, then the pixels, row
// by row, with no padding.
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: keymap_raw <in.png> <out.rgb32>\n");
        return 2;
    }
    const QImage in(QString::fromLocal8Bit(argv[1]));
    const bool alpha = in.hasAlphaChannel();
    const QImage img = in.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (img.isNull()) {
        std::fprintf(stderr, "keymap_raw: cannot read %s\n", argv[1]);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "keymap_raw: cannot write %s\n", argv[2]);
        return 1;
    }
    const int lineBytes = img.width() * 4;
    const std::int32_t header[3] = {img.width(), img.height(), lineBytes};
    out.write(alpha ? "KA32" : "KM32", 4);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; y < img.height(); ++y) out.write(reinterpret_cast<const char*>(img.constScanLine(y)), lineBytes);
    if (!out.commit()) {
        std::fprintf(stderr, "keymap_raw: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
