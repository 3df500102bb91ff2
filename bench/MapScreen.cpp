/*
 * Builds a shown map screen on its own copy of the shipped database and drives it with synthetic
 * pointer moves. A pick succeeds when the screen reports the target unit as highlighted after the
 * move.
 */
#include "MapScreen.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <stdexcept>

#include "map/UnitTable.h"
#include "platform/widgets/ImageBox.h"

namespace benchsupport {

MapScreen::MapScreen(QSize window) {
    if (copyShippedDatabase(m_dir).empty()) throw std::runtime_error("cannot copy the shipped database");
    frm = std::make_unique<TfrmMapa>(m_dir.path().toStdString() + "/");
    frm->flashPauseMs = 0;
    frm->setGeometry(QRect(QPoint(0, 0), window));
    frm->show();
    // Handling the pending events lets the show take effect before the selection is reset.
    QApplication::processEvents();
    frm->selectionReset();
}

bool MapScreen::ready() const {
    return frm->databaseAvailable() && frm->mapScale() == 1.0f && !frm->clickMode();
}

void MapScreen::hover(QPointF p) {
    QMouseEvent e(QEvent::MouseMove, p, frm->imgMapa1->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(frm->imgMapa1, &e);
}

bool MapScreen::pick(int slot) {
    hover(QPointF(frm->unitTable().ref[slot]));
    return frm->highlightedUnit() == slot;
}

bool MapScreen::pickOnView(int slot) {
    // The view's reference points are in device pixels, so they are divided by the ratio: at 2.0,
    // the point (400, 300) becomes logical (200, 150).
    hover(QPointF(frm->keyMapView().ref[slot]) / frm->imgMapa1->devicePixelRatioF());
    return frm->highlightedUnit() == slot;
}

std::unique_ptr<MapScreen> readyScreen(benchmark::State& state, QSize window) {
    auto s = std::make_unique<MapScreen>(window);
    if (s->ready()) return s;
    state.SkipWithError("map screen not ready");
    return nullptr;
}

} // namespace benchsupport
