/*
 * Sends accessibility events to the toolkit, or, while a Listener exists, records them in the
 * newest one instead.
 */
#include "platform/Accessible.h"

namespace platform::access {

void answerFor(QObject* o, QAccessible::InterfaceFactory factory) {
    QAccessible::installFactory(factory);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(o))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void tell(QAccessibleEvent& e) {
    Listener* listener = Listener::newest();
    if (!listener) {
        QAccessible::updateAccessibility(&e);
        return;
    }
    // Name, role and state are copied when told, so later changes to the object do not alter what
    // was heard; without an interface they stay empty and NoRole.
    Listener::Heard h{e.type(), {}, QAccessible::NoRole, {}};
    if (QAccessibleInterface* i = e.accessibleInterface()) {
        h.name = i->text(QAccessible::Name);
        h.role = i->role();
        h.state = i->state();
    }
    listener->m_heard.push_back(h);
}

} // namespace platform::access
