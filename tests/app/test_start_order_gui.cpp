// The start-up order: the map screen (with its missing-database message) before
// the splash, the splash played and hidden while the other screens are created,
// and the event loop running with the map screen maximised and no splash.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/widgets/Startup.h"
#include "map/TfrmMapa.h"
#include "platform/ScreenCopy.h"
#include "platform/Shell.h"
#include "platform/widgets/MessageBox.h"
#include "screens/TfrmAbertura.h"
#include "screens/TfrmInfo.h"
#include "tests/support/SharedTemp.h"
#include "tests/support/TestSupport.h"
#include "votes/TfrmUrna.h"

namespace {

bool infoScreenExists() {
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<TfrmInfo*>(w)) return true;
    return false;
}

// Writes down the showing and hiding of the splash and the map screen, with what
// stood at that moment.
class Watch : public QObject {
public:
    explicit Watch(const platform::msgbox::Recorder& boxes) : m_boxes(boxes) {
        qApp->installEventFilter(this);
    }
    ~Watch() override { qApp->removeEventFilter(this); }

    std::vector<std::string> log;
    std::size_t boxesAtSplash = 99;
    bool playedAtHide = false, infoAtHide = false;
    bool inLoop = false, maximisedInLoop = false, splashHiddenInLoop = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show && e->type() != QEvent::Hide) return false;
        const bool show = e->type() == QEvent::Show;
        if (auto* splash = qobject_cast<TfrmAbertura*>(o)) {
            log.push_back(show ? "splash shown" : "splash hidden");
            if (show) boxesAtSplash = m_boxes.shown().size();
            if (!show) {
                playedAtHide = splash->effectPlayed();
                infoAtHide = infoScreenExists();
            }
        } else if (auto* map = qobject_cast<TfrmMapa*>(o); map && show) {
            log.push_back("map shown");
            // This runs only once the event loop turns.
            QTimer::singleShot(0, qApp, [this, map] {
                inLoop = true;
                maximisedInLoop = map->isVisible() && map->windowState().testFlag(Qt::WindowMaximized);
                splashHiddenInLoop = true;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (qobject_cast<TfrmAbertura*>(w) && w->isVisible()) splashHiddenInLoop = false;
                QCoreApplication::exit(7);
            });
        }
        return false;
    }

private:
    const platform::msgbox::Recorder& m_boxes;
};

void runStart(const std::string& folder, std::size_t wantBoxes) {
    platform::msgbox::Recorder boxes;
    QImage desktop(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
    desktop.fill(QColor(40, 90, 30));
    platform::screen::FakeDesktop fake(desktop);
    Watch watch(boxes);

    app::startup::Settings settings;
    settings.programFolder = folder;
    settings.splashFirstPauseMs = settings.splashLastPauseMs = 0;
    app::startup::Screens screens = app::startup::start(settings);

    EXPECT_EQ(boxes.shown().size(), wantBoxes);
    EXPECT_EQ(watch.boxesAtSplash, wantBoxes); // any message came before the splash
    EXPECT_TRUE(watch.playedAtHide);
    EXPECT_TRUE(watch.infoAtHide);
    ASSERT_NE(screens.frmInfo, nullptr);
    ASSERT_NE(screens.frmUrna, nullptr);
    EXPECT_FALSE(screens.frmMapa->isVisible());
    // The splash is gone: it is never shown again.
    for (QWidget* w : QApplication::allWidgets())
        EXPECT_EQ(qobject_cast<TfrmAbertura*>(w), nullptr);

    EXPECT_EQ(app::startup::run(screens), 7);
    EXPECT_TRUE(watch.inLoop);
    EXPECT_TRUE(watch.maximisedInLoop);
    EXPECT_TRUE(watch.splashHiddenInLoop);
    EXPECT_EQ(watch.log, (std::vector<std::string>{"splash shown", "splash hidden", "map shown"}));
}

TEST(StartOrder, MissingDatabaseToldBeforeTheSplashThenTheLoopWithTheMapMaximised) {
    QTemporaryDir dir;
    SCOPED_TRACE("without database");
    runStart(dir.path().toStdString() + "/", 1);
}

TEST(StartOrder, WithTheDatabaseNoMessageAndTheSameOrder) {
    testsupport::DbCopy db;
    runStart(db.folder(), 0);
}

// The modal screen `open` brings up, closed again at once; null when none comes.
QWidget* modalShownBy(const std::function<void()>& open) {
    QWidget* seen = nullptr;
    QTimer::singleShot(0, qApp, [&] {
        seen = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(seen)) dialog->done(QDialog::Rejected);
    });
    open();
    return seen;
}

// The start hands the map screen the information and vote-list screens it made,
// and the information screen the folders of the start.
TEST(StartOrder, EachScreenIsHandedWhatItNeeds) {
    testsupport::DbCopy db;
    db.exec("insert into CONSTANTE (chave,valor) values ('ATUALIZADO','2026-03-05T14:07:31');");
    QTemporaryDir temp;
    const testsupport::EnvVar tmpdir("TMPDIR", temp.path().toLocal8Bit());
    platform::msgbox::Recorder boxes;
    platform::screen::FakeDesktop fake(
        QImage(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32));
    app::startup::Settings settings;
    settings.programFolder = db.folder();
    settings.splashFirstPauseMs = settings.splashLastPauseMs = 0;
    app::startup::Screens screens = app::startup::start(settings);
    EXPECT_EQ(screens.folders.dbPath, db.path());
    TfrmMapa& frm = *screens.frmMapa;
    frm.setGeometry(0, 0, 1280, 800);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));

    EXPECT_EQ(modalShownBy([&] { QTest::keyClick(&frm, Qt::Key_F1); }), screens.frmInfo);
    EXPECT_EQ(modalShownBy([&] { QTest::keyClick(&frm, Qt::Key_4); }), screens.frmUrna);

    platform::shell::Interceptor shell;
    screens.frmInfo->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screens.frmInfo));
    QTest::mouseClick(testsupport::control<QLabel>(screens.frmInfo, "lblVeluma"), Qt::LeftButton, {},
                      {30, 10});
    QFile page(temp.filePath(QStringLiteral("Fontes_Veluma.html")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        QString::fromUtf8(page.readAll())
            .contains(QStringLiteral("Última gravação ou importação dos dados: 05/03/2026 às 14:07.")));
    EXPECT_TRUE(boxes.shown().empty());
    screens.frmInfo->hide();
}

} // namespace
