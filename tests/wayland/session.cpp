// The program in a Wayland session (run by under_weston.sh, QT_QPA_PLATFORM=wayland):
// the start with its splash, the map screen with its menu, keys and pointer, every
// screen and a question, each window made and shown by the compositor. With
// VELUMA_SCREENSHOT_DIR set, each window is also saved there as a PNG.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "app/widgets/Startup.h"
#include "map/TfrmMapa.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageBox.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestSupport.h"

namespace {

void snap(QWidget& w, const char* name) {
    const QString dir = qEnvironmentVariable("VELUMA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) w.grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

bool onScreen(const QWidget* w) {
    return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

// The key a person presses on screen `w`: to its focused control, or to it.
void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == w ? focus : w, key, mods);
}

// Runs `open`, which shows a modal screen; once the compositor shows that
// screen, it is saved (see above), `inside` runs, and the screen is closed with
// Esc, as a person would. The screen's object name, or empty when none came
// within ten seconds.
QString showAndLeave(const std::function<void()>& open, const char* name,
                     const std::function<void(QWidget&)>& inside = {}) {
    QString seen;
    QElapsedTimer since;
    since.start();
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (since.elapsed() > 10000 && w) {
            look.stop();
            w->close();
            return;
        }
        if (!onScreen(w)) return;
        look.stop();
        seen = w->objectName();
        snap(*w, name);
        if (inside) inside(*w);
        press(w, Qt::Key_Escape);
    });
    look.start();
    open();
    return seen;
}

TEST(WaylandSession, TheProgramStartsAndEveryScreenShowsAndAnswers) {
    ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        << QGuiApplication::platformName().toStdString();
    testsupport::DbCopy db;
    app::startup::Settings settings;
    settings.programFolder = db.folder();
    settings.splashFirstPauseMs = settings.splashLastPauseMs = 0;

    // The splash (translucent: no screen copies here), then the map screen.
    app::startup::Screens screens = app::startup::start(settings);
    ASSERT_TRUE(screens.frmMapa);
    TfrmMapa& frm = *screens.frmMapa;
    frm.flashPauseMs = 0;
    frm.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    EXPECT_TRUE(frm.databaseAvailable());
    snap(frm, "map");

    // Keys: the menu shows and hides with M.
    QTest::keyClick(&frm, Qt::Key_M);
    EXPECT_TRUE(frm.pnlMenu2->isVisible());
    snap(frm, "menu");
    QTest::keyClick(&frm, Qt::Key_M);
    EXPECT_FALSE(frm.pnlMenu2->isVisible());

    // The pointer over a unit shows its data. (A Wayland client cannot move the
    // pointer itself, so the move is delivered as the compositor would.)
    // The map is drawn in the screen's own pixels: its point in them, over the ratio.
    const QPointF at = QPointF(frm.keyMapView().ref[1]) / frm.devicePixelRatioF();
    QMouseEvent move(QEvent::MouseMove, at, frm.imgMapa1->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(frm.imgMapa1, &move);
    EXPECT_TRUE(frm.pnlDados2->isVisible());
    EXPECT_EQ(frm.highlightedUnit(), 1);
    EXPECT_FALSE(frm.lblEstad->text().isEmpty());
    snap(frm, "unit");

    // Every screen: shown by the compositor, then left with Esc.
    EXPECT_EQ(showAndLeave([&] { QTest::keyClick(&frm, Qt::Key_F1); }, "info"), QStringLiteral("frmInfo"));
    {
        // The vote list's file dialog too: shown by the compositor, in Portuguese, cancelled with Esc.
        testsupport::ModalAnswerer files;
        files.inspect = [](QWidget& dialog) {
            QTRY_VERIFY_WITH_TIMEOUT(onScreen(&dialog), 10000);
            snap(dialog, "votes-open");
        };
        files.escape();
        EXPECT_EQ(showAndLeave([&] { QTest::keyClick(&frm, Qt::Key_4); }, "votes",
                               [](QWidget& votes) { press(&votes, Qt::Key_O, Qt::ControlModifier); }),
                  QStringLiteral("frmUrna"));
        ASSERT_EQ(files.seen().size(), 1);
        EXPECT_EQ(files.seen()[0].title, QStringLiteral("Abrir uma Lista"));
        EXPECT_TRUE(files.seen()[0].buttons.contains(QStringLiteral("Cancelar")));
    }
    EXPECT_EQ(showAndLeave([&] { frm.cmdEdicao->click(); }, "editor"), QStringLiteral("frmEditar"));

    // A question, in Portuguese, answered with a click.
    testsupport::ModalAnswerer answers;
    answers.inspect = [](QWidget& box) {
        QTRY_VERIFY_WITH_TIMEOUT(onScreen(&box), 10000);
        snap(box, "question");
    };
    answers.press(QStringLiteral("Não"));
    EXPECT_FALSE(platform::msgbox::ask(&frm, QStringLiteral("Deseja salvar os dados ?")));
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen()[0].buttons.contains(QStringLiteral("Sim")));
    EXPECT_TRUE(answers.seen()[0].buttons.contains(QStringLiteral("Não")));
}

} // namespace
