#include "core/section/tick_schedule.h"

#include "core/section/pacing.h"
#include "core/section/section_clock.h"
#include "core/session/session.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace section {

namespace {

// A moment computed here may lie a rounding error past the one the tick's
// own arithmetic finds. Waking this much earlier never misses it: a wake
// that comes a millisecond too early changes nothing and asks for the next.
constexpr double kRoundingMargin = 1e-6;

// The first whole millisecond at or after `seconds` from now.
int msUntil(double seconds)
{
    if (!(seconds < kLongestSleepMs / 1000.0)) // also a broken clock's NaN
        return kLongestSleepMs;
    return int(std::max(1.0, std::ceil((seconds - kRoundingMargin) * 1000.0)));
}

// Time used at which TIMELEFT next changes. SecondsLeft is the section's
// seconds less the time used, rounded down, so it drops below n once the
// time used passes SectionSeconds - n.
double nextCaptionStep(const Session &s)
{
    const int shownFrom = s.DisplayMinutes >= kWholeMinutesFrom ? 60 * s.DisplayMinutes : s.SecondsLeft.value();
    return s.SectionSeconds - shownFrom;
}

// Time used at which the pacing figure next changes: now when the next tick
// moves it anyway (a question step still catching up, or tenths still
// measured in the allotment just left); the end of the allotment once it
// shows 9.
double nextPaceStep(const Session &s)
{
    const int k = s.PaceQuestion;
    const double used = s.ElapsedSeconds;
    if (k < 1 || k >= Session::kQuestionSlots)
        return std::numeric_limits<double>::infinity();
    const double from = s.PaceSchedule[k - 1];
    const double to = s.PaceSchedule[k];
    const int tenths = paceTenths(from, to, used);
    if (used > to || tenths != s.PaceTenths)
        return used;
    if (!(to > from) || tenths >= 9)
        return to;
    return from + (tenths + 1) * (to - from) / 10.0;
}

int msWhileRunning(const Session &s)
{
    if (!s.StartTime.isSet())
        return 1; // the next tick starts the clock
    const double used = s.ElapsedSeconds;
    double next = std::min({nextCaptionStep(s), nextPaceStep(s), std::floor(used) + 1.0});
    if (!showsSectionName(used))
        next = std::min(next, kStartLabelSeconds);
    return msUntil(next - used);
}

int msWhileStopped(double timeOfDay)
{
    if (pauseFlashBlank(timeOfDay, timeOfDay))
        return 1; // the next reading is no exact even second
    const double nextEvenSecond = 2.0 * std::floor(timeOfDay / 2.0) + 2.0;
    return msUntil(nextEvenSecond - timeOfDay);
}

} // namespace

int msToNextTick(const Session &s, const LastTick &last)
{
    if (last.bankRecomposed || last.waitedInBox)
        return 1;
    return s.TestRunning == 0 ? msWhileStopped(last.timeOfDay) : msWhileRunning(s);
}

} // namespace section
