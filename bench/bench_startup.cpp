// How long the program takes to put its first window on screen, beside a
// bare Qt program that shows one label: each started in turn, alternating,
// from the moment before it is executed to the X server's notice that its
// first top-level window is mapped. Prints every round, the medians and
// their ratio.
//
//   bench_startup [--rounds 10] [--program another/cadentor]
//                                    on an X display: tools/bench_startup.sh
//
// Target: the program at most 1.15 times the bare window.
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// Watches the root window for windows being mapped.
class MapWatch {
public:
    MapWatch()
    {
        int screenNumber = 0;
        conn_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(conn_))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn_));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, it.data->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(conn_);
        ok_ = true;
    }
    ~MapWatch() { xcb_disconnect(conn_); }
    MapWatch(const MapWatch &) = delete;
    MapWatch &operator=(const MapWatch &) = delete;

    bool ok() const { return ok_; }

    // Drops every event already in.
    void drain()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(conn_))
            std::free(e);
    }

    // The moment a top-level window is mapped, or nothing within `timeout`.
    std::optional<Clock::time_point> nextMap(std::chrono::milliseconds timeout)
    {
        const Clock::time_point end = Clock::now() + timeout;
        for (;;) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(conn_)) {
                const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
                std::free(e);
                if (mapped)
                    return Clock::now();
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
            ::poll(&fd, 1, int(left.count()));
        }
    }

private:
    xcb_connection_t *conn_ = nullptr;
    bool ok_ = false;
};

// Milliseconds from just before the program is executed to its first
// mapped window; the program is ended afterwards.
std::optional<double> timeToFirstWindow(MapWatch &watch, const char *program)
{
    watch.drain();
    char *argv[] = {const_cast<char *>(program), nullptr};
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return std::nullopt;
    const std::optional<Clock::time_point> mapped = watch.nextMap(std::chrono::seconds(20));
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::usleep(200'000); // the server done with its windows before the next start
    if (!mapped)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(*mapped - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    int rounds = 10;
    const char *programs[] = {CADENTOR_PROGRAM, BARE_WINDOW_PROGRAM};
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--program") == 0)
            programs[0] = argv[++i];
    }
    if (!std::getenv("DISPLAY")) {
        std::fputs("bench_startup needs an X display; run tools/bench_startup.sh\n", stderr);
        return 2;
    }
    MapWatch watch;
    if (!watch.ok()) {
        std::fputs("bench_startup could not watch the X display\n", stderr);
        return 2;
    }
    // The program's files go to a throwaway home, the same for both.
    QTemporaryDir home;
    const std::string homePath = home.path().toStdString();
    ::setenv("HOME", homePath.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (homePath + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (homePath + "/data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (homePath + "/cache").c_str(), 1);
    const std::string runtime = homePath + "/runtime";
    ::mkdir(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    const char *names[] = {"cadentor", "bare window"};
    // One start of each first, unmeasured: the files in the page cache for both.
    for (const char *p : programs)
        timeToFirstWindow(watch, p);

    std::vector<double> times[2];
    std::printf("%-6s %14s %14s\n", "round", names[0], names[1]);
    for (int r = 1; r <= rounds; ++r) {
        for (int i = 0; i < 2; ++i) {
            const std::optional<double> ms = timeToFirstWindow(watch, programs[i]);
            if (!ms) {
                std::fprintf(stderr, "%s showed no window within 20 s\n", names[i]);
                return 1;
            }
            times[i].push_back(*ms);
        }
        std::printf("%-6d %11.1f ms %11.1f ms\n", r, times[0].back(), times[1].back());
    }
    const double program = median(times[0]);
    const double bare = median(times[1]);
    const double ratio = program / bare;
    std::printf("median %11.1f ms %11.1f ms\n", program, bare);
    std::printf("first window against a bare Qt window: %.2f (target <= 1.15: %s)\n", ratio,
                ratio <= 1.15 ? "met" : "MISSED");
    return 0;
}
