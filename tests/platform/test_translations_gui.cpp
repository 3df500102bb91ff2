// The toolkit's own texts in Portuguese, and a program that still runs where the
// catalogue is missing.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Translations.h"

namespace {

QString yesButton() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Veluma"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&'));
}

TEST(Translations, TheToolkitsButtonsSpeakPortuguese) {
    // The test program loads the catalogue at its start, as the program does.
    EXPECT_EQ(yesButton(), QStringLiteral("Sim"));
}

TEST(Translations, WithoutTheCatalogueNothingIsLoadedAndTheTextsStay) {
    QTemporaryDir empty;
    EXPECT_FALSE(platform::translations::loadToolkitPortuguese(*qApp, empty.path()));
    EXPECT_EQ(yesButton(), QStringLiteral("Sim"));
}

} // namespace
