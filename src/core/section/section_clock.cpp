#include "core/section/section_clock.h"

#include "core/session/number_text.h"
#include "core/session/session.h"

#include <algorithm>
#include <cmath>

namespace section {

namespace {

// Whole part, rounded down, of a value that a broken clock could make
// arbitrarily large; kept inside int so the conversion is always defined.
int floorToInt(double v)
{
    if (std::isnan(v))
        return 0;
    return int(std::clamp(std::floor(v), -1.0e9, 1.0e9));
}

// Rounded-down division, so that a negative count of seconds (a section over
// its time) still splits into minutes and seconds 0..59.
int floorDiv(int n, int d)
{
    const int q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

} // namespace

bool clockWrapped(const ClockMemory &memory, double timeOfDay)
{
    return memory.hasReading && memory.lastReading - timeOfDay > kSecondsPerDay / 2.0;
}

void runClock(Session &s, ClockMemory &memory, double timeOfDay)
{
    // Midnight is noticed before the elapsed time is taken, so no tick ever
    // computes with the old day's offset against the new day's reading.
    if (clockWrapped(memory, timeOfDay))
        s.DayOffset = kSecondsPerDay;
    memory.hasReading = true;
    memory.lastReading = timeOfDay;

    // Unset, not 0, means "not started": after a pause across midnight the
    // origin can legitimately come out as exactly 0.
    if (!s.StartTime.isSet())
        s.StartTime = s.DayOffset + timeOfDay;
    s.ElapsedSeconds = s.DayOffset + timeOfDay - s.StartTime;

    s.SecondsLeft = floorToInt(s.SectionSeconds - s.ElapsedSeconds);
    s.DisplayMinutes = floorDiv(s.SecondsLeft, 60);
    s.DisplaySeconds = s.SecondsLeft - 60 * s.DisplayMinutes;
}

void resumeClock(Session &s, ClockMemory &memory, double timeOfDay)
{
    // A clock that never started has no origin to move.
    if (s.StartTime.isSet())
        s.StartTime = s.StartTime + (timeOfDay - s.PauseStart);
    memory.hasReading = true;
    memory.lastReading = timeOfDay;
}

TimeLeftInputs timeLeftInputs(int displayMinutes, int displaySeconds)
{
    if (displayMinutes >= kWholeMinutesFrom)
        return {displayMinutes, TimeLeftInputs::kWholeMinutes};
    if (displaySeconds % 2 == 0)
        return {0, TimeLeftInputs::kBlank};
    return {displayMinutes, displaySeconds};
}

QString timeLeftCaption(TimeLeftInputs inputs)
{
    if (inputs.seconds == TimeLeftInputs::kBlank)
        return QStringLiteral(" ");
    if (inputs.seconds == TimeLeftInputs::kWholeMinutes)
        return signedText(inputs.minutes) + QStringLiteral(": 00");
    return signedText(inputs.minutes) + QStringLiteral(": ")
        + QStringLiteral("%1").arg(inputs.seconds, 2, 10, QLatin1Char('0'));
}

bool pauseFlashBlank(double firstReading, double secondReading)
{
    return firstReading / 2 == std::floor(secondReading / 2);
}

QString pauseFlashCaption(bool blank)
{
    return blank ? QStringLiteral(" ") : QStringLiteral("test is paused");
}

} // namespace section
