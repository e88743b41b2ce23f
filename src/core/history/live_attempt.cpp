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
    // The clock runs on after the last confirmation only until the section
    // ends; a clock never started used no time.
    a.secondsUsed = int(std::clamp(std::floor(s.ElapsedSeconds.value()), 0.0, 1.0e9));
    a.pauseCount = facts.pauseCount;
    a.pauseSeconds = facts.pauseSeconds;
    a.helpSeconds = facts.helpSeconds;
    setAnswerPage(a, savedTestOf(s));
    return a;
}
