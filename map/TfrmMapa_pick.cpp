// The map screen: picking units and regions, highlighting and the selection reset.
#include <QFrame>
#include <QLabel>
#include <QThread>
#include <cmath>

#include "map/TfrmMapa.h"
#include "platform/FloodFill.h"
#include "platform/widgets/ImageBox.h"

using platform::BrushStyle;
using namespace map::unitmap;

void TfrmMapa::pause() {
    if (flashPauseMs > 0) QThread::msleep(static_cast<unsigned long>(flashPauseMs));
}

// Repaints at once what changed on the picture since the last repaint, in the
// displayed map's own (possibly stretched) pixels.
void TfrmMapa::repaintMap() {
    if (m_dirty.isEmpty()) return;
    const double sx = double(imgMapa1->width()) / imgMapa1->picture().width();
    const double sy = double(imgMapa1->height()) / imgMapa1->picture().height();
    const QRect shown(
        QPoint(int(std::floor(m_dirty.left() * sx)) - 1, int(std::floor(m_dirty.top() * sy)) - 1),
        QPoint(int(std::ceil((m_dirty.right() + 1) * sx)) + 1,
               int(std::ceil((m_dirty.bottom() + 1) * sy)) + 1));
    m_dirty = QRect();
    imgMapa1->repaint(shown);
}

// Fills the region of reference point n (1..28). A region known to hold nothing
// but the base colour is skipped when it is filled with the base colour again:
// the picture would not change.
void TfrmMapa::fill(int n, QRgb colour, bool hatch) {
    const bool toBase = !hatch && colour == m_units.baseColour;
    if (toBase && !m_painted[n]) return;
    // Made at the first fill: the map is shown without one.
    if (!m_filler) m_filler = std::make_unique<platform::RegionFiller>(m_view.keymap, m_units.border);
    m_dirty |= m_filler->fill(imgMapa1->canvas(), m_view.ref[n], colour,
                              hatch ? BrushStyle::DiagCross : BrushStyle::Solid);
    m_painted[n] = !toBase;
}

void TfrmMapa::drawMarker(int n) {
    const QPoint at = m_view.ref[n];
    m_painted[n] = true;
    m_dirty |= QRect(at, m_markerShown.size());
    QImage& map = imgMapa1->canvas();
    for (int y = 0; y < m_markerShown.height(); ++y)
        for (int x = 0; x < m_markerShown.width(); ++x)
            if (map.valid(at.x() + x, at.y() + y))
                map.setPixel(at.x() + x, at.y() + y, m_markerShown.pixel(x, y));
}

int TfrmMapa::unitUnder(QPointF onMap) const {
    return unitAt(m_view, m_units, pixelUnder(onMap, imgMapa1->size(), m_view.size()));
}

void TfrmMapa::unitPick() {
    pickUnit(unitUnder(m_pointer));
}

void TfrmMapa::pickUnit(int s) {
    if (s == 0 || s == m_unit) return;
    highlightClearing();
    if (pnlDados2->isHidden()) pnlDados2->show();
    if (m_sumMode && m_selection.selected(s)) return;
    m_unit = s;
    unitDataRead(s);
    const QRgb colour = regionColour(m_units.region[s]);
    if (s != kDistritoFederal) {
        fill(s, colour, true);
        repaintMap();
        pause();
        fill(s, kWhite, true);
        repaintMap();
        pause();
        fill(s, colour, false);
    }
    if (s == kPara) fill(kMarajo, colour, false);
    if (s != kDistritoFederal) drawMarker(s);
    repaintMap();
    barUpdate(s);
    announceUnit(s);
}

void TfrmMapa::highlightClearing() {
    if (m_sumMode) return;
    m_selection.setCount(0);
    if (m_unit == 0 && m_region == 0) return;
    for (int n = 1; n <= kPoints; ++n)
        if (n != kDistritoFederal) fill(n, m_units.baseColour, false);
    m_unit = 0;
    m_region = 0;
}

void TfrmMapa::regionPick(int r) {
    if (r == m_region) return;
    highlightClearing();
    if (pnlDados2->isVisible()) pnlDados2->hide();
    // The region's own units add up whatever the mode; the mode comes back on every
    // way out, also when a unit's figures cannot be read.
    const bool sumMode = m_sumMode;
    // Outside sum mode the region's sums start from zero, not from the unit picked before.
    if (!sumMode) m_selection.zeroRunning();
    m_sumMode = true;
    const struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{m_sumMode, sumMode};
    const QRgb colour = regionColour(r);
    for (int s = 1; s <= kSlots; ++s) {
        if (m_units.region[s] != r) continue;
        if (s != kDistritoFederal) fill(s, colour, true);
        repaintMap();
    }
    pause();
    for (int s = 1; s <= kSlots; ++s) {
        if (m_units.region[s] != r) continue;
        if (s != kDistritoFederal) {
            fill(s, colour, false);
            drawMarker(s);
        }
        barUpdate(s);
        if (!sumMode) m_selection.unselect(s);
    }
    if (r == 1) fill(kMarajo, colour, false);
    if (!sumMode) m_selection.zeroRunning();
    clearUnitTexts();
    m_region = r;
    repaintMap();
}

void TfrmMapa::clearUnitTexts() {
    for (QLabel* l : {lblCapita, lblEstad, lblPrefeito, lblGovernador})
        l->clear();
}

void TfrmMapa::selectionReset() {
    for (int n = 1; n <= kPoints; ++n)
        if (n != kDistritoFederal) fill(n, m_units.baseColour, false);
    repaintMap();
    m_selection.reset();
    lblSelecionados->setText(QStringLiteral("Estados: 0"));
    lblSelecionados->adjustSize();
    m_mark = 0;
    if (m_markRing) m_markRing->hide();
    m_unit = 0;
    m_region = 0;
    clearUnitTexts();
    barReset();
    if (pnlDados2->isVisible()) pnlDados2->hide();
}
