#pragma once
// The program's start: the screens created in their fixed order around the
// splash, then the event loop with the map screen maximised.

#include <memory>
#include <string>

class TfrmMapa;

namespace app::startup {

struct Settings {
    std::string programFolder; // where the executable lives
    int splashFirstPauseMs = 10;
    int splashLastPauseMs = 1050;
};

// The screens that live for the whole run. The map screen owns the others.
struct Screens {
    std::unique_ptr<TfrmMapa> frmMapa;
    Screens();
    Screens(Screens&&) noexcept;
    ~Screens();
};

// Everything before the event loop: the map screen (a missing database is told
// before any window appears), the splash shown with its effect, the screens that
// live for the whole run created while it stands, the splash hidden. The splash
// is never shown again, so its pictures and its window go at once.
Screens start(const Settings& settings);

// The map screen maximised as the main window, and the event loop until it ends.
int run(Screens& screens);

// Settings for a start measured by the start-up benchmark: read from the
// environment variable VELUMA_STARTUP_BENCH (pauses off, quit after the map
// screen's first frame). False when it is not set.
bool benchmarkRequested();
// Once the map screen has painted its first frame, writes "painted" to the
// standard output and ends the event loop.
void quitAfterFirstFrame(TfrmMapa& frmMapa);

} // namespace app::startup
