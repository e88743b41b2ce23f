/*
 * Tallies clock stops: each pause adds a count and its length, and help time runs from the open
 * reading to the close, corrected for midnight by secondsBetween.
 */
#include "core/section/clock_stops.h"

#include "core/section/section_clock.h"

#include <utility>

namespace section {

double secondsBetween(double from, double to)
{
    const double seconds = to - from;
    // For example, from 86000 to 400 gives -85600, and adding 86400 makes it 800.
    return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}

void ClockStops::paused(double from, double to)
{
    ++pauseCount;
    pauseSeconds += secondsBetween(from, to);
}

void ClockStops::helpOpened(double at)
{
    helpSince = at;
}

void ClockStops::helpClosed(double at)
{
    if (helpSince)
        helpSeconds += secondsBetween(*std::exchange(helpSince, std::nullopt), at);
}

} // namespace section
