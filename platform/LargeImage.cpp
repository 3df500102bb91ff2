#include "platform/LargeImage.h"

#include <cstdint>

#include "platform/Memory.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace platform::memory {

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)

constexpr qsizetype kLarge = qsizetype(1) << 20; // below this an ordinary picture does

// The large page of x86-64, and of ARM64 with 4 KiB pages.
constexpr std::size_t kLargePage = std::size_t(2) << 20;

struct Block {
    void* data;
    std::size_t bytes;
};

void release(void* info) {
    auto* block = static_cast<Block*>(info);
    munmap(block->data, block->bytes);
    delete block;
}

// `bytes` rounded up to whole large pages, starting at a large-page boundary;
// null when the system refuses.
void* mapAligned(std::size_t bytes) {
    // Taken one large page longer, then cut down to the aligned part.
    void* raw = mmap(nullptr, bytes + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kLargePage - 1) & ~std::uintptr_t(kLargePage - 1);
    const std::size_t head = aligned - start; // the extra page is split between head and tail
    if (head > 0) munmap(raw, head);
    if (head < kLargePage) munmap(reinterpret_cast<void*>(aligned + bytes), kLargePage - head);
    return reinterpret_cast<void*>(aligned);
}

#endif

} // namespace

QImage largeImage(QSize size, QImage::Format format) {
    if (size.isEmpty() || format <= QImage::Format_Invalid || format >= QImage::NImageFormats) return {};
    const qsizetype lineBytes = (qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    const qsizetype bytes = lineBytes * size.height();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kLarge) {
        const std::size_t mapped = (std::size_t(bytes) + kLargePage - 1) / kLargePage * kLargePage;
        if (void* data = mapAligned(mapped)) {
            // Refused on a system without large pages; the memory serves all the same.
            (void)madvise(data, mapped, MADV_HUGEPAGE);
            populate(data, std::size_t(bytes));
            auto* block = new Block{data, mapped};
            QImage img(static_cast<uchar*>(data), size.width(), size.height(), lineBytes, format, release, block);
            if (!img.isNull()) return img;
            release(block);
        }
    }
#endif
    (void)bytes;
    return QImage(size, format);
}

} // namespace platform::memory
