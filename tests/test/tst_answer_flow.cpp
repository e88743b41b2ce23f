/*
 * Checks the arithmetic applied when an answer is confirmed: the time ratio of spent to allotted
 * seconds, the next set chosen from the ability score, and the whole record update done by
 * recordConfirmedAnswer. The set and confirm checks build a Session with configureSession and
 * chooseSkillLevel before calling testwin, so their expected values hold only for that
 * configuration and the Medium schedule.
 */
#include "test_registry.h"

#include "session/question_weights.h"
#include "session/session.h"
#include "session/startup.h"
#include "test/answer_flow.h"
#include "test/pace_schedules.h"

#include <QTest>

// The arithmetic of CONFIRM: times, ratio, score and the next set.
class TestAnswerFlow : public QObject {
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void nextSet_data();
    void nextSet();
    void confirmedAnswer_data();
    void confirmedAnswer();
};

void TestAnswerFlow::ratio_data()
{
    QTest::addColumn<int>("spent");
    QTest::addColumn<int>("allotted");
    QTest::addColumn<double>("ratio");

    // The ratio is cut to tenths, never rounded: 95/110 is about 0.86 and gives 0.8, 130/110 about
    // 1.18 gives 1.1, and 32/110 about 0.29 falls to 0.2, while 33/110, exactly three tenths, must
    // stay 0.3.
    QTest::newRow("95 of 110") << 95 << 110 << 0.8;
    QTest::newRow("130 of 110") << 130 << 110 << 1.1;
    QTest::newRow("same second") << 0 << 110 << 0.0;
    QTest::newRow("exactly twice") << 220 << 110 << 2.0;
    QTest::newRow("just under three tenths is cut") << 32 << 110 << 0.2;
    QTest::newRow("three tenths is the decimal 0.3") << 33 << 110 << 0.3;
    QTest::newRow("negative spent is 0") << -5 << 110 << 0.0;
}

void TestAnswerFlow::ratio()
{
    QFETCH(int, spent);
    QFETCH(int, allotted);
    QFETCH(double, ratio);
    QCOMPARE(testwin::timeRatio(spent, allotted), ratio);
}

void TestAnswerFlow::nextSet_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<bool>("fourSets");
    QTest::addColumn<int>("sets"); // SetOffset in units of SetSize

    // A score exactly on a cut moves up a set: with three sets the cuts are 25 and 34.2, with four
    // sets 24, 31 and 40.
    QTest::newRow("three: below 25") << 24.99 << false << 0;
    QTest::newRow("three: exactly 25 is the middle set") << 25.0 << false << 1;
    QTest::newRow("three: start score") << 30.0 << false << 1;
    QTest::newRow("three: just below 34.2") << 34.19 << false << 1;
    QTest::newRow("three: exactly 34.2 is the top set") << 34.2 << false << 2;
    QTest::newRow("three: far above") << 60.0 << false << 2;
    QTest::newRow("four: below 24") << 23.9 << true << 0;
    QTest::newRow("four: exactly 24") << 24.0 << true << 1;
    QTest::newRow("four: exactly 31") << 31.0 << true << 2;
    QTest::newRow("four: below 40") << 39.9 << true << 2;
    QTest::newRow("four: exactly 40") << 40.0 << true << 3;
}

void TestAnswerFlow::nextSet()
{
    QFETCH(double, score);
    QFETCH(bool, fourSets);
    QFETCH(int, sets);
    // 37 is passed as the set size; the record check below expects the same offsets, so kind 0
    // must configure sets of 37.
    QCOMPARE(testwin::setOffsetFor(score, 37, fourSets), sets * 37);

    // The same through the record, with the flag of the configuration.
    Session s;
    // Test 1 of kind 0 is expected to have four sets and test 2 three, so chooseNextSet reads the
    // flag from the record rather than a parameter.
    configureSession(s, {0, fourSets ? 1 : 2});
    chooseSkillLevel(s, SkillLevel::Medium);
    s.AbilityScore = score;
    testwin::chooseNextSet(s);
    QCOMPARE(s.SetOffset.value(), sets * 37);
}

void TestAnswerFlow::confirmedAnswer_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("previousAt"); // ElapsedAtAnswer(q - 1); -1: never written
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("spent");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("score");

    // GRE Math, Medium schedule; weights 1.8 (q 2), 1.5 (q 3), 1.1 (q 11); score starts at 30.
    QTest::newRow("first answer wrong: weight of question 2") << 1 << -1 << 95.7 << 2 << 3 << 95 << 1 << 35 << 0.8
                                                              << 28.2;
    // Elapsed time is cut to whole seconds before the difference: 130.2 with no earlier answer
    // gives 130 s, 2:10, ratio 1.1, and a right answer adds question 2's 1.8 to 30.
    QTest::newRow("first answer right") << 1 << -1 << 130.2 << 3 << 3 << 130 << 2 << 10 << 1.1 << 31.8;
    // 250.99 cuts to 250, 150 s after the previous 100: 2:30 and 150/110 cut to 1.3; right adds
    // 1.5 for 31.5.
    QTest::newRow("second answer, difference of whole seconds")
        << 2 << 100 << 250.99 << 1 << 1 << 150 << 2 << 30 << 1.3 << 31.5;
    // 1000.9 cuts to 1000, the previous answer's second, so spent and ratio are 0; question 10
    // adds question 11's 1.1.
    QTest::newRow("same second as the one before") << 10 << 1000 << 1000.9 << 5 << 5 << 0 << 0 << 0 << 0.0 << 31.1;
    // With no key written for the item, choice 1 counts as wrong: 30 - 1.5 = 28.5.
    QTest::newRow("empty bank slot matches no answer") << 2 << 100 << 200.0 << 1 << 0 << 100 << 1 << 40 << 0.9
                                                       << 28.5;
}

void TestAnswerFlow::confirmedAnswer()
{
    QFETCH(int, q);
    QFETCH(int, previousAt);
    QFETCH(double, elapsed);
    QFETCH(int, choice);
    QFETCH(int, right);
    QFETCH(int, spent);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(double, ratio);
    QFETCH(double, score);

    Session s;
    configureSession(s, kDeliveredBuild);
    fillQuestionWeights(s);
    chooseSkillLevel(s, SkillLevel::Medium);
    s.TestRunning = 1;
    s.CurrentQuestion = q;
    if (previousAt >= 0)
        s.ElapsedAtAnswer[q - 1] = previousAt;
    s.ElapsedSeconds = elapsed;
    // Question q points at bank item 28 + q, so the key is written at that item.
    s.BankIndex[q] = 28 + q;
    if (right != 0)
        s.CorrectAnswer[28 + q] = right;
    s.Answers[q] = choice;
    QVERIFY(testwin::canConfirm(s));

    QVERIFY(!testwin::recordConfirmedAnswer(s));
    // The cut elapsed second is stored; the next answer's spent time is measured from it.
    QCOMPARE(s.ElapsedAtAnswer[q].value(), int(elapsed));
    QCOMPARE(s.TimeSpent[q].value(), spent);
    QCOMPARE(s.SpentMinutes[q].value(), minutes);
    QCOMPARE(s.SpentSeconds[q].value(), seconds);
    QCOMPARE(s.TimeRatio[q].value(), ratio);
    QCOMPARE(s.CurrentQuestion.value(), q + 1);
    // Compared within 1e-9 because a sum such as 30 - 1.8 need not equal the literal 28.2 exactly
    // in binary floating point.
    QVERIFY(qAbs(s.AbilityScore - score) < 1e-9);
}

CADENTOR_TEST(TestAnswerFlow)
#include "tst_answer_flow.moc"
