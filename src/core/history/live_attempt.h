#pragma once

#include "core/history/attempt.h"
#include "core/review/scoring.h"
#include "core/section/pace_schedules.h"
#include "core/section/section_end.h"

#include <optional>

struct Session;

#include <QDateTime>

// What is known of a section beyond its record: the skill level it ran
// with, how it ended, the stops of its clock as the section window measured
// them, and once the history has it, its time used and when it was
// recorded. A saved test read back knows none of it.
struct SectionFacts {
    std::optional<SkillLevel> level;
    std::optional<SectionEnd> ending;
    int pauseCount = 0;
    int pauseSeconds = 0; // whole seconds, rounded down
    int helpSeconds = 0;
    std::optional<int> secondsUsed;
    QDateTime recordedAt; // invalid until recorded
};

// The facts an attempt of the history brings when it is opened again.
SectionFacts factsOf(const Attempt &a);

// Whole seconds the section's clock ran, as the history keeps them: a
// section that ran out of time used exactly its length (the clock calls
// time a little before its last second, and a late tick a little after).
int sectionTimeUsed(const Session &s, std::optional<SectionEnd> ending);

// The attempt the history keeps of a section just finished: the result the
// answer page shows, the facts, and the page's values from the record. Its
// recordedAt is left invalid, for the store to take the moment it records.
Attempt liveAttempt(const Session &s, const scoring::Result &result, const SectionFacts &facts);
