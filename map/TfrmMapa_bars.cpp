// The map screen: the unit data panel, the national totals and the share bars.
#include <QFrame>
#include <QLabel>
#include <QRegion>

#include "map/TfrmMapa.h"
#include "platform/widgets/ImageBox.h"
#include "storage/Database.h"
#include "storage/Numbers.h"
#include "storage/Text.h"

void TfrmMapa::unitDataRead(int slot, bool full) {
    if (!m_dbAvailable) return;
    const int code = m_units.code[slot];
    if (!full) {
        m_figures[slot] = map::unitdata::readFigures(*m_db, code);
        return;
    }
    const map::unitdata::Panel p = map::unitdata::readUnit(*m_db, code, m_figures[slot]);
    showDataPanel(p);
}

namespace {

// An office holder's name with its title and party label: title and party show
// only with a name. Returns whether they show.
bool showHolder(QLabel* title, QLabel* name, QLabel* party, const std::string& holder, const std::string& sigla,
                const std::string& partyName) {
    name->setText(storage::text::toWidget(holder));
    const bool shown = !holder.empty();
    title->setVisible(shown);
    party->setVisible(shown);
    party->setText(storage::text::toWidget(sigla));
    party->setToolTip(storage::text::toWidget(partyName));
    return shown;
}

} // namespace

void TfrmMapa::showDataPanel(const map::unitdata::Panel& p) {
    lblEstad->setText(storage::text::toWidget(p.estado));
    lblCapita->setText(storage::text::toWidget(p.capital));
    const bool gov = showHolder(lblTitGovernador, lblGovernador, lblPartidoGov, p.governor, p.governorParty,
                                p.governorPartyName);
    const bool mayor =
        showHolder(lblTitPrefeito, lblPrefeito, lblPartidoPref, p.mayor, p.mayorParty, p.mayorPartyName);
    lblTitPartido->setVisible(gov || mayor);
}

void TfrmMapa::nationalTotalsReload() {
    if (!m_dbAvailable) return;
    m_totals = map::bars::readTotals(*m_db);
}

namespace {

// A sum that is wider than its label is shown a little smaller rather than cut.
void setFitting(QLabel* l, const QString& text) {
    QFont f = l->font();
    f.setPixelSize(11);
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > l->width() - 2)
        f.setPixelSize(f.pixelSize() - 1);
    l->setFont(f);
    l->setText(text);
}

} // namespace

void TfrmMapa::setBar(int i, int top, int height) {
    bar[i]->setGeometry(bar[i]->x(), top, bar[i]->width(), height);
}

void TfrmMapa::barUpdate(int s) {
    if (!m_dbAvailable) return;
    if (!m_sumMode) m_bars.zero();
    if (!m_selected[s]) {
        const map::unitdata::Figures& f = m_figures[s];
        if (f.pib == 0 || f.area == 0 || f.population == 0) unitDataRead(s, false);
        const double figure[3] = {m_figures[s].population, m_figures[s].area, m_figures[s].pib};
        for (int i = 0; i < 3; ++i) {
            int& h = m_bars.heights[i];
            h = map::bars::grow(h, figure[i], m_totals.v[i]);
            setBar(i, barFrame[i]->y() + map::bars::kFull - h, h);
            m_bars.sums[i] += static_cast<float>(figure[i]);
            setFitting(sumLabel[i], storage::numbers::grouped(m_bars.sums[i], i == map::bars::kPib ? 2 : 0));
        }
        // The panel at once: what can have changed in it, that is the bar columns
        // with their tracks and the sums under them.
        QRegion changed;
        for (int i = 0; i < 3; ++i)
            changed += QRect(bar[i]->x(), barFrame[i]->y(), imgGrafico[i]->geometry().right() - bar[i]->x() + 1,
                             map::bars::kFull) |
                       sumLabel[i]->geometry();
        pnlBarras->repaint(changed);
        if (m_sumMode) {
            m_selected[s] = true;
            ++m_count;
            if (m_count == 26) {
                for (int i : {map::bars::kPib, map::bars::kPop}) {
                    setBar(i, barFrame[i]->y(), map::bars::kFull);
                    bar[i]->repaint();
                }
            }
        } else {
            m_count = 1;
        }
    }
    lblSelecionados->setText(QStringLiteral("Estados: ") + QString::number(m_count));
    lblSelecionados->adjustSize();
}

void TfrmMapa::barReset() {
    for (int i = 0; i < 3; ++i) setBar(i, barFrame[i]->y() + 200, 1);
    m_bars.zero();
    for (QLabel* l : {lbla, lblp, lblPi}) l->clear();
}
