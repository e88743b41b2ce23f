#include "core/history/live_attempt.h"

#include "core/saved/saved_test_file.h"
#include "core/session/session.h"

#include <algorithm>
#include <cmath>

Attempt liveAttempt(const Session &s, const scoring::Result &result, const SectionFacts &facts)
{
    Attempt a;
    a.testKind = int(s.TestKind);
    a.testNumber = s.TestNumber;
    a.level = facts.level;
    a.sectionScore = result.score;
    a.displayedScore = scoring::displayedScore(s.TestKind, result.score);
    a.percentile = result.percentile;
    a.rightAnswers = result.right.total();
    a.ending = facts.ending.value_or(SectionEnd::Finished);
    // The clock is read on ticks, so one past the section's end has gone a
    // little over it; a section uses its length at most, and a clock never
    // started used no time.
    const double length = s.SectionSeconds.isSet() ? s.SectionSeconds + 1.0 : 1.0e9;
    a.secondsUsed = int(std::clamp(std::floor(s.ElapsedSeconds.value()), 0.0, length));
    a.pauseCount = facts.pauseCount;
    a.pauseSeconds = facts.pauseSeconds;
    a.helpSeconds = facts.helpSeconds;
    setAnswerPage(a, savedTestOf(s));
    return a;
}
