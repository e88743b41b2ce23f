#pragma once

#include "core/history/attempt.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The numbers behind the History window's score trend: the scores of one
// section kind, oldest first, on that kind's own scale (GRE 200..800, GMAT
// 1..60), so attempts of another build do not bend the line.
struct TrendPoint {
    qint64 id = 0;
    QDateTime recordedAt;
    int score = 0; // as shown on the answer page
    std::optional<SkillLevel> level;
    friend bool operator==(const TrendPoint &, const TrendPoint &) = default;
};

struct ScoreTrend {
    std::vector<TrendPoint> points; // oldest first
    int low = 0;                    // the scale, a whole number of steps
    int high = 0;
    int step = 1; // between the scale's lines
};

// `newestFirst` as the history lists it; only attempts of `testKind` count.
ScoreTrend scoreTrend(const std::vector<Attempt> &newestFirst, SectionKind testKind);

// The words under the markers where every `every`-th point (and the last)
// is labelled: the time of day, so attempts of one day stand apart, and the
// date below it where a new day begins.
struct TrendLabel {
    int index = 0; // oldest 0
    QString time;  // "18:05"
    QString date;  // "1 May 2024"; empty on the day of the label before
    friend bool operator==(const TrendLabel &, const TrendLabel &) = default;
};
std::vector<TrendLabel> trendLabels(const ScoreTrend &trend, int every);
