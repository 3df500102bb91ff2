// The map screen's learning mode: a panel that offers a round of questions on the
// map (where a unit lies, its capital, whose capital a city is, its region), asks
// them one by one, and at the end shows the score, the time taken and the units
// missed, painted on the map. Answers on the map are clicks (never the pointer
// passing over) or Enter on the keyboard's mark; the others are the panel's
// choices or the legend's squares, or their digit keys.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <algorithm>

#include "map/LearnBest.h"
#include "map/LearnFacts.h"
#include "map/LearnPanel.h"
#include "map/LearnText.h"
#include "map/TfrmMapa.h"
#include "platform/Accessible.h"
#include "storage/Database.h"

using map::learn::Kind;
using map::learn::Outcome;
using namespace map::unitmap;

using map::learn::kMissedColour;
using map::learn::kWrongColour;
void TfrmMapa::spdAprenderClick() {
    menuCloseRule();
    if (m_learning) {
        learnLeave();
        return;
    }
    learnRemember();
    selectionReset();
    m_learning = true;
    m_round.reset();
    cmdComecar->setEnabled(m_dbAvailable);
    learnShow();
    pnlAprender->show();
    pnlAprender->raise();
    cboTipo->setFocus();
}

void TfrmMapa::learnLeave() {
    learnUnpaint();
    m_round.reset();
    m_learning = false;
    m_learnPress = false;
    pnlAprender->hide();
    selectionReset();
    learnGiveBack();
}

void TfrmMapa::learnRemember() {
    m_learnReturn = LearnReturn{};
    m_learnReturn.unit = m_unit;
    m_learnReturn.region = m_region;
    if (m_sumMode)
        for (int s = 1; s <= kSlots; ++s)
            if (m_selection.selected(s) && s != m_unit) m_learnReturn.added.push_back(s);
}

// Picked again without their flash: the map, the data panel, the bars and the
// sums come back as they were.
void TfrmMapa::learnGiveBack() {
    const int pause = flashPauseMs;
    flashPauseMs = 0;
    if (m_learnReturn.region != 0 && !m_sumMode) {
        regionPick(m_learnReturn.region);
    } else {
        for (const int s : m_learnReturn.added)
            pickUnit(s);
        if (m_learnReturn.unit != 0) pickUnit(m_learnReturn.unit);
    }
    flashPauseMs = pause;
    m_learnReturn = LearnReturn{};
}

std::uint32_t TfrmMapa::learnNextSeed() {
    if (learnSeed == 0) return QRandomGenerator::global()->generate();
    return learnSeed + m_learnRounds++;
}

void TfrmMapa::cmdComecarClick() {
    if (!m_learning || !m_dbAvailable) return;
    const Kind kind = map::learn::kKinds[std::size_t(std::max(0, cboTipo->currentIndex()))];
    const int length = rbTodas->isChecked() ? map::learn::kWholeRound : map::learn::kShortRound;
    learnStart(map::learn::Round::draw(map::learn::readFacts(*m_db), kind, length, learnNextSeed()));
}

void TfrmMapa::cmdRepetirClick() {
    if (!m_round || !m_round->finished() || m_round->missed().empty()) return;
    learnStart(m_round->repeatMisses(learnNextSeed()));
}

void TfrmMapa::cmdNovaRodadaClick() {
    if (!m_round || !m_round->finished()) return;
    learnStart(m_round->another(learnNextSeed()));
}

void TfrmMapa::learnStart(map::learn::Round round) {
    learnUnpaint();
    repaintMap();
    m_round = std::move(round);
    m_roundClock.start();
    m_roundMs = 0;
    m_mark = 0;
    placeMarkRing();
    learnShow();
    if (cmdEscolha[0]->isVisible()) cmdEscolha[0]->setFocus();
}

void TfrmMapa::learnAnswer(int picked) {
    if (!m_round || m_round->finished()) return;
    const map::learn::Question asked = m_round->question();
    const Outcome outcome = m_round->answer(picked);
    if (outcome == Outcome::Ignored) return;
    // The next name typed starts afresh.
    m_typed.clear();
    m_searching = false;
    learnUnpaint();
    const QRgb colour = regionColour(m_units.region[asked.slot]);
    if (outcome == Outcome::Right) {
        learnFlash(asked.slot, colour);
    } else {
        if (map::learn::answeredOnMap(asked.kind) && picked != asked.slot) learnPaint(picked, kWrongColour);
        learnPaint(asked.slot, colour);
    }
    if (m_round->finished()) {
        m_roundMs = m_roundClock.elapsed();
        learnUnpaint();
        for (const int slot : m_round->missed())
            learnPaint(slot, kMissedColour);
        if (const auto score = map::learn::scoreOf(*m_round); score && m_dbAvailable)
            map::learn::keepBest(*m_db, m_round->kind(), *score);
    }
    repaintMap();
    learnShow();
}

void TfrmMapa::learnShow() {
    const bool asking = m_round && !m_round->finished();
    const bool ended = m_round && m_round->finished();
    pnlAprInicio->setVisible(!m_round);
    pnlAprPergunta->setVisible(asking);
    pnlAprFim->setVisible(ended);
    if (asking) {
        const map::learn::Question& q = m_round->question();
        lblPergunta->setText(q.text);
        lblProgresso->setText(map::learn::progressText(*m_round));
        for (std::size_t i = 0; i < cmdEscolha.size(); ++i) {
            const bool offered = q.kind == Kind::CapitalOf && i < q.choiceTexts.size();
            cmdEscolha[i]->setVisible(offered);
            // The button says its name as it is, never "&" as a shortcut.
            cmdEscolha[i]->setText(offered ? QString(q.choiceTexts[i]).replace(u'&', QStringLiteral("&&"))
                                           : QString());
            cmdEscolha[i]->setAccessibleName(
                offered ? QStringLiteral("%1: %2").arg(i + 1).arg(q.choiceTexts[i]) : QString());
        }
        // A screen reader is told the new question.
        QAccessibleEvent e(lblPergunta, QAccessible::NameChanged);
        platform::access::tell(e);
    }
    if (ended) {
        lblAcertos->setText(map::learn::scoreText(*m_round));
        lblTempo->setText(map::learn::timeText(m_roundMs));
        const QStringList missed = map::learn::missedNames(*m_round);
        lblErros->setText(missed.isEmpty() ? QStringLiteral("Nenhum erro")
                                           : QStringLiteral("Errados: ") + missed.join(QStringLiteral(", ")));
        cmdRepetir->setEnabled(!missed.isEmpty());
        QAccessibleEvent e(lblAcertos, QAccessible::NameChanged);
        platform::access::tell(e);
    }
    learnShowBest();
}

void TfrmMapa::learnShowBest() {
    const Kind kind =
        m_round ? m_round->kind() : map::learn::kKinds[std::size_t(std::max(0, cboTipo->currentIndex()))];
    std::optional<map::learn::Score> best;
    if (m_dbAvailable) best = map::learn::readBest(*m_db, kind);
    lblMelhor->setText(map::learn::bestText(best));
}
