// The map screen to a screen reader: the displayed map is a list of the 27 units,
// each named ("São Paulo (SP)"), described by its figures and placed on the screen
// where it lies on the map; a unit picked is told as it is picked (focus and
// selection). The image buttons, the region squares and the panels' value labels
// get names of their own.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <cmath>

#include "map/TfrmMapa.h"
#include "map/UnitBounds.h"
#include "map/UnitNaming.h"
#include "platform/Accessible.h"
#include "platform/widgets/FieldName.h"
#include "platform/widgets/FitLabel.h"
#include "platform/widgets/ImageBox.h"
#include "platform/widgets/ImageButton.h"

using map::unitmap::kSlots;

namespace {

// One unit of the map: a list item without an object of its own.
class UnitItem : public QAccessibleInterface {
public:
    UnitItem(TfrmMapa* form, int slot) : m_form(form), m_slot(slot) {}

    bool isValid() const override { return !m_form.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    QPointer<TfrmMapa> m_form;
    int m_slot;
};

// The displayed map: a list of the units, in slot order.
class MapList : public QAccessibleWidget {
public:
    explicit MapList(TfrmMapa* form) : QAccessibleWidget(form->imgMapa1, QAccessible::List), m_form(form) {}
    ~MapList() override {
        for (const QAccessible::Id id : m_items)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return kSlots; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // Where `slot` lies on the screen, in the map's own pixels made global.
    QRect unitRect(int slot) const;

private:
    TfrmMapa* m_form;
    mutable std::array<QAccessible::Id, kSlots> m_items{}; // made when first asked for
    mutable qint64 m_boundsOf = 0;                         // the key map the bounds were found on
    mutable std::array<QRect, kSlots + 1> m_bounds{};
};

MapList* mapOf(TfrmMapa* form) {
    return static_cast<MapList*>(QAccessible::queryAccessibleInterface(form->imgMapa1));
}

QWindow* UnitItem::window() const {
    return m_form ? mapOf(m_form)->window() : nullptr;
}

QAccessibleInterface* UnitItem::parent() const {
    return m_form ? mapOf(m_form) : nullptr;
}

QString UnitItem::text(QAccessible::Text t) const {
    if (!m_form) return {};
    switch (t) {
    case QAccessible::Name:
        return map::unitdata::unitName(m_form->database(), m_slot);
    case QAccessible::Description:
        return map::unitdata::unitDescription(m_form->database(), m_slot);
    default:
        return {};
    }
}

QRect UnitItem::rect() const {
    return m_form ? mapOf(m_form)->unitRect(m_slot) : QRect();
}

QAccessible::State UnitItem::state() const {
    QAccessible::State s;
    if (!m_form) {
        s.invalid = true;
        return s;
    }
    s.invisible = !m_form->imgMapa1->isVisible();
    s.selectable = true;
    // Shown as picked: the unit highlighted, a unit of the region highlighted, a unit in the sum.
    const int region = m_form->highlightedRegion();
    s.selected = m_form->highlightedUnit() == m_slot || m_form->selected(m_slot) ||
                 (region != 0 && m_form->unitTable().region[m_slot] == region);
    s.focused = m_form->highlightedUnit() == m_slot;
    return s;
}

QAccessibleInterface* MapList::child(int index) const {
    if (index < 0 || index >= kSlots) return nullptr;
    QAccessible::Id& id = m_items[std::size_t(index)];
    if (!id) id = QAccessible::registerAccessibleInterface(new UnitItem(m_form, index + 1));
    return QAccessible::accessibleInterface(id);
}

int MapList::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < kSlots; ++i)
        if (m_items[std::size_t(i)] && QAccessible::accessibleInterface(m_items[std::size_t(i)]) == child)
            return i;
    return -1;
}

QAccessibleInterface* MapList::childAt(int x, int y) const {
    const QPoint at = m_form->imgMapa1->mapFromGlobal(QPoint(x, y));
    const map::unitmap::KeyMapView& v = m_form->keyMapView();
    const int slot = map::unitmap::unitAt(
        v, m_form->unitTable(), map::unitmap::pixelUnder(QPointF(at), m_form->imgMapa1->size(), v.size()));
    return slot ? child(slot - 1) : nullptr;
}

QAccessibleInterface* MapList::focusChild() const {
    const int slot = m_form->highlightedUnit();
    return slot ? child(slot - 1) : nullptr;
}

QRect MapList::unitRect(int slot) const {
    const ImageBox* map = m_form->imgMapa1;
    const map::unitmap::KeyMapView& v = m_form->keyMapView();
    if (!map->isVisible() || v.size().isEmpty()) return {};
    // The bounds are found once for each key map (a new size draws a new one).
    if (m_boundsOf != v.keymap.cacheKey()) {
        m_bounds = map::unitmap::unitBounds(v, m_form->unitTable());
        m_boundsOf = v.keymap.cacheKey();
    }
    const QRect b = m_bounds[std::size_t(slot)];
    if (b.isEmpty()) return {};
    // Picture pixels to the map's own pixels: every pixel the unit's pixels touch.
    const double sx = double(map->width()) / v.size().width();
    const double sy = double(map->height()) / v.size().height();
    const QRect shown(
        QPoint(int(std::floor(b.left() * sx)), int(std::floor(b.top() * sy))),
        QPoint(int(std::ceil((b.right() + 1) * sx)) - 1, int(std::ceil((b.bottom() + 1) * sy)) - 1));
    return shown.translated(map->mapToGlobal(QPoint(0, 0)));
}

QAccessibleInterface* mapLists(const QString&, QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    auto* form = w ? qobject_cast<TfrmMapa*>(w->window()) : nullptr;
    return form && w == form->imgMapa1 ? new MapList(form) : nullptr;
}

} // namespace

void TfrmMapa::nameForScreenReaders() {
    platform::access::answerFor(imgMapa1, mapLists);
    imgMapa1->setAccessibleName(QStringLiteral("Mapa do Brasil"));
    cmdSetaCima->setAccessibleName(QStringLiteral("Aumentar o mapa"));
    cmdSetaBaixo->setAccessibleName(QStringLiteral("Reduzir o mapa"));
    pnlAprender->setAccessibleName(QStringLiteral("Aprender"));
    cboTipo->setAccessibleName(QStringLiteral("Tipo de pergunta"));
    for (int r = 1; r <= map::unitmap::kRegions; ++r)
        pnlRegiao[r]->setAccessibleName(QStringLiteral("Região ") +
                                        QString::fromUtf8(map::unitmap::regionName(r)));
    const struct {
        QLabel* label;
        const char* field;
    } fields[] = {
        {lblEstad, "Estado"},
        {lblGovernador, "Governador"},
        {lblPartidoGov, "Partido do governador"},
        {lblCapita, "Capital"},
        {lblPrefeito, "Prefeito da capital"},
        {lblPartidoPref, "Partido do prefeito"},
        {lblp, "População (habitantes)"},
        {lbla, "Área (km²)"},
        {lblPi, "PIB (R$ mil)"},
        {lblPergunta, "Pergunta"},
        {lblProgresso, "Andamento"},
        {lblAcertos, "Resultado"},
    };
    for (const auto& f : fields)
        platform::access::nameField(f.label, QString::fromUtf8(f.field));
}

void TfrmMapa::announceUnit(int slot) {
    for (const QAccessible::Event type : {QAccessible::Focus, QAccessible::Selection}) {
        QAccessibleEvent e(imgMapa1, type);
        e.setChild(slot - 1);
        platform::access::tell(e);
    }
}
