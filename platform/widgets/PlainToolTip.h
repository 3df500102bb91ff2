#pragma once
// Tooltips that show a text from data exactly as it is stored.

#include <QString>

namespace platform::tooltip {

// The toolkit takes a tooltip that looks like markup for rich text ("<img src=…>"
// would draw a picture): the text is escaped inside a paragraph that keeps its
// blanks, so it reads character for character. An empty text gives no tooltip.
inline QString plain(const QString& text) {
    if (text.isEmpty()) return {};
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace platform::tooltip
