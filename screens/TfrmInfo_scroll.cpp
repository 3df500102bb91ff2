// The information screen: drawing on each showing, the keys and the scroll loop.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QThread>

#include "platform/widgets/ImageBox.h"
#include "screens/InfoCanvas.h"
#include "screens/TfrmInfo.h"

using screens::info::Direction;
using screens::info::KeyAction;

void TfrmInfo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TfrmInfo::hideEvent(QHideEvent* e) {
    // A closed screen scrolls no more.
    stopScrolling();
    QDialog::hideEvent(e);
}

// The texts go onto the same canvas at every showing, which is never cleared;
// the viewport then shows the canvas from the kept scroll offset.
void TfrmInfo::FormActivate() {
    ensurePictures();
    screens::info::drawTexts(o3->canvas());
    screens::info::copyBlock(o3->picture(), m_offset, screens::info::kShowBlock, o4->canvas(), QPoint(0, 0));
    o4->repaint();
    lblVeluma->show();
}

void TfrmInfo::keyPressEvent(QKeyEvent* e) {
    FormKeyDown(e->key(), e->modifiers());
}

void TfrmInfo::keyReleaseEvent(QKeyEvent* e) {
    // A held key repeats as presses and releases; only letting go stops the scroll.
    if (!e->isAutoRepeat()) FormKeyUp();
}

void TfrmInfo::FormKeyDown(int key, Qt::KeyboardModifiers mods) {
    switch (screens::info::keyAction(key, mods.testFlag(Qt::KeypadModifier))) {
    case KeyAction::ScrollToEnd:
        scroll(true);
        break;
    case KeyAction::ScrollToStart:
        scroll(false);
        break;
    case KeyAction::Close:
        cmdVoltar2Click();
        break;
    case KeyAction::None:
        break;
    }
}

void TfrmInfo::FormKeyUp() {
    stopScrolling();
}

void TfrmInfo::panel1MouseMove() {
    stopScrolling();
}

void TfrmInfo::o4MouseMove() {
    stopScrolling();
}

bool TfrmInfo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == panel1) panel1MouseMove();
        if (watched == o4) o4MouseMove();
    } else if (watched == lblVeluma && event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::LeftButton && lblVeluma->rect().contains(m->position().toPoint()))
            lblVelumaClick();
    }
    return false;
}

// Runs inside the key handler until a key is let go, the pointer moves over the
// panel or the viewport, or the text reaches its end. Pending events are handled
// at every step; a press meanwhile starts no second loop.
void TfrmInfo::scroll(bool towardsEnd) {
    if (m_scrolling) return;
    m_scrolling = true;
    const Direction d = towardsEnd ? Direction::ToEnd : Direction::ToStart;
    QElapsedTimer sinceStep;
    sinceStep.start();
    while (m_scrolling) {
        const qint64 wait = scrollStepMs - sinceStep.elapsed();
        if (wait > 0) QThread::msleep(static_cast<unsigned long>(wait));
        sinceStep.restart();
        QApplication::processEvents();
        if (!screens::info::step(m_offset, d)) {
            m_scrolling = false;
            break;
        }
        lblVeluma->setVisible(screens::info::linkVisible(m_offset));
        screens::info::copyBlock(o3->picture(), m_offset, screens::info::kScrollBlock, o4->canvas(),
                                 screens::info::kScrollDest);
        o4->repaint();
    }
}
