// gtest main for tests that drive real widgets: one QApplication for the run,
// with the toolkit's texts in Portuguese as in the program.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Translations.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    platform::translations::loadToolkitPortuguese(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
