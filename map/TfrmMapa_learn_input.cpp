// The map screen's learning mode: the pointer and the keys while it is on.
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>

#include "map/LearnPanel.h"
#include "map/TfrmMapa.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/PointerPosition.h"
#include "platform/widgets/PointerWatch.h"

using map::learn::Kind;
using map::learn::Outcome;
using namespace map::unitmap;

// Clicks on the map and the legend's squares answer; the pointer passing over them
// picks nothing while the mode is on. Installed after the screen's own watches, so
// it sees the pointer first.
void TfrmMapa::watchLearnPointer() {
    new PointerWatch(imgMapa1, [this](QMouseEvent& e) {
        if (!m_learning) return false;
        if (e.type() == QEvent::MouseButtonPress) m_learnPress = e.button() == Qt::LeftButton;
        if (e.type() == QEvent::MouseButtonRelease && e.button() == Qt::LeftButton && m_learnPress) {
            m_learnPress = false;
            if (!imgMapa1->rect().contains(e.position().toPoint())) return true;
            const int slot = unitUnder(platform::pointerOn(imgMapa1, e));
            guarded(this, [&] {
                if (slot != 0 && m_round && !m_round->finished() &&
                    map::learn::answeredOnMap(m_round->kind()))
                    learnAnswer(slot);
            });
        }
        return true;
    });
    for (int r = 1; r <= kRegions; ++r)
        new PointerWatch(pnlRegiao[r], [this, r](QMouseEvent& e) {
            if (!m_learning) return false;
            if (e.type() == QEvent::MouseButtonRelease && e.button() == Qt::LeftButton &&
                pnlRegiao[r]->rect().contains(e.position().toPoint()))
                guarded(this, [&] {
                    if (m_round && !m_round->finished() && m_round->kind() == Kind::RegionOf) learnAnswer(r);
                });
            return true;
        });
    // The panel moves like the others while the layout is unlocked.
    const auto move = [this](QMouseEvent& e) {
        bool used = false;
        guarded(this, [&] {
            used = m_dragging ? panelMove(m_dragging, &e)
                              : e.type() == QEvent::MouseButtonPress && e.button() == Qt::LeftButton &&
                                    panelMove(pnlAprender, &e);
        });
        return used;
    };
    new PointerWatch(imgMover5, move);
    new PointerWatch(pnlAprender, [this, move](QMouseEvent& e) {
        if (!m_dragging && pnlAprender->childAt(e.position().toPoint()) != nullptr) return false;
        return move(e);
    });
}

// The keys while the mode is on: Esc leaves it; on the map's questions the
// type-ahead and the arrows move the mark and Enter answers with it; on the others
// the digits answer (1-4 the choices, 1-5 the legend's regions); before a round
// 1-4 choose the kind of question and Enter starts it. Other keys go to the
// panel's control that holds the focus.
bool TfrmMapa::learnKey(int key, Qt::KeyboardModifiers mods) {
    if (key == Qt::Key_Escape) {
        learnLeave();
        return true;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool alt = mods.testFlag(Qt::AltModifier);
    const int digit = key >= Qt::Key_0 && key <= Qt::Key_9 && !alt ? key - Qt::Key_0 : -1;
    // Enter on a button of the panel presses it.
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    if (enter && focused && pnlAprender->isAncestorOf(focused) && focused->isVisible() &&
        focused->isEnabled()) {
        focused->click();
        return true;
    }
    if (!m_round) {
        if (digit >= 1 && digit <= int(map::learn::kKinds.size())) {
            cboTipo->setCurrentIndex(digit - 1);
            return true;
        }
        if (enter) {
            if (cmdComecar->isEnabled()) cmdComecarClick();
            return true;
        }
        return false;
    }
    if (m_round->finished()) {
        if (enter) {
            cmdNovaRodadaClick();
            return true;
        }
        return false;
    }
    const map::learn::Question& q = m_round->question();
    if (!map::learn::answeredOnMap(q.kind)) {
        if (digit < 0) return false;
        const int answer = map::learn::answerOfDigit(q.kind, q.choices, digit);
        if (answer != 0) learnAnswer(answer);
        return true;
    }
    // Space answers too, unless it goes on a name being typed.
    if (enter || (key == Qt::Key_Space && m_typed.isEmpty() && !m_searching)) {
        if (m_mark != 0) learnAnswer(m_mark);
        return true;
    }
    if (alt) return true; // no region picked in the middle of a question
    return mapKey(key, mods);
}
