#include "core/history/score_trend.h"

#include "core/review/scoring.h"

ScoreTrend scoreTrend(const std::vector<Attempt> &newestFirst, SectionKind testKind)
{
    ScoreTrend t;
    const int lowest = scoring::displayedScore(testKind, 1);
    const int highest = scoring::displayedScore(testKind, 60);
    t.step = highest - lowest > 100 ? 100 : 10;
    t.low = lowest / t.step * t.step;
    t.high = (highest + t.step - 1) / t.step * t.step;
    for (auto a = newestFirst.rbegin(); a != newestFirst.rend(); ++a)
        if (a->testKind == int(testKind))
            t.points.push_back({a->id, a->recordedAt, a->displayedScore, a->level});
    return t;
}
