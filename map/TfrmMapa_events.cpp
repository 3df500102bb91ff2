// The map screen: where pointer and key events reach their handlers.
#include <QFrame>
#include <QMouseEvent>
#include <QWindow>
#include <functional>
#include <utility>

#include "map/TfrmMapa.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/PointerPosition.h"
#include "platform/widgets/PointerWatch.h"

namespace {

// The innermost control under the pointer decides: an event that reached a
// panel from one of its children does not count as an event of the panel.
bool onOwnSurface(QWidget* w, QMouseEvent* e) {
    return w->childAt(e->position().toPoint()) == nullptr;
}

} // namespace

// Each widget that takes the pointer hands it to its own handler. Clicks and
// double clicks are the primary button's; other buttons do nothing. While a
// panel is dragged, the pointer moves it, whichever widget was pressed.
void TfrmMapa::watchPointer() {
    const auto watch = [this](QWidget* w, std::function<bool(QMouseEvent&)> handler) {
        new PointerWatch(w, [this, handler](QMouseEvent& e) {
            if (e.type() != QEvent::MouseMove && e.button() != Qt::LeftButton) return false;
            bool handled = false;
            guarded(this, [&] { handled = m_dragging ? panelMove(m_dragging, &e) : handler(e); });
            return handled;
        });
    };
    watch(imgMapa1, [this](QMouseEvent& e) { return mapPointer(e); });
    for (int r = 1; r <= map::unitmap::kRegions; ++r)
        watch(pnlRegiao[r], [this, r](QMouseEvent& e) { return regionPointer(r, e); });
    watch(imgTitulo, [this](QMouseEvent& e) { return titlePointer(e); });
    for (QWidget* panel : {static_cast<QWidget*>(pnlRegioes), static_cast<QWidget*>(pnlDados2),
                           static_cast<QWidget*>(pnlBarras), static_cast<QWidget*>(pnlMapas)})
        watch(panel, [this, panel](QMouseEvent& e) { return panelPointer(panel, e); });
    const std::pair<QWidget*, QWidget*> movers[] = {
        {imgMover1, pnlRegioes}, {imgMover2, pnlDados2}, {imgMover3, pnlBarras}, {imgMover4, pnlMapas}};
    for (const auto& [mover, panel] : movers)
        watch(mover, [this, panel](QMouseEvent& e) {
            return e.type() == QEvent::MouseButtonPress && panelMove(panel, &e);
        });
    // A double click on either size arrow fits the map to the window.
    for (QWidget* arrow : {static_cast<QWidget*>(cmdSetaCima), static_cast<QWidget*>(cmdSetaBaixo)})
        watch(arrow, [this](QMouseEvent& e) {
            if (e.type() != QEvent::MouseButtonDblClick) return false;
            fitToWindow();
            return true;
        });
    watch(pnlMenu1, [this](QMouseEvent& e) {
        if (e.type() == QEvent::MouseMove && onOwnSurface(pnlMenu1, &e)) pnlMenu2->show();
        return false;
    });
}

bool TfrmMapa::mapPointer(QMouseEvent& e) {
    switch (e.type()) {
    case QEvent::MouseButtonPress:
        m_pointer = platform::pointerOn(imgMapa1, e);
        m_pressIsDouble = false;
        break;
    case QEvent::MouseButtonRelease:
        if (!m_pressIsDouble && imgMapa1->rect().contains(e.position().toPoint())) unitPick();
        break;
    case QEvent::MouseMove:
        if (!m_clickMode) {
            m_pointer = platform::pointerOn(imgMapa1, e);
            unitPick();
        }
        break;
    case QEvent::MouseButtonDblClick:
        m_pressIsDouble = true;
        selectionReset();
        break;
    default:
        break;
    }
    return false;
}

bool TfrmMapa::regionPointer(int r, QMouseEvent& e) {
    if (e.type() == QEvent::MouseButtonRelease && pnlRegiao[r]->rect().contains(e.position().toPoint()))
        regionPick(r);
    else if (e.type() == QEvent::MouseMove && !m_clickMode)
        regionPick(r);
    return false;
}

bool TfrmMapa::titlePointer(QMouseEvent& e) {
    if (e.type() == QEvent::MouseButtonRelease && imgTitulo->rect().contains(e.position().toPoint()))
        selectionReset();
    if (e.type() == QEvent::MouseButtonDblClick) imgTituloDblClick();
    return false;
}

// A panel's own surface, not one of its controls: a double click on the legend or
// the data panel clears the selection, the pointer over the bars panel closes the
// menu, and a press starts a drag.
bool TfrmMapa::panelPointer(QWidget* panel, QMouseEvent& e) {
    if (!onOwnSurface(panel, &e)) return false;
    if (e.type() == QEvent::MouseButtonDblClick && (panel == pnlRegioes || panel == pnlDados2)) {
        selectionReset();
        return true;
    }
    if (e.type() == QEvent::MouseMove && panel == pnlBarras) {
        menuCloseRule();
        return false;
    }
    return e.type() == QEvent::MouseButtonPress && panelMove(panel, &e);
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
    // On a screen of another ratio the map is drawn anew for it.
    if (QWindow* w = windowHandle())
        connect(w, &QWindow::screenChanged, this, &TfrmMapa::screenChange, Qt::UniqueConnection);
    screenChange();
    fitAtStart();
}

void TfrmMapa::fitAtStart() {
    // An enlarged map saved on a larger screen is reduced until it fits the window
    // from where it stands, at the first showing and whenever the window's size
    // changes before the user sizes or moves the map; a window that grows gives it
    // back its saved size. The record is written only when the user leaves.
    if (!m_fitPending) return;
    const int fitting = map::options::stepsFittingAtStart(m_fitTarget, pnlMapas->pos(), size());
    if (fitting != m_sizeSteps) guarded(this, [&] { sizeStep(fitting - m_sizeSteps); });
}

void TfrmMapa::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && onOwnSurface(this, e)) guarded(this, [this] { selectionReset(); });
}
