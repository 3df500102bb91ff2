// The map screen's learning mode: the answers painted on the map, and taken off it.
#include <algorithm>

#include "map/LearnPanel.h"
#include "map/TfrmMapa.h"
#include "platform/widgets/ImageBox.h"

using map::learn::Kind;
using map::learn::Outcome;
using namespace map::unitmap;

// Fills a unit (both pieces of Pará; the Distrito Federal's square) in `colour`.
void TfrmMapa::learnPaint(int slot, QRgb colour) {
    if (slot < 1 || slot > kSlots) return;
    if (slot == kDistritoFederal) {
        // No fill reaches inside the square: it is painted within its outline, and
        // put back as it was.
        if (std::find(m_learnPainted.begin(), m_learnPainted.end(), slot) == m_learnPainted.end())
            m_learnDfSaved = imgMapa1->picture().copy(m_view.df);
        // In the picture's own pixels, whatever the screen's ratio.
        QImage& map = imgMapa1->canvas();
        const QRect inside = m_view.df.adjusted(1, 1, -1, -1);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (map.valid(x, y)) map.setPixel(x, y, colour);
        m_dirty |= m_view.df;
        m_learnPainted.push_back(slot);
        return;
    }
    m_learnPainted.push_back(slot);
    fill(slot, colour, false);
    if (slot == kPara) fill(kMarajo, colour, false);
}

// A right answer flashes like a unit picked: hatched in its colour, in white, then whole.
void TfrmMapa::learnFlash(int slot, QRgb colour) {
    if (slot != kDistritoFederal) {
        fill(slot, colour, true);
        repaintMap();
        pause();
        fill(slot, kWhite, true);
        repaintMap();
        pause();
    }
    learnPaint(slot, colour);
}

void TfrmMapa::learnUnpaint() {
    for (const int slot : m_learnPainted) {
        if (slot == kDistritoFederal) {
            if (m_learnDfSaved.isNull()) continue;
            QImage& map = imgMapa1->canvas();
            for (int y = 0; y < m_learnDfSaved.height(); ++y)
                for (int x = 0; x < m_learnDfSaved.width(); ++x)
                    if (map.valid(m_view.df.left() + x, m_view.df.top() + y))
                        map.setPixel(m_view.df.left() + x, m_view.df.top() + y, m_learnDfSaved.pixel(x, y));
            m_dirty |= m_view.df;
            m_learnDfSaved = QImage();
            continue;
        }
        fill(slot, m_units.baseColour, false);
        if (slot == kPara) fill(kMarajo, m_units.baseColour, false);
    }
    m_learnPainted.clear();
}
