// The yardstick for the program's start: a bare Qt Widgets program that shows
// the map picture in a window, writes "painted" once its first frame is drawn
// and ends.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class MapWindow : public QWidget {
public:
    explicit MapWindow(QImage img) : m_img(std::move(img)) { resize(m_img.size()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, m_img);
        if (m_painted) return;
        m_painted = true;
        QTimer::singleShot(0, qApp, [] {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

private:
    QImage m_img;
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MapWindow w(QImage(QStringLiteral(VELUMA_KEYMAP_PNG)));
    w.show();
    return QApplication::exec();
}
