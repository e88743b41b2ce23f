/*
 * Checks scoreTrend and trendLabels against small hand-built histories that are listed newest
 * first, as the history lists them. scaleOfTheSection is data-driven, with one row per section
 * kind. It runs scoreTrend on a shared mixed history and compares the kept ids, oldest first, and
 * the low, high and step of the scale. attemptsOfOneDayStandApart gives four same-score attempts
 * recorded times and compares trendLabels at two spacing arguments.
 */
#include "core/history/score_trend.h"

#include <QTest>

namespace {

// Sets only id, kind and displayed score; every other Attempt field keeps its default.
Attempt attempt(qint64 id, SectionKind kind, int score)
{
    Attempt a;
    a.id = id;
    a.testKind = int(kind);
    a.displayedScore = score;
    return a;
}

} // namespace

// The History window's trend: one section's scores, oldest first, on the
// section's own scale.
class TestScoreTrend : public QObject {
    Q_OBJECT
private slots:
    void scaleOfTheSection_data();
    void scaleOfTheSection();
    void attemptsOfOneDayStandApart();
};

void TestScoreTrend::scaleOfTheSection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<qint64>>("ids"); // oldest first
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("step");
    // Ids 1, 3 and 5 are the GRE Math attempts of the shared history, reversed to oldest first;
    // 200..800 in steps of 100 divides into six steps.
    QTest::newRow("GRE Math") << int(SectionKind::GreMath) << QList<qint64>{1, 3, 5} << 200 << 800 << 100;
    QTest::newRow("GMAT Quantitative") << int(SectionKind::GmatQuant) << QList<qint64>{2, 4} << 0 << 60 << 10;
    // No GRE Verbal attempt is in the history, yet the section's scale must still come back, so
    // the bounds cannot depend on the scores kept.
    QTest::newRow("GRE Verbal, none kept") << int(SectionKind::GreVerbal) << QList<qint64>{} << 200 << 800 << 100;
}

void TestScoreTrend::scaleOfTheSection()
{
    QFETCH(int, kind);
    // Newest first, as the history lists them, the two kinds interleaved.
    const std::vector<Attempt> newestFirst = {
        attempt(5, SectionKind::GreMath, 700), attempt(4, SectionKind::GmatQuant, 44),
        attempt(3, SectionKind::GreMath, 610), attempt(2, SectionKind::GmatQuant, 38),
        attempt(1, SectionKind::GreMath, 520),
    };
    const ScoreTrend t = scoreTrend(newestFirst, SectionKind(kind));
    QList<qint64> ids;
    for (const TrendPoint &p : t.points) {
        ids << p.id;
        // Each kept score must lie on the scale, e.g. 520, 610 and 700 within 200..800.
        QVERIFY(p.score >= t.low && p.score <= t.high);
    }
    QTEST(ids, "ids");
    QTEST(t.low, "low");
    QTEST(t.high, "high");
    QTEST(t.step, "step");
    // The step must divide the span: (800 - 200) % 100 and (60 - 0) % 10 are both 0.
    QCOMPARE((t.high - t.low) % t.step, 0);
}

// Three attempts on 1 May, one on 2 May: each labelled by its time, the
// date only where a new day begins; labels left out where they would crowd.
void TestScoreTrend::attemptsOfOneDayStandApart()
{
    std::vector<Attempt> newestFirst;
    const char *times[] = {"2024-05-02T08:30:00+02:00", "2024-05-01T21:10:00+02:00", "2024-05-01T14:00:00+02:00",
                           "2024-05-01T09:05:00+02:00"};
    for (const char *t : times) {
        // Ids follow loop order, so id 1 is the newest (2 May) and id 4 the oldest.
        Attempt a = attempt(qint64(newestFirst.size()) + 1, SectionKind::GreMath, 600);
        a.recordedAt = QDateTime::fromString(QString::fromLatin1(t), Qt::ISODate);
        newestFirst.push_back(a);
    }
    const ScoreTrend t = scoreTrend(newestFirst, SectionKind::GreMath);
    // Each label's first field is the point's index, oldest first, so index 0 is 09:05 on 1 May.
    // With argument 1 every point is labelled, and the date appears at index 0 and again at index
    // 3, where 2 May begins.
    QCOMPARE(trendLabels(t, 1),
             (std::vector<TrendLabel>{{0, QStringLiteral("09:05"), QStringLiteral("1 May 2024")},
                                      {1, QStringLiteral("14:00"), QString()},
                                      {2, QStringLiteral("21:10"), QString()},
                                      {3, QStringLiteral("08:30"), QStringLiteral("2 May 2024")}}));
    // With argument 2 the label at index 1 is left out, while indices 0 and 3, which carry dates,
    // remain.
    QCOMPARE(trendLabels(t, 2),
             (std::vector<TrendLabel>{{0, QStringLiteral("09:05"), QStringLiteral("1 May 2024")},
                                      {2, QStringLiteral("21:10"), QString()},
                                      {3, QStringLiteral("08:30"), QStringLiteral("2 May 2024")}}));
    // An empty history gives a trend with no labels.
    QVERIFY(trendLabels(scoreTrend({}, SectionKind::GreMath), 1).empty());
}

QTEST_GUILESS_MAIN(TestScoreTrend)
#include "tst_score_trend.moc"
