// Veluma: start-up.
#include <QApplication>
#include <QLocale>

#include "app/widgets/StartCheck.h"
#include "map/TfrmMapa.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veluma"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Veluma")); // the menu entry's name
    // Without a regional format of the user's own (the C locale), numbers follow
    // the program's language.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    if (app::startcheck::requested())
        return app::startcheck::run(QCoreApplication::applicationDirPath().toStdString());
    // The map screen's creation runs now, before any window is visible: a missing
    // database is reported here.
    TfrmMapa frmMapa(QCoreApplication::applicationDirPath().toStdString());
    frmMapa.showMaximized();
    return QApplication::exec();
}
