#include "core/history/tests_taken.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// What the intro's test choice says beside each practice test, from the
// history: how often it was taken and the score of its newest attempt.
class TestTestsTaken : public QObject {
    Q_OBJECT
private slots:
    void fromTheHistoryFile();
    void wording_data();
    void wording();
    void unusableHistory();
};

namespace {

Attempt attempt(const char *recorded, SectionKind kind, int testNumber, int score)
{
    Attempt a;
    a.recordedAt = QDateTime::fromString(QString::fromLatin1(recorded), Qt::ISODate);
    a.testKind = int(kind);
    a.testNumber = testNumber;
    a.displayedScore = score;
    a.sectionScore = 30;
    a.percentile = 50; // within every section's scale, so the history reads it back
    a.SetSize = 28;
    return a;
}

} // namespace

void TestTestsTaken::fromTheHistoryFile()
{
    QTemporaryDir dir;
    HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
    // Recorded out of time order, with attempts of another section and of a
    // test number without a bank of its own among them; the newest of test
    // 1 was recorded in winter, the one before it in summer.
    const std::vector<Attempt> recorded{
        attempt("2024-07-01T10:00:00+02:00", SectionKind::GreMath, 1, 520),
        attempt("2024-12-01T09:00:00+01:00", SectionKind::GreMath, 1, 640),
        attempt("2024-11-01T09:00:00+01:00", SectionKind::GreMath, 3, 700),
        attempt("2024-12-02T09:00:00+01:00", SectionKind::GmatQuant, 1, 45),
        attempt("2024-12-03T09:00:00+01:00", SectionKind::GreMath, 5, 800),
        attempt("2024-06-01T09:00:00+02:00", SectionKind::GreMath, 1, 480),
    };
    for (const Attempt &a : recorded)
        QVERIFY(store.record(a));

    const HistoryResult<std::vector<TestTaken>> taken = testsTaken(store, SectionKind::GreMath);
    QVERIFY2(taken, qPrintable(taken.error));
    QStringList texts;
    for (const TestTaken &t : *taken.value)
        texts << QStringLiteral("%1: %2").arg(t.testNumber).arg(takenText(t));
    QCOMPARE(texts,
             QStringList({QStringLiteral("1: taken 3×, last 640"), QStringLiteral("2: not taken yet"),
                          QStringLiteral("3: taken 1×, last 700")}));

    const HistoryResult<std::vector<TestTaken>> gmat = testsTaken(store, SectionKind::GmatQuant);
    QVERIFY(gmat);
    QCOMPARE(takenText(gmat.value->front()), QStringLiteral("taken 1×, last 45"));
}

void TestTestsTaken::wording_data()
{
    QTest::addColumn<int>("times");
    QTest::addColumn<std::optional<int>>("last");
    QTest::addColumn<QString>("text");
    QTest::newRow("never") << 0 << std::optional<int>() << QStringLiteral("not taken yet");
    QTest::newRow("once") << 1 << std::optional(200) << QStringLiteral("taken 1×, last 200");
    QTest::newRow("twice") << 2 << std::optional(640) << QStringLiteral("taken 2×, last 640");
}

void TestTestsTaken::wording()
{
    QFETCH(int, times);
    QFETCH(std::optional<int>, last);
    QFETCH(QString, text);
    QCOMPARE(takenText({1, times, last}), text);
}

void TestTestsTaken::unusableHistory()
{
    // A history that cannot be opened says why instead of counting nothing.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    QVERIFY(QDir().mkpath(file)); // a folder where the file should be
    HistoryStore store(file);
    const HistoryResult<std::vector<TestTaken>> taken = testsTaken(store, SectionKind::GreMath);
    QVERIFY(!taken);
    QVERIFY(!taken.error.isEmpty());
}

QTEST_GUILESS_MAIN(TestTestsTaken)
#include "tst_tests_taken.moc"
