// The screen copy read straight from an X11 server gives what the toolkit's own
// copy gives, pixel for pixel. Needs an X server: the one DISPLAY names, else a
// private Xvfb of its own; skipped when there is neither.
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ScreenCopy.h"
#include "platform/X11ScreenCopy.h"

namespace {

// A window of known pixels: a colour for every position.
class Pattern : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int y = 0; y < height(); y += 4)
            for (int x = 0; x < width(); x += 4) p.fillRect(x, y, 4, 4, QColor(x % 256, y % 256, (x + y) % 256));
    }
};

// An Xvfb server of the test's own on a free display, for as long as it lives;
// DISPLAY names it meanwhile. No display when Xvfb is missing or fails to start.
class PrivateServer {
public:
    PrivateServer() {
        int ready[2];
        if (pipe(ready) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // The server writes its display number once it takes connections.
        std::string number;
        char c;
        while (m_pid > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (!number.empty()) {
            m_display = ":" + number;
            setenv("DISPLAY", m_display.c_str(), 1);
        }
    }
    ~PrivateServer() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        unsetenv("DISPLAY");
    }
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;
    bool running() const { return !m_display.empty(); }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

} // namespace

TEST(X11ScreenCopy, GivesWhatTheToolkitsCopyGives) {
    std::unique_ptr<PrivateServer> own;
    if (!std::getenv("DISPLAY")) {
        own = std::make_unique<PrivateServer>();
        if (!own->running()) GTEST_SKIP() << "no X server (DISPLAY is not set and Xvfb does not start)";
    }
    int argc = 3;
    char arg0[] = "test", arg1[] = "-platform", arg2[] = "xcb";
    char* argv[] = {arg0, arg1, arg2, nullptr};
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Pattern w;
    w.setFlags(Qt::FramelessWindowHint);
    w.setGeometry(40, 30, 300, 200);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(100);
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    if (screen->devicePixelRatio() != 1.0) GTEST_SKIP() << "a scaled screen copies the toolkit's way";

    const QRect rects[] = {{40, 30, 300, 200}, {0, 0, 97, 61}, {100, 90, 621, 600}};
    for (const QRect& r : rects) {
        const QRect inside = r.intersected(screen->geometry());
        const QImage direct = platform::screen::x11::copy(inside);
        ASSERT_FALSE(direct.isNull()) << "the server's pixels are not 32-bit RGB";
        const QImage toolkit = screen->grabWindow(0, inside.x(), inside.y(), inside.width(), inside.height())
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(direct.size(), toolkit.size());
        EXPECT_EQ(direct.format(), QImage::Format_RGB32);
        int differ = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x)
                differ += (direct.pixel(x, y) | 0xFF000000u) != (toolkit.pixel(x, y) | 0xFF000000u);
        EXPECT_EQ(differ, 0) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        // The program's copy takes this way and keeps the part off the screen black.
        const QImage program = platform::screen::copy(r);
        ASSERT_EQ(program.size(), r.size());
        EXPECT_EQ(program.copy(QRect(inside.topLeft() - r.topLeft(), inside.size())), direct);
    }
    // The pattern itself came through: a pixel inside the window has its colour.
    const QImage inWindow = platform::screen::x11::copy({40, 30, 300, 200});
    EXPECT_EQ(inWindow.pixel(100, 60) | 0xFF000000u, qRgb(100, 60, 160));
}
