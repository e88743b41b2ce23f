#include "core/report/topic_results.h"

#include "fixture_history.h"

#include <QTest>

namespace {

const report::TopicResult *rowOf(const report::TopicResults &r, const QString &label)
{
    for (const report::TopicResult &t : r.topics)
        if (report::topicLabel(t) == label)
            return &t;
    return nullptr;
}

// One row as the table shows it: seen, right, share, median time, median
// ratio | the other questions' share, time, ratio | the last attempts.
QString figuresText(const report::TopicResult &t)
{
    const report::Figures &f = t.figures;
    const report::Figures &o = t.others;
    return QStringLiteral("%1 %2 %3 %4 %5 | %6 %7 %8 | %9")
        .arg(f.seen)
        .arg(f.right)
        .arg(report::percentText(f.sharePercent), report::secondsText(f.medianSeconds),
             report::ratioText(f.medianRatio), report::percentText(o.sharePercent),
             report::secondsText(o.medianSeconds), report::ratioText(o.medianRatio), report::recentText(t));
}

} // namespace

// Results by topic over the hand-made history of fixture_history.h.
class TestTopicResults : public QObject {
    Q_OBJECT
private slots:
    void figuresByTopic_data();
    void figuresByTopic();
    void everyQuestionAndTheTests();
    void noQuestionSeen();
    void csvOfTheTable();
};

void TestTopicResults::figuresByTopic_data()
{
    QTest::addColumn<int>("testNumber"); // 0: every attempt
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("figures");

    // Every attempt: nine questions seen (question 4 of attempt 2 was not
    // reached), five right. Medians of an even count are the mean of the
    // middle two, rounded half up: algebra's times 60 100 120 200 give 1:50,
    // its ratios 0.5 1.0 1.2 1.9 give 1.1; the others' 30 50 80 90 give 1:05
    // and 0.3 0.4 0.7 0.8 give 0.55, so 0.6. Geometry's question left on the
    // screen is seen, not right and not timed. The last attempts run oldest
    // first: 1 May, 2 May, 3 May.
    QTest::newRow("arithmetic") << 0 << QStringLiteral("arithmetic")
                                << QStringLiteral("1 1 100% 0:50 0.4 | 50% 1:30 0.8 | 100% - -");
    QTest::newRow("algebra") << 0 << QStringLiteral("algebra")
                             << QStringLiteral("4 2 50% 1:50 1.1 | 60% 1:05 0.6 | 0% 100% 50%");
    QTest::newRow("geometry") << 0 << QStringLiteral("geometry")
                              << QStringLiteral("2 1 50% 1:30 0.8 | 57% 1:20 0.7 | - 0% 100%");
    QTest::newRow("data analysis") << 0 << QStringLiteral("data analysis")
                                   << QStringLiteral("1 1 100% 1:20 0.7 | 50% 1:30 0.8 | 100% - -");
    // 5 of the other 8 right is 62.5%, rounded half up.
    QTest::newRow("not tagged") << 0 << QStringLiteral("not tagged")
                                << QStringLiteral("1 0 0% 0:30 0.3 | 63% 1:30 0.8 | - 0% -");
    // Test 1 alone: attempts 1 and 2.
    QTest::newRow("test 1, algebra") << 1 << QStringLiteral("algebra")
                                     << QStringLiteral("2 1 50% 2:30 1.6 | 50% 0:50 0.4 | 0% 100%");
    QTest::newRow("test 1, geometry") << 1 << QStringLiteral("geometry")
                                      << QStringLiteral("1 0 0% - - | 60% 1:20 0.7 | - 0%");
    QTest::newRow("test 2, algebra") << 2 << QStringLiteral("algebra")
                                     << QStringLiteral("2 1 50% 1:30 0.8 | 100% 1:30 0.8 | 50%");
}

void TestTopicResults::figuresByTopic()
{
    QFETCH(int, testNumber);
    QFETCH(QString, topic);
    const std::optional<report::TestChoice> choice =
        testNumber == 0 ? std::nullopt : std::optional(report::TestChoice{2, testNumber});
    const std::vector<Attempt> chosen = report::attemptsOf(fixtures::handHistory(), choice);
    const report::TopicResults r = report::topicResults(report::outcomesOf(chosen, fixtures::handItems()));
    const report::TopicResult *row = rowOf(r, topic);
    QVERIFY(row);
    QTEST(figuresText(*row), "figures");
}

void TestTopicResults::everyQuestionAndTheTests()
{
    const std::vector<Attempt> history = fixtures::handHistory();
    const report::TopicResults r = report::topicResults(report::outcomesOf(history, fixtures::handItems()));
    QCOMPARE(r.attempts, 3);
    // Times 30 50 60 80 90 100 120 200: 1:25; ratios 0.3 .. 1.9: 0.75, so 0.8.
    QCOMPARE(r.all, (report::Figures{9, 5, 56, 85, Tenths::fromCount(8)}));
    // The bank's four topics in their order, then the untagged.
    QStringList labels;
    for (const report::TopicResult &t : r.topics)
        labels << report::topicLabel(t);
    QCOMPARE(labels,
             (QStringList{QStringLiteral("arithmetic"), QStringLiteral("algebra"), QStringLiteral("geometry"),
                          QStringLiteral("data analysis"), QStringLiteral("not tagged")}));
    // A topic's figures and its others' always make up every question.
    for (const report::TopicResult &t : r.topics) {
        QCOMPARE(t.figures.seen + t.others.seen, r.all.seen);
        QCOMPARE(t.figures.right + t.others.right, r.all.right);
    }

    const std::vector<report::TestChoice> tests = report::testsOf(history);
    QCOMPARE(tests, (std::vector<report::TestChoice>{{2, 1}, {2, 2}}));
    QCOMPARE(report::testName(tests[1]), QStringLiteral("GRE Math, test 2"));
    QCOMPARE(report::attemptsOf(history, tests[0]).size(), std::size_t(2));
}

// Before any attempt, or with untagged items only.
void TestTopicResults::noQuestionSeen()
{
    const report::TopicResults none = report::topicResults({});
    QCOMPARE(none.attempts, 0);
    QCOMPARE(none.topics.size(), std::size_t(4));
    for (const report::TopicResult &t : none.topics) {
        QCOMPARE(figuresText(t), QStringLiteral("0 0 - - - | - - - | "));
        QVERIFY(t.recent.empty());
    }

    const report::ItemLookup untagged = [](int, int b) {
        return report::ItemFacts{std::nullopt, fixtures::handKey(b)};
    };
    const report::TopicResults r = report::topicResults(report::outcomesOf(fixtures::handHistory(), untagged));
    QCOMPARE(r.topics.size(), std::size_t(5));
    QCOMPARE(r.topics.back().figures, r.all);
    QCOMPARE(r.topics.front().figures.seen, 0);
}

void TestTopicResults::csvOfTheTable()
{
    const report::TopicResults r =
        report::topicResults(report::outcomesOf(fixtures::handHistory(), fixtures::handItems()));
    const QStringList lines = report::topicResultsCsv(r).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + 5 + 1 + 1);
    QCOMPARE(lines[0],
             QStringLiteral("Topic,Seen,Right,Share right,Other questions' share right,Median time,"
                            "Other questions' median time,Median ratio to the guide,"
                            "Other questions' median ratio to the guide,"
                            "\"Share right in the last attempts, oldest first\""));
    QCOMPARE(lines[2], QStringLiteral("algebra,4,2,50%,60%,1:50,1:05,1.1,0.6,0% 100% 50%"));
    QCOMPARE(lines[6], QStringLiteral("every question,9,5,56%,-,1:25,-,0.8,-,"));
    QVERIFY(lines[7].isEmpty());
}

QTEST_GUILESS_MAIN(TestTopicResults)
#include "tst_topic_results.moc"
