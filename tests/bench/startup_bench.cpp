// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark on a real X server: starts a program, waits for its 999 x 742 window to be
// mapped and for the grid frame's left edge (window pixel 10, 300) to be painted black, and
// reports the time from exec to that first painted frame, the CPU time its main thread had
// used by then (which a busy machine disturbs less than the time) and the time it had waited,
// ready to run, for a CPU, the peak memory (VmHWM) once
// it is up and again after it has been left idle, and the CPU it uses meanwhile. Two programs run
// alternately, so that both meet the same machine. A program given as PROGRAM@DISPLAY runs on
// that X server, so that one program can be timed on two screens.
//   startup_bench RUNS IDLE_SECONDS PROGRAM_A PROGRAM_B     (DISPLAY must be set)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

struct TRun
{
    double startupMs = -1;
    double mainThreadCpuMs = -1;
    // The time the main thread was ready to run but waited for a CPU: on a busy machine, what
    // separates the time to the first frame from the CPU spent on it.
    double mainThreadQueuedMs = -1;
    long peakKb = 0;
    long peakKbAfterIdle = 0;
    double idleCpuPercent = -1;
};

long StatusKb(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::string(field).size());
    return 0;
}

double CpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i)
        fields >> skip;
    long utime = 0, stime = 0;
    fields >> utime >> stime;
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// The CPU time a thread has run and the time it has waited, ready, for a CPU, in nanoseconds,
// from the scheduler's own counts.
struct TThreadTimes
{
    double runNs = -1;
    double queuedNs = -1;
};
TThreadTimes ThreadTimes(pid_t pid, pid_t tid)
{
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) +
                            "/schedstat");
    TThreadTimes times;
    schedstat >> times.runNs >> times.queuedNs;
    return times;
}

bool Painted(Display *display, Window window)
{
    XImage *image = XGetImage(display, window, 10, 300, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xFFFFFF) == 0;
}

int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

TRun RunOnce(const std::string &programAt, int idleSeconds)
{
    TRun run;
    const std::size_t at = programAt.find('@');
    const std::string programPath = programAt.substr(0, at);
    const std::string displayName = at == std::string::npos ? "" : programAt.substr(at + 1);
    const char *program = programPath.c_str();
    Display *display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        std::exit(2);
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (!displayName.empty())
            setenv("DISPLAY", displayName.c_str(), 1);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }

    Window window = 0;
    const auto deadline = start + std::chrono::seconds(20);
    while (!window && Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) &&
                attributes.width == 999 && attributes.height == 742)
                window = event.xmap.window;
        }
        if (!window)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    while (window && Clock::now() < deadline && !Painted(display, window))
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    if (window && Clock::now() < deadline) {
        run.startupMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const TThreadTimes times = ThreadTimes(pid, pid);
        run.mainThreadCpuMs = times.runNs / 1e6;
        run.mainThreadQueuedMs = times.queuedNs / 1e6;
    }

    // Settle, then read the peak memory and the CPU of an idle stretch.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    run.peakKb = StatusKb(pid, "VmHWM:");
    if (idleSeconds > 0) {
        const double cpu = CpuSeconds(pid);
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        run.idleCpuPercent = 100.0 * (CpuSeconds(pid) - cpu) / idleSeconds;
        run.peakKbAfterIdle = StatusKb(pid, "VmHWM:");
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RUNS IDLE_SECONDS PROGRAM_A PROGRAM_B\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int idleSeconds = std::atoi(argv[2]);
    const char *programs[2] = {argv[3], argv[4]};
    std::vector<double> startup[2], cpu[2], queued[2], memory[2];
    double idle[2] = {-1, -1};
    long peakAfterIdle[2] = {0, 0};
    for (int i = 0; i < runs; ++i)
        for (int p = 0; p < 2; ++p) {
            // Only the last run sits idle, to keep the whole benchmark short.
            const TRun run = RunOnce(programs[p], i + 1 == runs ? idleSeconds : 0);
            if (run.startupMs < 0) {
                std::fprintf(stderr, "%s showed no painted window\n", programs[p]);
                return 1;
            }
            startup[p].push_back(run.startupMs);
            cpu[p].push_back(run.mainThreadCpuMs);
            queued[p].push_back(run.mainThreadQueuedMs);
            memory[p].push_back(double(run.peakKb));
            if (run.idleCpuPercent >= 0) {
                idle[p] = run.idleCpuPercent;
                peakAfterIdle[p] = run.peakKbAfterIdle;
            }
        }
    for (int p = 0; p < 2; ++p) {
        std::printf("%-40s start-up to first frame: median %.1f ms (min %.1f), main thread's CPU "
                    "%.1f ms, waiting for a CPU %.1f ms, peak memory %.1f MiB",
                    programs[p], Median(startup[p]),
                    *std::min_element(startup[p].begin(), startup[p].end()), Median(cpu[p]),
                    Median(queued[p]), Median(memory[p]) / 1024.0);
        if (idle[p] >= 0)
            std::printf(", idle CPU %.2f%% over %d s, then peak memory %.1f MiB", idle[p],
                        idleSeconds, peakAfterIdle[p] / 1024.0);
        std::printf("\n");
    }
    std::printf("ratios A/B: start-up %.2f, main thread's CPU %.2f, peak memory %.2f\n",
                Median(startup[0]) / Median(startup[1]), Median(cpu[0]) / Median(cpu[1]),
                Median(memory[0]) / Median(memory[1]));
    return 0;
}
