#pragma once
// The program's start: the folders set up, the screens created in their fixed
// order around the splash and each handed what it needs, then the event loop with
// the map screen maximised.

#include <memory>
#include <string>

#include "platform/Folders_Fun.h"

class TfrmMapa;
class TfrmInfo;
class TfrmUrna;

namespace app::startup {

struct Settings {
    std::string programFolder; // where the executable lives
    int splashFirstPauseMs = 10;
    int splashLastPauseMs = 1050;
};

// The screens that live for the whole run, and the folders they were handed.
// The map screen owns the others.
struct Screens {
    platform::folders::Folders folders;
    std::unique_ptr<TfrmMapa> frmMapa;
    TfrmInfo* frmInfo = nullptr;
    TfrmUrna* frmUrna = nullptr;
    Screens();
    Screens(Screens&&) noexcept;
    ~Screens();
};

// Everything before the event loop: the folders and the map screen (a folder that
// cannot be made and a missing database are told before any window appears), the
// splash shown with its effect, the screens that live for the whole run created
// while it stands and handed to the map screen, the splash hidden. The splash is
// never shown again, so its pictures and its window go at once.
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
