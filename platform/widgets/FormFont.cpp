#include "platform/widgets/FormFont.h"

#include <QFontInfo>

QFont formFont(int pixelSize, bool bold) {
    static const QString kFamily = QStringLiteral("MS Sans Serif");
    // Matching a face against the installed fonts is slow; the answer never changes.
    static const bool missing = QFontInfo(QFont(kFamily)).family() != kFamily;
    QFont f(kFamily);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    if (missing) f.setStretch(QFont::SemiCondensed);
    return f;
}
