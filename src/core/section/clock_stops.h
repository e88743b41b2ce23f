#pragma once

#include <optional>

// The stops of a section's clock, as the history keeps them: pauses counted
// and timed, time spent in the help. Times are the platform's time of day,
// which restarts at midnight.
namespace section {

// Seconds from one time of day to a later one, across midnight.
double secondsBetween(double from, double to);

struct ClockStops {
    int pauseCount = 0;
    double pauseSeconds = 0.0;
    double helpSeconds = 0.0;
    std::optional<double> helpSince; // the help is open

    void paused(double from, double to);
    void helpOpened(double at);
    // Closing a help that is not open changes nothing, so the end of a
    // section may close it whether or not it was open.
    void helpClosed(double at);
};

} // namespace section
