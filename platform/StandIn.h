#pragma once
// Test stand-ins kept in a slot, one slot for each kind: while a stand-in exists,
// it answers in place of the real thing (a message box, a file dialog, the
// printer, the desktop's browser, the screen). The newest one answers; destroying
// it gives the role back to the one before.
//
// A kind derives from StandIn of itself: class Recorder : public StandIn<Recorder>.
// While a SetAside of the kind exists, the slot is empty, so the real thing
// happens, e.g. a real dialog that a test answers as a person would; the
// stand-ins come back with its end.

namespace platform {

template <typename Hook> class StandIn {
public:
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    // The stand-in that answers now; null when the real thing happens.
    static Hook* newest() { return static_cast<Hook*>(s_newest); }

    class SetAside {
    public:
        SetAside() : m_hidden(s_newest) { s_newest = nullptr; }
        ~SetAside() { s_newest = m_hidden; }
        SetAside(const SetAside&) = delete;
        SetAside& operator=(const SetAside&) = delete;

    private:
        StandIn* m_hidden;
    };

protected:
    StandIn() : m_previous(s_newest) { s_newest = this; }
    ~StandIn() { s_newest = m_previous; }

private:
    StandIn* m_previous;
    static inline StandIn* s_newest = nullptr;
};

} // namespace platform
