// The map screen: where pointer and key events reach their handlers.
#include <QFrame>
#include <QMouseEvent>

#include "map/TfrmMapa.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageBox.h"

namespace {

// The innermost control under the pointer decides: an event that reached a
// panel from one of its children does not count as an event of the panel.
bool onOwnSurface(QWidget* w, QMouseEvent* e) {
    return w->childAt(e->position().toPoint()) == nullptr;
}

} // namespace

bool TfrmMapa::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this) return false;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonDblClick)
        return false;
    auto* e = static_cast<QMouseEvent*>(event);
    // Clicks and double clicks are the primary button's; other buttons do nothing.
    if (type != QEvent::MouseMove && e->button() != Qt::LeftButton) return false;

    bool handled = false;
    guarded(this, [&] {
        if (m_dragging) {
            handled = panelMove(m_dragging, e);
            return;
        }
        if (w == imgMapa1) {
            if (type == QEvent::MouseButtonPress) {
                m_pointer = e->position().toPoint();
                m_pressIsDouble = false;
            } else if (type == QEvent::MouseButtonRelease) {
                if (!m_pressIsDouble && imgMapa1->rect().contains(e->position().toPoint())) unitPick();
            } else if (type == QEvent::MouseMove) {
                if (!m_clickMode) {
                    m_pointer = e->position().toPoint();
                    unitPick();
                }
            } else if (type == QEvent::MouseButtonDblClick) {
                m_pressIsDouble = true;
                selectionReset();
            }
            return;
        }
        for (int r = 1; r <= map::unitmap::kRegions; ++r) {
            if (w != pnlRegiao[r]) continue;
            if (type == QEvent::MouseButtonRelease && w->rect().contains(e->position().toPoint()))
                regionPick(r);
            else if (type == QEvent::MouseMove && !m_clickMode)
                regionPick(r);
            return;
        }
        if (w == imgTitulo) {
            if (type == QEvent::MouseButtonRelease && w->rect().contains(e->position().toPoint()))
                selectionReset();
            if (type == QEvent::MouseButtonDblClick) imgTituloDblClick();
            return;
        }
        const bool own = onOwnSurface(w, e);
        if (type == QEvent::MouseButtonDblClick && own && (w == pnlRegioes || w == pnlDados2)) {
            selectionReset();
            handled = true;
            return;
        }
        if (type == QEvent::MouseMove && own && (w == pnlMenu1)) {
            pnlMenu2->show();
            return;
        }
        if (type == QEvent::MouseMove && own && w == pnlBarras) {
            menuCloseRule();
            return;
        }
        if (type == QEvent::MouseButtonPress) {
            QWidget* panel = nullptr;
            if (w == imgMover1 || (w == pnlRegioes && own)) panel = pnlRegioes;
            if (w == imgMover2 || (w == pnlDados2 && own)) panel = pnlDados2;
            if (w == imgMover3 || (w == pnlBarras && own)) panel = pnlBarras;
            if (w == imgMover4 || (w == pnlMapas && own)) panel = pnlMapas;
            if (panel) handled = panelMove(panel, e);
        }
    });
    return handled;
}

void TfrmMapa::mouseMoveEvent(QMouseEvent* e) {
    if (onOwnSurface(this, e)) guarded(this, [this] { menuCloseRule(); });
}

void TfrmMapa::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (isVisible()) fitAtStart();
}

void TfrmMapa::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    fitAtStart();
}

void TfrmMapa::fitAtStart() {
    // Once, at the first showing: an enlarged map saved on a larger screen is
    // reduced until it fits the window from where it stands. The record is
    // written only when the user leaves.
    if (!m_fitPending) return;
    m_fitPending = false;
    const int fitting = map::options::stepsFittingAtStart(m_sizeSteps, pnlMapas->pos(), size());
    if (fitting != m_sizeSteps) guarded(this, [&] { sizeStep(fitting - m_sizeSteps); });
}

void TfrmMapa::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && onOwnSurface(this, e)) guarded(this, [this] { selectionReset(); });
}
