#include "core/history/score_trend.h"

#include <QTest>

namespace {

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
};

void TestScoreTrend::scaleOfTheSection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<qint64>>("ids"); // oldest first
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("step");
    QTest::newRow("GRE Math") << int(SectionKind::GreMath) << QList<qint64>{1, 3, 5} << 200 << 800 << 100;
    QTest::newRow("GMAT Quantitative") << int(SectionKind::GmatQuant) << QList<qint64>{2, 4} << 0 << 60 << 10;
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
        QVERIFY(p.score >= t.low && p.score <= t.high);
    }
    QTEST(ids, "ids");
    QTEST(t.low, "low");
    QTEST(t.high, "high");
    QTEST(t.step, "step");
    QCOMPARE((t.high - t.low) % t.step, 0);
}

QTEST_GUILESS_MAIN(TestScoreTrend)
#include "tst_score_trend.moc"
