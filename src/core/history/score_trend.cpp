/*
 * Builds the History window's score trend from the listed attempts. scoreTrend keeps one kind's
 * attempts, oldest first, on a scale rounded out to whole steps. trendLabels then picks which of
 * those points get a time and a date under their markers.
 */
#include "core/history/score_trend.h"

#include "core/review/scoring.h"

#include <algorithm>

ScoreTrend scoreTrend(const std::vector<Attempt> &newestFirst, SectionKind testKind)
{
    ScoreTrend t;
    const int lowest = scoring::displayedScore(testKind, 1);
    const int highest = scoring::displayedScore(testKind, 60);
    // A scale wider than 100 points gets lines every 100, a narrower one every 10; e.g. 200..800
    // gives step 100, low 200, high (800+99)/100*100 = 800, while 1..60 gives step 10, low 0, high
    // 60.
    t.step = highest - lowest > 100 ? 100 : 10;
    t.low = lowest / t.step * t.step;
    t.high = (highest + t.step - 1) / t.step * t.step;
    // Walking the newest-first list backwards yields the points oldest first.
    for (auto a = newestFirst.rbegin(); a != newestFirst.rend(); ++a)
        if (a->testKind == int(testKind))
            t.points.push_back({a->id, a->recordedAt, a->displayedScore, a->level});
    return t;
}

std::vector<TrendLabel> trendLabels(const ScoreTrend &trend, int every)
{
    std::vector<TrendLabel> labels;
    const int count = int(trend.points.size());
    every = std::max(every, 1);
    // Starts null, so a valid date on the first label differs from it and is written.
    QDate lastDate;
    for (int i = 0; i < count; ++i) {
        // Only every `every`-th point is labelled, plus the last one even when it falls off the
        // stride; an `every` below 1 was raised to 1 above, so it never divides by zero.
        if (i % every != 0 && i != count - 1)
            continue;
        const QDateTime &at = trend.points[std::size_t(i)].recordedAt;
        labels.push_back({i, at.toString(QStringLiteral("HH:mm")),
                          at.date() == lastDate ? QString() : at.toString(QStringLiteral("d MMM yyyy"))});
        lastDate = at.date();
    }
    return labels;
}
