#pragma once

#include <QString>

struct Session;

// The section clock of the section window. It is never counted by ticks: every
// running tick derives the time used from the platform's time of day, so the
// tick rate only decides how often the display is refreshed.
namespace section {

constexpr int kSecondsPerDay = 86400;

// The TIMELEFT caption shows whole minutes while this many minutes or more
// remain, and the seconds below that.
constexpr int kWholeMinutesFrom = 5;

// What the clock keeps between readings to notice midnight: the time of day
// of the previous running tick, or of the moment the clock last resumed.
struct ClockMemory {
    bool hasReading = false;
    double lastReading = 0.0;
};

// The time of day restarts from 0 at midnight. A reading that lies more than
// half a day below the previous one is that restart; a small step back (the
// system clock being corrected) is not.
bool clockWrapped(const ClockMemory &memory, double timeOfDay);

// The clock part of a running tick: notices midnight (DayOffset), starts the
// clock on the first running tick (StartTime), and writes ElapsedSeconds,
// SecondsLeft, DisplayMinutes and DisplaySeconds.
void runClock(Session &s, ClockMemory &memory, double timeOfDay);

// The end of a pause or of the help: moves StartTime on by the time since
// PauseStart, so that the stopped time does not count. Both readings come from
// the bare time of day; across midnight the difference is negative and puts
// StartTime on the restarted scale, which is why the memory restarts from this
// reading instead of taking it for a midnight.
void resumeClock(Session &s, ClockMemory &memory, double timeOfDay);

// What decides the time-left caption. Two ticks with equal inputs show the same
// caption, so the window compares these instead of building text.
struct TimeLeftInputs {
    int minutes = 0;
    int seconds = 0; // kWholeMinutes or kBlank where the seconds do not show

    static constexpr int kWholeMinutes = -1;
    static constexpr int kBlank = -2;

    friend bool operator==(const TimeLeftInputs &, const TimeLeftInputs &) = default;
};

TimeLeftInputs timeLeftInputs(int displayMinutes, int displaySeconds);

// " 44: 00" from five minutes up; below five minutes " 4: 59" on odd seconds
// and a single blank on even ones, so the clock blinks.
QString timeLeftCaption(TimeLeftInputs inputs);

// The stopped clock's flash label reads a blank when the time of day is an
// exact even number of seconds. The time of day is read once for each side of
// the comparison.
bool pauseFlashBlank(double firstReading, double secondReading);
QString pauseFlashCaption(bool blank);

} // namespace section
