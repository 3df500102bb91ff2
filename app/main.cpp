// Veluma: start-up.
#include <QApplication>

#include "map/TfrmMapa.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veluma"));
    // The map screen's creation runs now, before any window is visible: a missing
    // database is reported here.
    TfrmMapa frmMapa(QCoreApplication::applicationDirPath().toStdString());
    frmMapa.showMaximized();
    return QApplication::exec();
}
