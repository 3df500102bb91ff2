// The map screen by keyboard: a unit's name or sigla typed picks it, the arrows
// lead to the neighbouring unit, Enter or Space picks the unit under the mark, and
// Alt+1..5 picks a region. Keys with a meaning of their own keep it: a name is typed
// from a letter other than L and M (those clear the selection and show the menu),
// or after Ctrl+F, when every letter of the text that follows is typed.
#include <QDateTime>
#include <QFrame>

#include "map/TfrmMapa.h"
#include "platform/widgets/ImageBox.h"

bool TfrmMapa::mapKey(int key, Qt::KeyboardModifiers mods) {
    using map::keyboard::Arrow;
    const bool alt = mods.testFlag(Qt::AltModifier);
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    if (alt && key >= Qt::Key_1 && key <= Qt::Key_5) {
        regionPick(key - Qt::Key_0);
        return true;
    }
    if (alt || (ctrl && key != Qt::Key_F)) return false;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (ctrl) {
        m_searching = true;
        m_typedAtMs = now;
        m_typed.clear();
        return true;
    }
    // A text goes on while its letters follow each other; Ctrl+F counts as its start.
    const bool typing = (m_searching || !m_typed.isEmpty()) && now - m_typedAtMs <= typingPauseMs;
    if (!typing) m_searching = false;
    if (!typing && !m_typed.isEmpty()) {
        // A new text: the one before is remembered, so typing it again moves on.
        m_previousSearch = {m_typed, m_searchTurn};
        m_typed.clear();
    }
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    if ((letter && (typing || (key != Qt::Key_L && key != Qt::Key_M))) || (typing && key == Qt::Key_Space)) {
        m_typed += key == Qt::Key_Space ? QChar(u' ') : QChar(char16_t(u'a' + (key - Qt::Key_A)));
        m_typedAtMs = now;
        const std::vector<int> found = map::keyboard::matches(m_names, m_typed);
        if (found.empty()) return true;
        // The same text typed again moves on to its next unit.
        m_searchTurn =
            m_typed == m_previousSearch.first ? (m_previousSearch.second + 1) % int(found.size()) : 0;
        markUnit(found[std::size_t(m_searchTurn)]);
        return true;
    }
    if (typing && key == Qt::Key_Backspace) {
        m_typed.chop(1);
        m_typedAtMs = now;
        return true;
    }
    if (!m_typed.isEmpty()) m_previousSearch = {m_typed, m_searchTurn};
    m_searching = false;
    m_typed.clear();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!m_neighbourhood) m_neighbourhood = map::keyboard::neighbourhoodOf(m_view, m_units);
        const Arrow arrow = key == Qt::Key_Left    ? Arrow::Left
                            : key == Qt::Key_Right ? Arrow::Right
                            : key == Qt::Key_Up    ? Arrow::Up
                                                   : Arrow::Down;
        // From nowhere, the arrows start at the unit in the middle of the map.
        const int to = m_mark == 0 ? map::keyboard::middle(*m_neighbourhood, m_view.size())
                                   : map::keyboard::step(*m_neighbourhood, m_mark, arrow);
        if (to != 0) markUnit(to);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_mark == 0) return false;
        pickUnit(m_mark);
        return true;
    default:
        return false;
    }
}

void TfrmMapa::markUnit(int slot) {
    m_mark = slot;
    placeMarkRing();
    // Pointing picks; in click mode and sum mode the keyboard picks with Enter or
    // Space, and in the learning mode it answers with Enter.
    if (!m_clickMode && !m_sumMode && !m_learning) pickUnit(slot);
}

void TfrmMapa::placeMarkRing() {
    if (!m_markRing) {
        m_markRing = new QFrame(pnlMapas);
        m_markRing->setObjectName(QStringLiteral("frmMarca"));
        m_markRing->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_markRing->setLineWidth(2);
        QPalette p = m_markRing->palette();
        p.setColor(QPalette::WindowText, QColor(255, 255, 0));
        m_markRing->setPalette(p);
        m_markRing->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (m_mark == 0) {
        m_markRing->hide();
        return;
    }
    // Around the capital's marker (the Distrito Federal's square), in the map's own pixels.
    const QRect onPicture = m_mark == map::unitmap::kDistritoFederal
                                ? m_view.df
                                : QRect(m_view.ref[std::size_t(m_mark)], m_view.marker);
    const double sx = double(imgMapa1->width()) / m_view.size().width();
    const double sy = double(imgMapa1->height()) / m_view.size().height();
    const QRect shown(QPoint(int(onPicture.left() * sx), int(onPicture.top() * sy)),
                      QPoint(int((onPicture.right() + 1) * sx), int((onPicture.bottom() + 1) * sy)));
    m_markRing->setGeometry(shown.adjusted(-4, -4, 4, 4));
    m_markRing->show();
    m_markRing->raise();
}
