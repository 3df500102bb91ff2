#include "screens/TfrmAbertura.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QThread>
#include <QWindow>

#include "assets/Pictures.h"
#include "platform/ScreenCopy.h"
#include "platform/widgets/ImageBox.h"
#include "screens/SplashEffect.h"

namespace {

ImageBox* makePicture(QWidget* parent, const char* name, QPoint at) {
    auto* i = new ImageBox(parent);
    i->setObjectName(QString::fromLatin1(name));
    i->setGeometry(QRect(at, QSize(screens::splash::kWidth, screens::splash::kHeight)));
    i->hide();
    return i;
}

} // namespace

TfrmAbertura::TfrmAbertura(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmAbertura"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(screens::splash::kWidth, screens::splash::kHeight);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);

    imgMapa1 = makePicture(this, "imgMapa1", {0, 0});
    imgMapa1->setPicture(assets::pictures::splash());
    Image1 = makePicture(this, "Image1", {0, 0});
    maskimg = makePicture(this, "maskimg", {72, 400});
    Image2 = makePicture(this, "Image2", {568, 40});

    // Without a copy of the screen the window lets the desktop show through
    // where the map is not. This must be known before the window first appears.
    m_translucent = !platform::screen::canCopy();
    if (m_translucent) setAttribute(Qt::WA_TranslucentBackground);
}

// The mask, the place and the copy of the screen are taken before the window
// appears, so the copy holds what lies beneath it and not the window itself;
// the window's first frame is that copy.
void TfrmAbertura::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_played || e->spontaneous()) return;
    maskimg->setPicture(screens::splash::makeMask(imgMapa1->picture()));
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = s ? s->geometry() : QRect(0, 0, width(), height());
    move(screenRect.topLeft() + screens::splash::centred(screenRect.size(), size()));
    QImage copy = platform::screen::copy(QRect(pos(), size()));
    if (copy.isNull()) {
        copy = QImage(size(), QImage::Format_RGB32);
        copy.fill(Qt::black);
    }
    Image2->setPicture(copy);
    showStage(copy);
}

void TfrmAbertura::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TfrmAbertura::FormActivate() {
    // Stages painted before the window is on the screen would never be seen.
    if (m_played || !isVisible() || !windowHandle() || !windowHandle()->isExposed()) return;
    m_played = true;
    raise();
    pause(firstPauseMs);
    Image1->show();
    Image1->raise();
    Image1->repaint();
    // Composed in Image1's own picture, stage by stage.
    showStage(Image2->picture());
    // Image1 now holds the copy; Image2's own is needed no more, and letting it
    // go spares a second picture when Image1 is combined in place.
    Image2->setPicture(QImage());
    screens::splash::andInto(Image1->canvas(), maskimg->picture());
    showStage(Image1->picture());
    screens::splash::orInto(Image1->canvas(), imgMapa1->picture());
    showStage(Image1->picture());
    pause(lastPauseMs);
}

// Image1 shows `composed` at once; a translucent window lets the desktop show
// wherever the mask is white.
void TfrmAbertura::showStage(const QImage& composed) {
    const QImage next =
        m_translucent ? screens::splash::transparentWhere(composed, maskimg->picture()) : composed;
    Image1->setPicture(next);
    Image1->show();
    if (isVisible()) Image1->repaint();
    // The frame goes to the display now: the pauses hold the event loop, and a
    // Wayland compositor would otherwise get the splash's frames only after it
    // has been hidden again.
    QGuiApplication::sync();
}

void TfrmAbertura::pause(int ms) {
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}
