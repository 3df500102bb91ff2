#include "platform/widgets/FrameBuffer.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include "platform/Memory.h"

namespace platform::framebuffer {

void prepare(QWidget& window) {
    if (!window.isWindow()) return;
    QBackingStore* store = window.backingStore();
    if (!store || window.size().isEmpty()) return;
    // The toolkit sizes the buffer again at the first frame only when the sizes differ.
    if (store->size() != window.size()) store->resize(window.size());
    // A buffer in ordinary memory is an image; others (drawn by a graphics card) are left alone.
    if (const auto* image = dynamic_cast<const QImage*>(store->paintDevice()))
        platform::memory::populate(image->constBits(), static_cast<std::size_t>(image->sizeInBytes()));
}

} // namespace platform::framebuffer
