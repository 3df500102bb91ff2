#pragma once
// The program's side of assistive technology (a screen reader): interfaces of its
// own for some controls, and telling of changes the program makes itself, such as
// the unit picked on the map. Tests hear what is told through a Listener: the
// offscreen platform they run on has no assistive technology to tell.

#include <QAccessible>
#include <QString>
#include <vector>

#include "platform/StandIn.h"

class QObject;

namespace platform::access {

// Installs `factory` (a factory installed already is not added again) and lets it
// answer for `o` from now on: the interface the toolkit may have made for `o`
// already (a label made with a text has one) is dropped, so the next query asks
// the factories anew. Call it before `o` is first shown.
void answerFor(QObject* o, QAccessible::InterfaceFactory factory);

// Passes `e` on to assistive technology (QAccessible::updateAccessibility), or to
// the newest Listener.
void tell(QAccessibleEvent& e);

// Test hook: hears what would be told, as the object it concerns stood then.
class Listener : public StandIn<Listener> {
public:
    struct Heard {
        QAccessible::Event type;
        QString name;
        QAccessible::Role role;
        QAccessible::State state;
    };
    const std::vector<Heard>& heard() const { return m_heard; }

private:
    friend void tell(QAccessibleEvent& e);
    std::vector<Heard> m_heard;
};

} // namespace platform::access
