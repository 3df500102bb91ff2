// Veluma: start-up.
#include <QApplication>
#include <QLocale>

#include "app/widgets/StartCheck.h"
#include "app/widgets/Startup.h"
#include "platform/Translations.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veluma"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Veluma")); // the menu entry's name
    // The toolkit's dialogs speak the program's language (English where the catalogue is missing).
    platform::translations::loadToolkitPortuguese(app);
    // Without a regional format of the user's own (the C locale), numbers follow
    // the program's language.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    if (app::startcheck::requested())
        return app::startcheck::run(QCoreApplication::applicationDirPath().toStdString());

    app::startup::Settings settings;
    settings.programFolder = QCoreApplication::applicationDirPath().toStdString();
    const bool measured = app::startup::benchmarkRequested();
    if (measured) settings.splashFirstPauseMs = settings.splashLastPauseMs = 0;

    // The map screen, the splash, the information screen and the vote-list
    // screen, in that order; the splash is gone before the event loop starts.
    app::startup::Screens screens = app::startup::start(settings);
    if (measured) app::startup::quitAfterFirstFrame(*screens.frmMapa);
    return app::startup::run(screens);
}
