#pragma once
// For test stand-ins kept in a slot (the newest stand-in answers, each one
// giving the role back to the one before when it goes): while a SetAside
// exists, the slot is empty, so the real thing happens, e.g. a real dialog that
// a test answers as a person would. The stand-ins come back with its end.

namespace platform {

template <typename Hook> class SetAside {
public:
    explicit SetAside(Hook*& slot) : m_slot(slot), m_hidden(slot) { slot = nullptr; }
    ~SetAside() { m_slot = m_hidden; }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

private:
    Hook*& m_slot;
    Hook* m_hidden;
};

} // namespace platform
