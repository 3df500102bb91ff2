// The yardsticks for the program's start: a bare Qt Widgets program that shows
// the map picture in a window, writes "painted" once its first frame is drawn
// and ends. With the argument "label" it also draws one label in the forms'
// face, so the font start-up (the font list, the face's lookup and its first
// text) is in the yardstick as it is in the program.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "platform/widgets/FormFont.h"

namespace {

class MapWindow : public QWidget {
public:
    MapWindow(QImage img, bool label) : m_img(std::move(img)), m_label(label) { resize(m_img.size()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, m_img);
        if (m_label) {
            p.setFont(formFont(11, true));
            p.setPen(Qt::white);
            p.drawText(8, 20, QStringLiteral("Governador"));
        }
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
    bool m_label;
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool label = argc > 1 && std::strcmp(argv[1], "label") == 0;
    MapWindow w(QImage(QStringLiteral(VELUMA_KEYMAP_PNG)), label);
    w.show();
    return QApplication::exec();
}
