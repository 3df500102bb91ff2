// Large pictures: memory at a large-page boundary, present at once, given back
// with the last copy; small ones stay ordinary.
#include <QImage>
#include <cstdint>
#include <gtest/gtest.h>

#include "platform/LargeImage.h"
#include "tests/support/Pages.h"

namespace {
constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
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
        if (testsupport::pages::systemPopulates()) {
            const auto held = testsupport::pages::of(bits, bytes);
            EXPECT_EQ(held.present, held.pages);
        }

        // Written in place, read back; a copy shares it until one of them changes.
        img.fill(qRgb(10, 20, 30));
        img.setPixel(632, 599, qRgb(1, 2, 3));
        QImage copy = img;
        img = QImage();
        EXPECT_EQ(copy.constBits(), bits);
        EXPECT_EQ(copy.pixel(0, 0), qRgb(10, 20, 30));
        EXPECT_EQ(copy.pixel(632, 599), qRgb(1, 2, 3));
        EXPECT_TRUE(testsupport::pages::of(bits, bytes).mapped);
    }
    // The last copy is gone: so is the memory.
    EXPECT_FALSE(testsupport::pages::of(bits, bytes).mapped);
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
