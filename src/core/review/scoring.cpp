/*
 * Derives the answer page's result from the record. Right answers are counted by group from fixed
 * question-number lists. The ability score is scaled by the share of questions confirmed, shifted
 * to the 1..60 section score and looked up in a percentile table. countRight's counts feed
 * scoreFrom, which also builds the score box.
 */
#include "core/review/scoring.h"

#include "core/review/record.h"
#include "core/session/number_text.h"
#include "core/session/session.h"

#include <algorithm>

namespace scoring {

namespace {

// Question numbers of the two smaller groups; every other number reasons.
constexpr std::array kReadingComp = {2, 3, 4, 12, 13, 14, 15, 22, 23, 24, 25, 32, 33, 34};
constexpr std::array kGrammar = {8, 9, 10, 18, 19, 20, 28, 29, 30, 38, 39, 40};

bool contains(const auto &list, int q)
{
    return std::find(list.begin(), list.end(), q) != list.end();
}

// Percentiles as published: score, other kinds, GRE Math.
struct PercentileRow {
    int score;
    int other;
    int greMath;
};
// One row for each score from 60 down to 1; column turns a chosen percentile column into an array
// indexed by score.
constexpr PercentileRow kPercentiles[] = {
    {60, 99, 97}, {59, 99, 97}, {58, 99, 97}, {57, 99, 97}, {56, 99, 97}, {55, 99, 97}, {54, 99, 94}, {53, 99, 94},
    {52, 99, 92}, {51, 98, 90}, {50, 97, 89}, {49, 97, 86}, {48, 96, 84}, {47, 95, 80}, {46, 94, 78}, {45, 92, 76},
    {44, 91, 74}, {43, 90, 73}, {42, 87, 72}, {41, 85, 68}, {40, 83, 66}, {39, 81, 63}, {38, 78, 61}, {37, 76, 59},
    {36, 73, 57}, {35, 67, 54}, {34, 64, 50}, {33, 59, 48}, {32, 58, 45}, {31, 57, 42}, {30, 50, 40}, {29, 47, 37},
    {28, 43, 35}, {27, 38, 32}, {26, 35, 28}, {25, 33, 27}, {24, 30, 26}, {23, 26, 24}, {22, 23, 22}, {21, 19, 18},
    {20, 17, 16}, {19, 15, 14}, {18, 13, 13}, {17, 11, 10}, {16, 9, 9},   {15, 7, 8},   {14, 6, 7},   {13, 5, 6},
    {12, 4, 5},   {11, 4, 4},   {10, 3, 3},   {9, 2, 2},    {8, 2, 2},    {7, 1, 1},    {6, 1, 1},    {5, 1, 1},
    {4, 1, 1},    {3, 1, 1},    {2, 1, 1},    {1, 1, 1},
};

constexpr std::array<int, 61> column(int PercentileRow::*pick)
{
    // Entry 0 stays 0. The array is built at compile time, so each lookup is a single index.
    std::array<int, 61> out{};
    for (const PercentileRow &row : kPercentiles)
        out[std::size_t(row.score)] = row.*pick;
    return out;
}
constexpr std::array<int, 61> kOtherColumn = column(&PercentileRow::other);
constexpr std::array<int, 61> kGreMathColumn = column(&PercentileRow::greMath);

// GMAT Quantitative: these numbers of right answers fix the score.
struct FixedScore {
    int right;
    int score;
};
// A GMAT Quantitative count of right answers found here replaces the computed score outright: 36
// right gives 59, whatever the raw score.
constexpr FixedScore kGmatQuantFixed[] = {{37, 60}, {36, 59}, {35, 58}, {34, 57}};

long long floorDiv(long long n, long long d) // d > 0
{
    // Rounds toward negative infinity where / truncates: -7 / 2 gives -4, not -3, so a negative
    // ability score rounds down too.
    const long long q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

} // namespace

Group groupOf(int q)
{
    if (contains(kReadingComp, q))
        return Group::ReadingComp;
    if (contains(kGrammar, q))
        return Group::Grammar;
    return Group::Reasoning;
}

void RightCounts::add(int q)
{
    switch (groupOf(q)) {
    case Group::Reasoning:
        ++reasoning;
        break;
    case Group::ReadingComp:
        ++readingComp;
        break;
    case Group::Grammar:
        ++grammar;
        break;
    }
}

bool isRight(const Session &s, int q)
{
    const int b = review::itemOf(s, q);
    return b > 0 && s.Answers[std::size_t(q)] == s.CorrectAnswer[std::size_t(b)];
}

long long rawScore(Tenths abilityScore, int answered, int setSize)
{
    if (setSize <= 0)
        return 0;
    // Example: ability 52.5 (525 tenths) with 20 of 37 questions confirmed gives 525 * 20 / 370 =
    // 28.37..., so 28; with all 37 confirmed it gives 52.
    answered = std::clamp(answered, 0, setSize);
    // A saved score stays within a million, so the product fits easily.
    return floorDiv(abilityScore.count() * answered, 10LL * setSize);
}

int sectionScore(long long raw, SectionKind testKind, int rightAnswers)
{
    // Raw 60 or more gives 60, raw 53..59 loses 4, and lower raw scores lose 5: raw 55 gives 51
    // and raw 52 gives 47. A GRE score then below 45 gains 3, so raw 30 gives 28. Nothing ends
    // below 1.
    long long score = raw >= 60 ? 60 : raw > 52 ? raw - 4 : raw - 5; // raw is whole: ">= 60" is "> 59.9"
    if (isGre(testKind) && score < 45)
        score += 3;
    if (testKind == SectionKind::GmatQuant)
        for (const FixedScore &f : kGmatQuantFixed)
            if (rightAnswers == f.right)
                score = f.score;
    return int(std::max<long long>(score, 1));
}

const std::array<int, 61> &percentileColumn(SectionKind testKind)
{
    return testKind == SectionKind::GreMath ? kGreMathColumn : kOtherColumn;
}

int percentile(SectionKind testKind, int score)
{
    // Scores outside 1..60 are clamped first, so entry 0 is never read.
    return percentileColumn(testKind)[std::size_t(std::clamp(score, 1, 60))];
}

int displayedScore(SectionKind testKind, int score)
{
    // GRE score 28 shows as 480.
    return isGre(testKind) ? 200 + 10 * score : score;
}

QString scoreBoxText(int displayed, int percentile, int setSize, int rightAnswers)
{
    const QString crLf = separators::kCrLf;
    return QStringLiteral("SECTION SCORE: ") + signedText(displayed) + crLf + QStringLiteral("Percentile: ")
        + signedText(percentile) + QStringLiteral("%") + crLf + QStringLiteral("Out of ") + signedText(setSize)
        + QStringLiteral(", ") + signedText(rightAnswers) + QStringLiteral(" correct");
}

QString verbalBreakdown(const RightCounts &c)
{
    const QString lfCr = QStringLiteral("\n\r");
    return QStringLiteral("Reading Comp: ") + signedText(c.readingComp) + QStringLiteral(" of 14") + lfCr
        + QStringLiteral("Grammar: ") + signedText(c.grammar) + QStringLiteral(" of 12") + lfCr
        + QStringLiteral("Reasoning: ") + QString::number(c.reasoning) + QStringLiteral(" of 15");
}

RightCounts countRight(const Session &s)
{
    RightCounts c;
    // Only questions 1..questionCount are checked, and isRight rejects any question without an
    // item.
    for (int q = 1; q <= review::questionCount(s); ++q)
        if (isRight(s, q))
            c.add(q);
    return c;
}

Result scoreFrom(const Session &s, const RightCounts &right)
{
    Result r;
    r.right = right;
    // Confirmed questions are those before CurrentQuestion; rawScore clamps the count to
    // 0..SetSize.
    const long long raw = rawScore(s.AbilityScore, s.CurrentQuestion - 1, s.SetSize);
    // The total of right answers matters only for GMAT Quantitative's fixed scores.
    r.score = sectionScore(raw, s.TestKind, right.total());
    r.percentile = percentile(s.TestKind, r.score);
    r.scoreBox = scoreBoxText(displayedScore(s.TestKind, r.score), r.percentile, s.SetSize, right.total());
    return r;
}

} // namespace scoring
