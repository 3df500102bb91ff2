#include "platform/X11ScreenCopy.h"

#include <QGuiApplication>
#include <QSysInfo>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/LargeImage.h"

#if defined(VELUMA_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace platform::screen::x11 {

#if defined(VELUMA_HAVE_XCB)

namespace {

// The most a strip of the screen's pixels holds (see copy()): well below the
// size from which the C library gives every block memory of its own.
constexpr qsizetype kStripBytes = 64 * 1024;

// Whether pixels of `depth` come as 32-bit words in this machine's byte order
// with red, green and blue where RGB32 has them.
bool rgb32(const xcb_setup_t* setup, const xcb_screen_t* screen, std::uint8_t depth) {
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool thirtyTwoBits = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth) thirtyTwoBits = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!thirtyTwoBits) return false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d))
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual)
                return v.data->red_mask == 0xFF0000u && v.data->green_mask == 0xFF00u && v.data->blue_mask == 0xFFu;
    return false;
}

} // namespace

QImage copy(const QRect& rect) {
    if (rect.isEmpty()) return {};
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return {};
    const xcb_setup_t* setup = xcb_get_setup(c);
    // With several X screens the program's own may not be the first one.
    if (xcb_setup_roots_length(setup) != 1) return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (!screen || !rgb32(setup, screen, screen->root_depth)) return {};
    QImage img = memory::largeImage(rect.size(), QImage::Format_RGB32);
    if (img.isNull()) return {};

    // Every reply is a block of memory of its own, faulted in page by page as
    // it arrives: one for the whole rectangle would be 1.5 MB of fresh memory at
    // each start. Strips of kStripBytes come back into the same few blocks, used
    // again; the next strip is asked for while one is copied.
    const qsizetype lineBytes = qsizetype(rect.width()) * 4;
    const int lines = int(std::max<qsizetype>(1, kStripBytes / lineBytes));
    auto ask = [&](int y) {
        return xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, std::int16_t(rect.x()),
                             std::int16_t(rect.y() + y), std::uint16_t(rect.width()),
                             std::uint16_t(std::min(lines, rect.height() - y)), ~0u);
    };
    xcb_get_image_cookie_t next = ask(0);
    for (int y = 0; y < rect.height(); y += lines) {
        const int count = std::min(lines, rect.height() - y);
        const xcb_get_image_cookie_t current = next;
        const bool more = y + lines < rect.height();
        if (more) next = ask(y + lines);
        xcb_generic_error_t* error = nullptr;
        xcb_get_image_reply_t* reply = xcb_get_image_reply(c, current, &error);
        std::free(error);
        const bool whole = reply && reply->depth == screen->root_depth &&
                           qsizetype(xcb_get_image_data_length(reply)) == lineBytes * count;
        if (!whole) {
            std::free(reply);
            if (more) xcb_discard_reply(c, next.sequence);
            return {};
        }
        const std::uint8_t* pixels = xcb_get_image_data(reply);
        for (int k = 0; k < count; ++k)
            std::memcpy(img.scanLine(y + k), pixels + k * lineBytes, std::size_t(lineBytes));
        std::free(reply);
    }
    return img;
}

#else

QImage copy(const QRect&) {
    return {};
}

#endif

} // namespace platform::screen::x11
