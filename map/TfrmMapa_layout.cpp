// The map screen: movable panels, the size steps of the map and the options record.
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

#include "keymap/MapGeometry.h"
#include "map/BaseMap.h"
#include "map/Modes.h"
#include "map/OptionsRecord.h"
#include "map/TfrmMapa.h"
#include "platform/FloodFill.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/ImageButton.h"
#include "storage/Database.h"
#include "storage/Transaction.h"

void TfrmMapa::showLayoutHandles(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{imgMover1, imgMover2, imgMover3, imgMover4, imgMover5,
                                                      cmdSetaCima, cmdSetaBaixo})
        w->setVisible(on);
}

void TfrmMapa::layoutLockToggle() {
    showLayoutHandles(m_locked);
    m_locked = !m_locked;
    showModes();
}

void TfrmMapa::showModes() {
    const QString text = map::modes::shown(m_sumMode, m_clickMode, !m_locked);
    lblModos->setText(text);
    lblModos->adjustSize();
    lblModos->setVisible(!text.isEmpty());
}

void TfrmMapa::fitToWindow() {
    m_fitPending = false;
    const int n = map::options::stepsFittingWindow(pnlMapas->pos(), size()) - m_sizeSteps;
    if (n != 0) sizeStep(n);
}

// Follows the pointer from the press on a panel or its handle until the release.
bool TfrmMapa::panelMove(QWidget* panel, QMouseEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (m_locked) return false;
        if (panel != pnlMapas) panel->raise();
        if (panel == pnlMapas) m_fitPending = false; // the user places the map
        keepBehind();
        m_dragging = panel;
        m_dragOffset = e->globalPosition().toPoint() - panel->pos();
        return true;
    case QEvent::MouseMove:
        if (e->buttons() == Qt::NoButton) break;
        panel->move(e->globalPosition().toPoint() - m_dragOffset);
        return true;
    case QEvent::MouseButtonRelease:
        if (e->buttons() != Qt::NoButton) return true;
        m_dragging = nullptr;
        if (panel == pnlMapas) keepBehind();
        return true;
    default:
        break;
    }
    m_dragging = nullptr;
    return false;
}

int TfrmMapa::sizeStepsAllowed() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return map::options::maxSizeStepsOn(s ? s->size() : QSize(1920, 1080));
}

QSize TfrmMapa::coveredAtStart() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : size();
}

void TfrmMapa::sizeStep(int n) {
    // Bounded by the screen too: a map many times the screen's size only costs memory.
    const int steps = std::min(map::options::clampSizeSteps(m_sizeSteps + n), sizeStepsAllowed());
    // A step beyond a bound changes nothing: the map and the selection stay.
    if (n != 0 && steps == m_sizeSteps) return;
    n = steps - m_sizeSteps;
    m_sizeSteps = steps;
    const QSize size = imgMapa1->size() + keymap::kSizeStep * n;
    imgMapa1->resize(size);
    imgMapa2->resize(size);
    m_scale = static_cast<float>(keymap::kKeyMapSize.width()) / static_cast<float>(imgMapa2->width());
    pnlMapas->resize(imgMapa1->size());
    // Every unit in the base colour already: the reset below has nothing to fill.
    drawMaps();
    m_dirty = QRect(); // the new picture is painted whole
    m_painted.fill(false);
    m_learnPainted.clear(); // nothing painted on the new picture
    m_learnDfSaved = QImage();
    selectionReset();
}

QSize TfrmMapa::mapDeviceSize() const {
    const qreal ratio = devicePixelRatioF();
    return {qRound(imgMapa1->width() * ratio), qRound(imgMapa1->height() * ratio)};
}

void TfrmMapa::drawMaps() {
    const qreal ratio = devicePixelRatioF();
    const QSize device = mapDeviceSize();
    if (m_view.size() != device) {
        // The old pictures go before the new ones are drawn: at the largest sizes
        // each takes tens of megabytes.
        m_filler.reset(); // its regions were worked out on the other key map
        imgMapa2->setPicture(QImage());
        m_view = map::unitmap::KeyMapView();
        m_view = map::unitmap::viewFor(device, m_keymap, m_units);
        m_markerShown = map::unitmap::markerAt(m_marker, m_view.marker);
        m_neighbourhood.reset(); // worked out again on the new picture when an arrow asks
    }
    QImage key = m_view.keymap;
    key.setDevicePixelRatio(ratio);
    imgMapa2->setPicture(key);
    imgMapa1->setPicture(QImage());
    QImage base = map::unitmap::basePicture(m_view.keymap, m_units, m_view.df);
    base.setDevicePixelRatio(ratio);
    imgMapa1->setPicture(base);
    if (m_markRing) placeMarkRing();
}

void TfrmMapa::screenChange() {
    if (mapDeviceSize() != m_view.size()) guarded(this, [this] { sizeStep(0); });
}

void TfrmMapa::cmdSetaCimaClick() {
    m_fitPending = false; // the user's size from now on
    sizeStep(1);
}

void TfrmMapa::cmdSetaBaixoClick() {
    m_fitPending = false;
    sizeStep(-1);
}

void TfrmMapa::defaultLayout() {
    m_fitPending = false;
    sizeStep(-m_sizeSteps);
    pnlBarras->move(50, 110);
    pnlRegioes->move(pnlBarras->x() + pnlBarras->width() - pnlRegioes->width(), 390);
    pnlDados2->move(50, 500);
    pnlMapas->move(280, 30);
    pnlAprender->move(map::options::formDefaults().learnPos);
}

map::options::Options TfrmMapa::currentOptions() const {
    map::options::Options o;
    o.clickMode = m_clickMode;
    o.locked = m_locked;
    o.menuPinned = m_menuPinned;
    o.sumMode = m_sumMode;
    o.pos = {pnlRegioes->pos(), pnlDados2->pos(), pnlBarras->pos(), pnlMapas->pos()};
    o.sizeSteps = m_sizeSteps;
    o.learnPos = pnlAprender->pos();
    return o;
}

int TfrmMapa::optionsLoad() {
    if (!m_dbAvailable) return 0;
    const storage::Result r = m_db->query(map::options::kSelect);
    if (r.atEnd()) return 0;
    const std::string record = r.fieldText("valor");

    const map::options::Options current = currentOptions();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1920, 1080);
    const map::options::Loaded loaded = map::options::decode(record, screenSize, current);
    const map::options::Options& o = loaded.opt;

    m_clickMode = o.clickMode;
    if (m_clickMode) spdClicavel->setPressed(true);
    if (!o.locked) {
        spdLock->setPressed(true);
        showLayoutHandles(true);
        m_locked = false;
    }
    m_menuPinned = o.menuPinned;
    if (m_menuPinned) {
        spdMenuFixo->setPressed(true);
        pnlMenu2->show();
    }
    m_sumMode = o.sumMode;
    if (m_sumMode) spdSomar->setPressed(true);
    showModes();
    QWidget* const panels[] = {pnlRegioes, pnlDados2, pnlBarras, pnlMapas};
    for (int i = 0; i < 4; ++i)
        panels[i]->move(o.pos[i]);
    pnlAprender->move(o.learnPos);
    return o.sizeSteps;
}

void TfrmMapa::optionsSave() {
    // A read-only database was told at start: leaving must still be possible.
    if (!m_dbAvailable || m_db->readOnly()) return;
    const std::string record = map::options::encode(currentOptions());
    // Both statements or neither: a failed insert must not leave the record deleted.
    storage::Transaction t(*m_db);
    m_db->execute(map::options::kDelete);
    m_db->execute(map::options::insertStatement(record));
    t.commit();
}
