/*
 * Carries out CONFIRM on the session: recordConfirmedAnswer stores the question's timing from the
 * clock and pace schedule, judges the answer against the bank, and advances CurrentQuestion and
 * AbilityScore; chooseNextSet then maps that updated score to the next set's offset.
 */
#include "core/section/answer_flow.h"

#include "core/session/session.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace section {

namespace {

using namespace tenths_literal;

constexpr Tenths kThreeSetThresholds[] = {25.0_tenths, 34.2_tenths};
constexpr Tenths kFourSetThresholds[] = {24_tenths, 31_tenths, 40_tenths};

bool isQuestionSlot(int q)
{
    // Also bounds q + 1, the slot that recording moves to and takes the next weight from.
    return q >= 1 && q + 1 < Session::kQuestionSlots;
}

} // namespace

double timeRatio(int spentSeconds, int allottedSeconds)
{
    if (allottedSeconds <= 0 || spentSeconds <= 0)
        return 0.0;
    // Truncating division: 95 s of a 60 s allotment gives 950 / 60 = 15 tenths, so 1.5.
    const long long tenths = 10LL * spentSeconds / allottedSeconds;
    return double(tenths) / 10.0;
}

std::span<const Tenths> setThresholds(bool fourSets)
{
    return fourSets ? std::span<const Tenths>(kFourSetThresholds) : std::span<const Tenths>(kThreeSetThresholds);
}

Tenths scoreAfterAnswer(Tenths score, bool right, Tenths nextWeight)
{
    return score + (right ? nextWeight : -nextWeight);
}

int setOffsetFor(Tenths abilityScore, int setSize, bool fourSets)
{
    const std::span<const Tenths> thresholds = setThresholds(fourSets);
    // With three sets and a set size of 10, a score of 30.0 reaches only 25.0, giving offset 10;
    // exactly 34.2 reaches both thresholds, giving 20.
    const auto reached =
        std::count_if(thresholds.begin(), thresholds.end(), [abilityScore](Tenths t) { return !(abilityScore < t); });
    return int(reached) * setSize;
}

bool canConfirm(const Session &s)
{
    const int q = s.CurrentQuestion;
    return s.TestRunning == 1 && isQuestionSlot(q) && s.Answers[q] != 0;
}

bool recordConfirmedAnswer(Session &s)
{
    const int q = s.CurrentQuestion;
    if (!isQuestionSlot(q))
        return false;

    s.ElapsedAtAnswer[q] = int(std::clamp(std::floor(s.ElapsedSeconds), -1.0e9, 1.0e9));
    s.TimeSpent[q] = s.ElapsedAtAnswer[q] - s.ElapsedAtAnswer[q - 1];
    // Flooring keeps SpentSeconds in 0..59 even when the difference is negative: -5 s becomes -1
    // minute and 55 seconds.
    s.SpentMinutes[q] = int(std::floor(s.TimeSpent[q] / 60.0));
    s.SpentSeconds[q] = s.TimeSpent[q] - 60 * s.SpentMinutes[q];
    s.TimeRatio[q] = timeRatio(s.TimeSpent[q], s.PaceSchedule[q] - s.PaceSchedule[q - 1]);

    const int bankIndex = s.BankIndex[q];
    // An index outside the bank counts as a wrong answer instead of being used to index
    // CorrectAnswer.
    const bool right = bankIndex >= 0 && bankIndex < Session::kBankSlots && s.Answers[q] == s.CorrectAnswer[bankIndex];
    s.CurrentQuestion = q + 1;
    s.AbilityScore = scoreAfterAnswer(s.AbilityScore, right, s.QuestionWeight[q + 1]);
    return s.CurrentQuestion > s.SetSize;
}

void chooseNextSet(Session &s)
{
    s.SetOffset = setOffsetFor(s.AbilityScore, s.SetSize, s.GmatQuantFirstTest == 1);
}

} // namespace section
