// The key map the program starts with is the committed keymap.png, pixel for pixel,
// whichever form the build embedded it in.
#include <QImage>
#include <gtest/gtest.h>

#include "assets/Pictures.h"

TEST(KeyMapAtStartUp, IsTheCommittedPicture) {
    const QImage start = assets::pictures::keyMap();
    const QImage png = QImage(QStringLiteral(":/keymap.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(start.size(), QSize(633, 600));
    EXPECT_EQ(start.format(), QImage::Format_RGB32);
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(start, png);
}
