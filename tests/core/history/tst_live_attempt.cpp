#include "core/history/live_attempt.h"

#include "core/review/answer_page_content.h"
#include "core/review/section_results.h"
#include "core/saved/saved_test_file.h"
#include "core/section/pace_schedules.h"
#include "core/session/question_weights.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QTest>

Q_DECLARE_METATYPE(SectionEnd)

// The attempt kept of a section just finished: the result as the page
// shows it, the facts the windows saw, the page's values.
class TestLiveAttempt : public QObject {
    Q_OBJECT
private slots:
    void attemptOfASection_data();
    void attemptOfASection();
};

void TestLiveAttempt::attemptOfASection_data()
{
    QTest::addColumn<double>("elapsed"); // < 0: the clock never started
    QTest::addColumn<SectionEnd>("ending");
    QTest::addColumn<int>("secondsUsed");
    QTest::newRow("ended early") << 1234.9 << SectionEnd::EndedEarly << 1234;
    QTest::newRow("finished") << 2500.7 << SectionEnd::Finished << 2500;
    // A time out used the whole section, whenever the tick that called it
    // read the clock: a little past the end, or (the clock calls time with
    // under two seconds left) a little before it.
    QTest::newRow("time out, late tick") << 2706.25 << SectionEnd::TimeOut << 2700;
    QTest::newRow("time out, called early") << 2697.5 << SectionEnd::TimeOut << 2700;
    QTest::newRow("ended before the clock started") << -1.0 << SectionEnd::EndedEarly << 0;
}

void TestLiveAttempt::attemptOfASection()
{
    QFETCH(double, elapsed);
    QFETCH(SectionEnd, ending);
    Session s;
    configureSession(s, kDeliveredBuild);
    fillQuestionWeights(s);
    chooseSkillLevel(s, SkillLevel::High);
    s.CurrentQuestion = 3;
    for (int q = 1; q <= 2; ++q) {
        s.BankIndex[q] = 28 + q;
        s.CorrectAnswer[28 + q] = 2;
        s.Answers[q] = q; // question 2 right
        s.SpentMinutes[q] = 1;
        s.SpentSeconds[q] = 10 * q;
        s.TimeRatio[q] = 0.5 * q;
    }
    if (elapsed >= 0)
        s.ElapsedSeconds = elapsed;
    review::recordResults(s);
    const review::AnswerPageContent page = review::buildAnswerPage(s);
    SectionFacts facts;
    facts.level = SkillLevel::High;
    facts.ending = ending;
    facts.pauseCount = 2;
    facts.pauseSeconds = 75;
    facts.helpSeconds = 12;

    const Attempt a = liveAttempt(s, page.result, facts);
    QVERIFY(!a.recordedAt.isValid());
    QCOMPARE(a.testKind, int(SectionKind::GreMath));
    QCOMPARE(a.testNumber, 1);
    QCOMPARE(a.level, std::optional(SkillLevel::High));
    QCOMPARE(a.ending, ending);
    QCOMPARE(a.rightAnswers, 1);
    QCOMPARE(a.sectionScore, page.result.score);
    QCOMPARE(a.displayedScore, 200 + 10 * page.result.score);
    QCOMPARE(a.percentile, page.result.percentile);
    QTEST(a.secondsUsed, "secondsUsed");
    QCOMPARE(a.pauseCount.value(), 2);
    QCOMPARE(a.pauseSeconds.value(), 75);
    QCOMPARE(a.helpSeconds.value(), 12);
    QVERIFY(toSavedTest(a).sameAs(savedTestOf(s)));
    QCOMPARE(a.questions.size(), std::size_t(2));

    // Opened again from the history, it brings the same facts, its time used
    // and when it was recorded with them.
    Attempt kept = a;
    kept.recordedAt = QDateTime(QDate(2026, 12, 13), QTime(4, 19), Qt::OffsetFromUTC, 3600);
    const SectionFacts opened = factsOf(kept);
    QCOMPARE(opened.level, facts.level);
    QCOMPARE(opened.ending, facts.ending);
    QCOMPARE(opened.pauseSeconds, 75);
    QCOMPARE(opened.secondsUsed, std::optional(a.secondsUsed));
    QCOMPARE(opened.recordedAt, kept.recordedAt);
}

QTEST_GUILESS_MAIN(TestLiveAttempt)
#include "tst_live_attempt.moc"
