// Veluma: start-up.
#include <QApplication>
#include <QLocale>

#include "map/TfrmMapa.h"
#include "votes/TfrmUrna.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veluma"));
    // Without a regional format of the user's own (the C locale), numbers follow
    // the program's language.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The map screen's creation runs now, before any window is visible: a missing
    // database is reported here.
    TfrmMapa frmMapa(QCoreApplication::applicationDirPath().toStdString());
    // The vote-list screen reads its offices and parties now; it lives until the end.
    TfrmUrna frmUrna(frmMapa.database(), frmMapa.databaseAvailable(), &frmMapa);
    frmMapa.frmUrna = &frmUrna;
    frmMapa.showMaximized();
    return QApplication::exec();
}
