#pragma once

#include "core/session/tenths.h"

#include <span>

struct Session;

// The arithmetic behind CONFIRM: the time taken, its ratio to the schedule's
// allotment, the adaptive score and the difficulty set of the next question.
namespace section {

constexpr int kChoiceCount = 5; // A..E, coded 1..5

// Time spent over time allotted, cut to tenths by whole-number division;
// never below 0. Kept as the nearest double to the decimal tenth (0.3, not
// 0.1 * 3).
double timeRatio(int spentSeconds, int allottedSeconds);

// Score thresholds between consecutive difficulty sets, lowest first: four
// sets for the first GMAT Quantitative test, three otherwise.
std::span<const Tenths> setThresholds(bool fourSets);

// The score after a confirmed answer: up by the next question's weight when
// the answer was right, down by it when wrong.
Tenths scoreAfterAnswer(Tenths score, bool right, Tenths nextWeight);

// Bank offset of the set the next question is drawn from: every threshold
// the score reaches (strict less-than below it) moves one set up. Four sets
// for the first GMAT Quantitative test, three otherwise.
int setOffsetFor(Tenths abilityScore, int setSize, bool fourSets);

// Whether CONFIRM may record the question on screen: the clock runs and a
// choice is recorded.
bool canConfirm(const Session &s);

// Records the confirmed answer of the question on screen: its elapsed whole
// seconds, time spent, minutes and seconds and pace ratio; compares it with
// the bank's right answer; moves CurrentQuestion on and AbilityScore by the
// weight of the next question. Returns true when that was the last question.
bool recordConfirmedAnswer(Session &s);

// Sets SetOffset from AbilityScore for the next question.
void chooseNextSet(Session &s);

} // namespace section
