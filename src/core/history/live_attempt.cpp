#include "core/history/live_attempt.h"

#include "core/saved/saved_test_file.h"
#include "core/session/session.h"

#include <algorithm>
#include <cmath>

int sectionTimeUsed(const Session &s, std::optional<SectionEnd> ending)
{
    const bool lengthKnown = s.SectionSeconds.isSet();
    const double length = lengthKnown ? s.SectionSeconds + 1.0 : 1.0e9;
    if (ending == SectionEnd::TimeOut && lengthKnown)
        return int(length);
    // The clock is read on ticks, so one past the section's end has gone a
    // little over it; a section uses its length at most, and a clock never
    // started used no time.
    return int(std::clamp(std::floor(s.ElapsedSeconds.value()), 0.0, length));
}

SectionFacts factsOf(const Attempt &a)
{
    SectionFacts f;
    f.level = a.level;
    f.ending = a.ending;
    f.pauseCount = a.pauseCount.value();
    f.pauseSeconds = a.pauseSeconds.value();
    f.helpSeconds = a.helpSeconds.value();
    f.secondsUsed = a.secondsUsed;
    f.recordedAt = a.recordedAt;
    return f;
}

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
    a.secondsUsed = sectionTimeUsed(s, facts.ending);
    a.pauseCount = facts.pauseCount;
    a.pauseSeconds = facts.pauseSeconds;
    a.helpSeconds = facts.helpSeconds;
    setAnswerPage(a, savedTestOf(s));
    return a;
}
