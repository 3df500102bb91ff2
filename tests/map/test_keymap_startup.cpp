// The key map the program starts with is the committed keymap.png, pixel for
// pixel, whichever form the build embedded it in.
#include <QImage>
#include <gtest/gtest.h>

#include "assets/Pictures.h"

TEST(KeyMapAtStartUp, IsTheCommittedPicture) {
    const QImage start = assets::pictures::keyMap();
    const QImage png = QImage(QStringLiteral(":/keymap.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(start.size(), QSize(633, 600));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(start.convertToFormat(QImage::Format_RGB32), png);
    for (const QPoint p : {QPoint(0, 0), QPoint(632, 599), QPoint(402, 313), QPoint(316, 300)})
        EXPECT_EQ(start.pixel(p), png.pixel(p)) << p.x() << "," << p.y();
}
