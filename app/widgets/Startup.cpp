#include "app/widgets/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "map/TfrmMapa.h"
#include "platform/widgets/StartFolders.h"
#include "screens/TfrmAbertura.h"
#include "screens/TfrmInfo.h"
#include "votes/TfrmUrna.h"

namespace app::startup {

Screens::Screens() = default;
Screens::Screens(Screens&&) noexcept = default;
Screens::~Screens() = default;

namespace {

// Handles events until the window is on the screen, for one second at most.
void waitUntilOnScreen(QWidget& w) {
    QElapsedTimer t;
    t.start();
    QApplication::processEvents();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && t.elapsed() < 1000) {
        QThread::msleep(2);
        QApplication::processEvents();
    }
}

} // namespace

Screens start(const Settings& settings) {
    Screens s;
    s.folders = platform::folders::setUpAtStart(settings.programFolder);
    // Its creation runs now: unit table, database, totals, options.
    s.frmMapa = std::make_unique<TfrmMapa>(s.folders);

    auto frmAbertura = std::make_unique<TfrmAbertura>();
    frmAbertura->firstPauseMs = settings.splashFirstPauseMs;
    frmAbertura->lastPauseMs = settings.splashLastPauseMs;
    frmAbertura->show();
    frmAbertura->activateWindow();
    waitUntilOnScreen(*frmAbertura);
    // A window manager may keep a splash from becoming active; it plays all the same.
    frmAbertura->FormActivate();

    s.frmInfo = new TfrmInfo(s.folders, s.frmMapa.get());
    // The vote-list screen reads its offices and parties now; it lives until the end.
    s.frmUrna = new TfrmUrna(s.frmMapa->database(), s.frmMapa->databaseAvailable(), s.frmMapa.get());
    s.frmMapa->setScreens(s.frmInfo, s.frmUrna);

    frmAbertura->hide();
    // Its pictures and window are not needed again: their memory goes back now.
    frmAbertura.reset();
    return s;
}

int run(Screens& screens) {
    // Covering the screen first keeps the map screen whole where no window
    // manager carries out the maximising.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        screens.frmMapa->setGeometry(screen->geometry());
    screens.frmMapa->showMaximized();
    return QApplication::exec();
}

bool benchmarkRequested() {
    return !qEnvironmentVariableIsEmpty("VELUMA_STARTUP_BENCH");
}

namespace {

class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget* w) : QObject(w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // After this paint pass has reached the screen.
            QTimer::singleShot(0, qApp, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

void quitAfterFirstFrame(TfrmMapa& frmMapa) {
    new FirstFrame(&frmMapa);
}

} // namespace app::startup
