/*
 * Returns the first code point above U+00FF or within U+0080 to U+009F, scanning by code point.
 */
#include "editor/Storable.h"

#include <QList>

namespace editor {

QString firstUnstorable(const QString& text) {
    for (const uint c : text.toUcs4())
        if (c > 0xFF || (c >= 0x80 && c <= 0x9F)) {
            const char32_t one = c;
            return QString::fromUcs4(&one, 1);
        }
    return {};
}

} // namespace editor
