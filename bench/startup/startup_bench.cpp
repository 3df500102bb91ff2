// startup_bench [rounds]
//
// Starts the program (with its pauses off and an end after the map screen's
// first painted frame, asked for through VELUMA_STARTUP_BENCH) and two
// yardsticks, as new processes, taking turns, `rounds` times each (9 unless
// told): a bare Qt Widgets program that shows the same map picture, and the same
// with one label drawn in the forms' face, so that the font start-up is in the
// yardstick too. For each start it measures the wall time from the start of the
// process to the line "painted" on its output, and the peak resident memory of
// the whole process. It prints the medians and the program's ratios to each
// yardstick. It is a report: there is no goal to pass.
//
// The program runs from a temporary folder holding a copy of it and of the test
// database, so every start sees the same data and no saved screen options.
// The platform is the one QT_QPA_PLATFORM names; offscreen when it is unset.
// On X11 the benchmark holds a connection to the server for the whole run: a
// server resets itself whenever its last client leaves (a desktop's never does,
// it always has some), and each start would otherwise meet a server still busy
// rebuilding itself after the one before.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Start {
    double ms = 0;
    long peakKb = 0;
    bool ok = false;
};

// Runs `exe` until it writes "painted" and ends.
Start runOnce(const std::string& exe, const char* arg, bool measured) {
    int out[2];
    if (pipe(out) != 0) return {};
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (measured) setenv("VELUMA_STARTUP_BENCH", "1", 1);
        execl(exe.c_str(), exe.c_str(), arg, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    Start s;
    std::string got;
    char buf[256];
    ssize_t n;
    while (got.find("painted\n") == std::string::npos && (n = read(out[0], buf, sizeof buf)) > 0)
        got.append(buf, std::size_t(n));
    s.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    close(out[0]);
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    s.peakKb = use.ru_maxrss;
    s.ok = got.find("painted\n") != std::string::npos && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return s;
}

template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A connection of the benchmark's own holds the X server (see above).
    std::unique_ptr<QGuiApplication> keepServer;
    if (std::strncmp(std::getenv("QT_QPA_PLATFORM"), "xcb", 3) == 0)
        keepServer = std::make_unique<QGuiApplication>(argc, argv);

    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("veluma"));
    if (!dir.isValid() || !QFile::copy(QStringLiteral(VELUMA_EXE), program) ||
        !QFile::copy(QStringLiteral(VELUMA_SHIPPED_DB), dir.filePath(QStringLiteral("veluma.db")))) {
        std::fprintf(stderr, "cannot prepare the program's folder\n");
        return 1;
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(dir.filePath(QStringLiteral("veluma.db")), QFile::ReadOwner | QFile::WriteOwner);

    const struct {
        const char* name;
        std::string exe;
        const char* arg;
        bool measured;
    } subjects[] = {{"veluma", program.toStdString(), nullptr, true},
                    {"bare window", BARE_EXE, nullptr, false},
                    {"bare + label", BARE_EXE, "label", false}};
    constexpr int kSubjects = 3;

    // One start of each first, unmeasured, so all find the libraries in the page cache.
    for (const auto& s : subjects)
        runOnce(s.exe, s.arg, s.measured);

    std::vector<double> ms[kSubjects];
    std::vector<long> kb[kSubjects];
    for (int r = 0; r < rounds; ++r)
        for (int i = 0; i < kSubjects; ++i) {
            const Start s = runOnce(subjects[i].exe, subjects[i].arg, subjects[i].measured);
            if (!s.ok) {
                std::fprintf(stderr, "%s did not report its first frame\n", subjects[i].name);
                return 1;
            }
            ms[i].push_back(s.ms);
            kb[i].push_back(s.peakKb);
        }

    std::printf("platform: %s, %d starts each\n", std::getenv("QT_QPA_PLATFORM"), rounds);
    std::printf("%-12s %14s %14s %16s\n", "", "median ms", "min ms", "median peak KiB");
    for (int i = 0; i < kSubjects; ++i)
        std::printf("%-12s %14.1f %14.1f %16ld\n", subjects[i].name, median(ms[i]),
                    *std::min_element(ms[i].begin(), ms[i].end()), median(kb[i]));
    for (int i = 1; i < kSubjects; ++i)
        std::printf("veluma / %-12s time %.2f, peak memory %.2f\n", subjects[i].name,
                    median(ms[0]) / median(ms[i]), double(median(kb[0])) / double(median(kb[i])));
    return 0;
}
