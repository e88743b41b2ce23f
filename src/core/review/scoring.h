#pragma once

#include "core/session/section_kind.h"

#include "core/session/tenths.h"

#include <QString>

#include <array>

struct Session;

// The answer page's result: right answers by question group, the section
// score on the 1..60 scale, its percentile and the lines of the score box.
namespace scoring {

enum class Group { Reasoning, ReadingComp, Grammar };

// The group of question q (1..41); every kind groups its questions alike.
Group groupOf(int q);

struct RightCounts {
    int reasoning = 0;
    int readingComp = 0;
    int grammar = 0;
    int total() const { return reasoning + readingComp + grammar; }
    void add(int q);
};

// Question q is right when it was shown and its answer is the item's key;
// a question never shown never counts, whatever the bank holds at index 0.
bool isRight(const Session &s, int q);

// Whole part, rounded down, of AbilityScore * answered / setSize, divided
// exactly in whole tenths. `answered` is bounded to 0..setSize (the
// questions confirmed); without a set size there is nothing to scale by and
// the raw score is 0.
long long rawScore(Tenths abilityScore, int answered, int setSize);

// Steps from the raw score to the section score (1..60): the offsets, the
// GRE lift below 45, GMAT Quantitative's scores for 34..37 right, floor 1.
int sectionScore(long long raw, SectionKind testKind, int rightAnswers);

// Percentile of section score 1..60 for a kind (GRE Math has its own column).
int percentile(SectionKind testKind, int score);
// The column a kind uses, indexed by score (entry 0 unused).
const std::array<int, 61> &percentileColumn(SectionKind testKind);

// Shown score: the 1..60 score for GMAT, 200 + 10 x score for GRE.
int displayedScore(SectionKind testKind, int score);

// The score box: three lines joined by CR LF.
QString scoreBoxText(int displayed, int percentile, int setSize, int rightAnswers);

// GMAT Verbal's breakdown: three lines joined by LF then CR (in that order).
QString verbalBreakdown(const RightCounts &c);

struct Result {
    RightCounts right;
    int score = 1;
    int percentile = 1;
    QString scoreBox;
};

// Right answers of questions 1..SetSize by group.
RightCounts countRight(const Session &s);

// Score, percentile and score box from the record and its right answers; the
// record alone decides, so a finished test and a restored one agree.
Result scoreFrom(const Session &s, const RightCounts &right);

} // namespace scoring
