// Large pictures: memory at a large-page boundary, present at once, given back
// with the last copy; small ones stay ordinary.
#include <QImage>
#include <cerrno>
#include <cstdint>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "platform/LargeImage.h"

namespace {

const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;

// Pages of [data, data + bytes) in memory; -1 when part of the range is not
// mapped at all.
long pagesPresent(const void* data, std::size_t bytes) {
    const auto first = reinterpret_cast<std::uintptr_t>(data) / kPage * kPage;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes + kPage - 1) / kPage * kPage;
    std::vector<unsigned char> in((end - first) / kPage);
    if (mincore(reinterpret_cast<void*>(first), end - first, in.data()) != 0) return errno == ENOMEM ? -1 : -2;
    long n = 0;
    for (const unsigned char c : in) n += c & 1;
    return n;
}

bool systemPopulates() {
    void* p = mmap(nullptr, kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool ok = p != MAP_FAILED && madvise(p, kPage, MADV_POPULATE_WRITE) == 0;
    if (p != MAP_FAILED) munmap(p, kPage);
    return ok;
}

} // namespace

TEST(LargeImage, LiesAtALargePageBoundaryPresentAtOnceAndGoesBackWithTheLastCopy) {
    // The map's size: 633 x 600 at four bytes a pixel, about 1.45 MiB.
    const void* bits = nullptr;
    std::size_t bytes = 0;
    {
        QImage img = platform::memory::largeImage(QSize(633, 600), QImage::Format_RGB32);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(633, 600));
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        EXPECT_EQ(img.bytesPerLine(), 633 * 4);
        bits = img.constBits();
        bytes = std::size_t(img.sizeInBytes());
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bits) % kLargePage, 0u);
        if (systemPopulates()) {
            EXPECT_EQ(pagesPresent(bits, bytes), long((bytes + kPage - 1) / kPage));
        }

        // Written in place, read back; a copy shares it until one of them changes.
        img.fill(qRgb(10, 20, 30));
        img.setPixel(632, 599, qRgb(1, 2, 3));
        QImage copy = img;
        img = QImage();
        EXPECT_EQ(copy.constBits(), bits);
        EXPECT_EQ(copy.pixel(0, 0), qRgb(10, 20, 30));
        EXPECT_EQ(copy.pixel(632, 599), qRgb(1, 2, 3));
        EXPECT_GE(pagesPresent(bits, bytes), 0);
    }
    // The last copy is gone: so is the memory.
    EXPECT_EQ(pagesPresent(bits, bytes), -1);
}

TEST(LargeImage, FormatsLinesAndSmallOrEmptySizes) {
    // Lines are padded to four bytes as in any picture of the format.
    const struct {
        QSize size;
        QImage::Format format;
        qsizetype lineBytes;
    } cases[] = {
        {{1283, 900}, QImage::Format_Indexed8, 1284},
        {{1283, 900}, QImage::Format_Mono, 164},
        {{1024, 1024}, QImage::Format_ARGB32, 4096},
        {{100, 100}, QImage::Format_RGB32, 400}, // small: an ordinary picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.width());
        QImage img = platform::memory::largeImage(c.size, c.format);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), c.size);
        EXPECT_EQ(img.format(), c.format);
        EXPECT_EQ(img.bytesPerLine(), c.lineBytes);
        if (c.format == QImage::Format_Indexed8) {
            img.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
            img.fill(1);
            EXPECT_EQ(img.pixel(1282, 899), qRgb(255, 0, 0));
        }
    }
    EXPECT_TRUE(platform::memory::largeImage(QSize(0, 600), QImage::Format_RGB32).isNull());
    EXPECT_TRUE(platform::memory::largeImage(QSize(633, 600), QImage::Format_Invalid).isNull());
}
