#pragma once

#include "core/section/pace_schedules.h"
#include "core/section/section_end.h"
#include "core/session/field.h"
#include "core/session/tenths.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct Session;

// The numbers behind the "Pacing and Path" charts and their paragraph. They
// come from the values a saved test keeps (score, SetSize, CurrentQuestion and
// per question BankIndex, Answers, SpentMinutes, SpentSeconds, TimeRatio), the
// bank's keys and the section's own tables, so a test just finished and one
// read back from its file replay alike.
namespace review {

// The ending as the replay tells it: a record that stops before its last
// question with no ending given (a reviewed test) can say only that.
enum class ReplayEnding { Finished, EndedEarly, TimeOut, BeforeLastQuestion };

struct ChartPoint {
    int second = 0;
    int questions = 0;
    friend bool operator==(const ChartPoint &, const ChartPoint &) = default;
};

struct GuideLine {
    SkillLevel level = SkillLevel::Medium;
    bool bold = false;
    std::vector<ChartPoint> points; // (0, 0), then (schedule[n], n) for n = 1..SetSize
};

// A run of whole seconds in which the guide, taken as a straight line between
// its points, had finished more than one question more than the candidate had
// confirmed.
struct BehindStretch {
    int fromSecond = 0;
    int toSecond = 0;
    int fromQuestion = 0; // the question on screen at fromSecond
    int toQuestion = 0;   // and at toSecond
    Tenths mostBehind;    // questions, cut to tenths
    friend bool operator==(const BehindStretch &, const BehindStretch &) = default;
};

// The question left on the screen when the section ended: from the last
// confirmation to the end of the section.
struct UnfinishedStretch {
    int question = 0;
    int fromSecond = 0;
    int toSecond = 0;
    friend bool operator==(const UnfinishedStretch &, const UnfinishedStretch &) = default;
};

// One confirmed question of the adaptive path.
struct PathStep {
    int question = 0;
    int bankIndex = 0; // 0 when the record names no item
    int set = -1;      // band index, easiest first; -1 when the bank index fits no set
    int answer = 0;    // 1..5 for A..E, anything else is no choice
    int key = 0;       // the item's right answer
    bool right = false;
    IntField minutes; // as recorded
    IntField seconds;
    RealField ratio;
    Tenths scoreAfter;
};

struct PacingReplay {
    // Pace: x in seconds of the section, y in questions.
    int sectionSeconds = 0;
    int setSize = 0;
    std::vector<ChartPoint> staircase; // (confirmation second, questions confirmed), one per confirmed question
    std::array<GuideLine, 3> guides;   // Low, Medium, High
    std::optional<SkillLevel> level;   // the bold guide; none for a reviewed test
    QString levelNote;                 // why no guide is bold; empty when one is
    std::vector<BehindStretch> behind; // against the bold guide only
    ReplayEnding ending = ReplayEnding::Finished;
    // The section's own time used where it is known (a live section, an
    // attempt of the history, a time out); else the last confirmation.
    int endSecond = 0;
    bool timeUsedKnown = true;
    std::optional<UnfinishedStretch> unfinished;
    QString endNote; // why the end is the last confirmation; empty when the time used is known

    // Adaptive path.
    Tenths startScore;
    std::vector<PathStep> path;
    std::vector<Tenths> thresholds; // lowest first
    QStringList bands;              // one more than the thresholds, easiest first
    // Every path of the section lies in this range: the start plus or minus
    // every question's weight. It depends on the section only, so two
    // attempts are drawn on one scale.
    Tenths reachLow;
    Tenths reachHigh;
    // The section score shown at the end of a full section whose adaptive
    // score stands on each threshold.
    std::vector<int> thresholdScores;
    QString pathNote; // what the adaptive score is and what the thresholds mean

    QString inWords;
};

// The replay of the section in the record. `levelInForce` is the level the
// section ran with, when known; `ending` how it ended and `secondsUsed` the
// whole seconds its clock ran, when known.
PacingReplay pacingReplay(const Session &s, std::optional<SkillLevel> levelInForce, std::optional<SectionEnd> ending,
                          std::optional<int> secondsUsed);

// The set (band index, easiest first) question q's item came from: items of
// set k sit at k * SetSize + q; -1 when the bank index fits no set.
int setOfItem(int bankIndex, int question, int setSize, int sets);

// Seconds as minutes and seconds, "41:10"; minutes go past 59.
QString clockText(int seconds);

} // namespace review
