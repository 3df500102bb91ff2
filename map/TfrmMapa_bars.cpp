// The map screen: the unit data panel, the national totals and the share bars.
#include <QFrame>
#include <QLabel>
#include <QRegion>

#include "map/FigureTips.h"
#include "map/TfrmMapa.h"
#include "platform/widgets/FitLabel.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/PlainToolTip.h"
#include "storage/Database.h"
#include "storage/Numbers.h"
#include "storage/Text.h"

// Does nothing without a database; otherwise reads the unit's panel data by its code, with the
// figures held for that slot, and shows it at once.
void TfrmMapa::unitDataRead(int slot) {
    if (!m_dbAvailable) return;
    const map::unitdata::Panel p = map::unitdata::readUnit(*m_db, m_units.code[slot], m_figures[slot]);
    showDataPanel(p);
}

namespace {

// An office holder's name with its title and party label: title and party show
// only with a name. Returns whether they show.
bool showHolder(QLabel* title, QLabel* name, FitLabel* party, const std::string& holder,
                const std::string& sigla, const std::string& partyName) {
    name->setText(storage::text::toWidget(holder));
    // An empty holder hides the title and party labels, but the party text and tooltip are still
    // set, so they are already current when the labels show again.
    const bool shown = !holder.empty();
    title->setVisible(shown);
    party->setVisible(shown);
    party->setFittingText(storage::text::toWidget(sigla));
    party->setToolTip(platform::tooltip::plain(storage::text::toWidget(partyName)));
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
    // The shared party heading shows if either the governor or the mayor shows, and hides only
    // when both names are empty.
    lblTitPartido->setVisible(gov || mayor);
}

// Rereads the keyboard search names along with the totals and references, so names changed in the
// database reach the typed-name matching.
void TfrmMapa::nationalTotalsReload() {
    if (!m_dbAvailable) return;
    m_totals = map::bars::readTotals(*m_db);
    m_references = map::figuretips::readReferences(*m_db);
    m_names = map::keyboard::readNames(*m_db, m_units);
}

void TfrmMapa::showFigureTips(bool shown) {
    namespace tips = map::figuretips;
    const tips::Figures& sums = m_selection.running().sums;
    // Hidden tips are empty strings, which clear any tip set before.
    const QString texts[] = {shown ? tips::population(sums, m_totals.exact, m_references) : QString(),
                             shown ? tips::area(sums, m_totals.exact, m_references) : QString(),
                             shown ? tips::pib(sums, m_totals.exact, m_references) : QString()};
    // Each figure's tip goes on its sum label, its bar and its graph image alike.
    for (int i = 0; i < 3; ++i)
        for (QWidget* w : {static_cast<QWidget*>(sumLabel[i]), static_cast<QWidget*>(bar[i]),
                           static_cast<QWidget*>(imgGrafico[i])})
            w->setToolTip(texts[i]);
}

// Only the top and height change; x and width stay as laid out.
void TfrmMapa::setBar(int i, int top, int height) {
    bar[i]->setGeometry(bar[i]->x(), top, bar[i]->width(), height);
}

void TfrmMapa::barUpdate(int s) {
    if (!m_dbAvailable) return;
    // Outside sum mode the running sums start again, so each pick shows its own figures alone.
    if (!m_sumMode) m_selection.zeroRunning();
    // A unit already selected adds nothing; only the count label is refreshed.
    if (!m_selection.selected(s)) {
        const map::unitdata::Figures& f = map::unitdata::figuresForBars(*m_db, m_units.code[s], m_figures[s]);
        const std::array<double, 3> figures = {f.population, f.area, f.pib};
        m_selection.add(s, figures, m_totals, m_sumMode);
        QRegion changed;
        for (int i = 0; i < 3; ++i) {
            const int h = m_selection.shownHeight(i);
            // Bars grow upward from a fixed bottom: with a height of 40, the top sits 40 pixels
            // above the frame's y plus kFull.
            setBar(i, barFrame[i]->y() + map::bars::kFull - h, h);
            sumLabel[i]->setFittingText(
                storage::numbers::grouped(m_selection.running().sums[i], i == map::bars::kPib ? 2 : 0));
            // What can have changed: the bar column with its track, and the sum under it.
            changed += QRect(bar[i]->x(), barFrame[i]->y(),
                             imgGrafico[i]->geometry().right() - bar[i]->x() + 1, map::bars::kFull) |
                       sumLabel[i]->home() | sumLabel[i]->geometry();
        }
        // Repaints only the changed columns and sum labels, and does it at once.
        pnlBarras->repaint(changed);
        showFigureTips(true);
    }
    lblSelecionados->setText(QStringLiteral("Estados: ") + QString::number(m_selection.count()));
    lblSelecionados->adjustSize();
}

void TfrmMapa::barReset() {
    for (int i = 0; i < 3; ++i)
        setBar(i, barFrame[i]->y() + 200, 1);
    m_selection.zeroRunning();
    for (FitLabel* l : sumLabel)
        l->clearText();
    showFigureTips(false);
}
