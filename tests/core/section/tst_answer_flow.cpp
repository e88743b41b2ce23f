/*
 * Checks the arithmetic behind CONFIRM. It covers the time ratio, the score thresholds that choose
 * the next set, what recordConfirmedAnswer writes for one answer, and whole runs of answers. Each
 * row is worked out from the rules: times come from whole elapsed seconds, and the score moves by
 * question weights. The runs interleave recordConfirmedAnswer and chooseNextSet, in the same order
 * as the program, and record the set every question is drawn from.
 */
#include "support/tenths_print.h"

#include "core/section/answer_flow.h"
#include "core/section/pace_schedules.h"
#include "core/session/question_weights.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QTest>

using namespace tenths_literal;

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
    void answerSequences_data();
    void answerSequences();
};

void TestAnswerFlow::ratio_data()
{
    QTest::addColumn<int>("spent");
    QTest::addColumn<int>("allotted");
    QTest::addColumn<double>("ratio");

    // 95/110 is 0.8636, and 130/110 is 1.1818. Both are cut down to tenths rather than rounded.
    // 33/110 is exactly 0.3, and the result must equal the double literal 0.3.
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
    QCOMPARE(section::timeRatio(spent, allotted), ratio);
}

void TestAnswerFlow::nextSet_data()
{
    QTest::addColumn<Tenths>("score");
    QTest::addColumn<bool>("fourSets");
    QTest::addColumn<int>("sets"); // SetOffset in units of SetSize

    // With three sets the bounds are 25 and 34.2. With four sets they are 24, 31 and 40. Reaching
    // a bound exactly always picks the higher set.
    QTest::newRow("three: below 25") << 24.9_tenths << false << 0;
    QTest::newRow("three: exactly 25 is the middle set") << 25_tenths << false << 1;
    QTest::newRow("three: start score") << 30_tenths << false << 1;
    QTest::newRow("three: just below 34.2") << 34.1_tenths << false << 1;
    QTest::newRow("three: exactly 34.2 is the top set") << 34.2_tenths << false << 2;
    QTest::newRow("three: far above") << 60_tenths << false << 2;
    QTest::newRow("four: below 24") << 23.9_tenths << true << 0;
    QTest::newRow("four: exactly 24") << 24_tenths << true << 1;
    QTest::newRow("four: exactly 31") << 31_tenths << true << 2;
    QTest::newRow("four: below 40") << 39.9_tenths << true << 2;
    QTest::newRow("four: exactly 40") << 40_tenths << true << 3;
}

void TestAnswerFlow::nextSet()
{
    QFETCH(Tenths, score);
    QFETCH(bool, fourSets);
    QFETCH(int, sets);
    // Each set is 37 items here, so the offset is the set number times 37.
    QCOMPARE(section::setOffsetFor(score, 37, fourSets), sets * 37);

    // The same through the record, with the flag of the configuration.
    Session s;
    // This expects GMAT Quant test 1 to use four sets and test 2 three. Test 1 is picked when the
    // row asks for four sets.
    configureSession(s, {SectionKind::GmatQuant, fourSets ? 1 : 2});
    chooseSkillLevel(s, SkillLevel::Medium);
    s.AbilityScore = score;
    section::chooseNextSet(s);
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
    QTest::addColumn<Tenths>("score");

    // GRE Math, Medium schedule; weights 1.8 (q 2), 1.5 (q 3), 1.1 (q 11); score starts at 30.
    QTest::newRow("first answer wrong: weight of question 2")
        << 1 << -1 << 95.7 << 2 << 3 << 95 << 1 << 35 << 0.8 << 28.2_tenths;
    QTest::newRow("first answer right") << 1 << -1 << 130.2 << 3 << 3 << 130 << 2 << 10 << 1.1 << 31.8_tenths;
    QTest::newRow("second answer, difference of whole seconds")
        << 2 << 100 << 250.99 << 1 << 1 << 150 << 2 << 30 << 1.3 << 31.5_tenths;
    QTest::newRow("same second as the one before")
        << 10 << 1000 << 1000.9 << 5 << 5 << 0 << 0 << 0 << 0.0 << 31.1_tenths;
    QTest::newRow("empty bank slot matches no answer")
        << 2 << 100 << 200.0 << 1 << 0 << 100 << 1 << 40 << 0.9 << 28.5_tenths;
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
    QFETCH(Tenths, score);

    Session s;
    configureSession(s, kDeliveredBuild);
    fillQuestionWeights(s);
    chooseSkillLevel(s, SkillLevel::Medium);
    s.TestRunning = 1;
    s.CurrentQuestion = q;
    if (previousAt >= 0)
        s.ElapsedAtAnswer[q - 1] = previousAt;
    s.ElapsedSeconds = elapsed;
    s.BankIndex[q] = 28 + q;
    // A right value of 0 leaves the slot unset, rather than storing 0 as the correct answer.
    if (right != 0)
        s.CorrectAnswer[28 + q] = right;
    s.Answers[q] = choice;
    QVERIFY(section::canConfirm(s));

    QVERIFY(!section::recordConfirmedAnswer(s));
    QCOMPARE(s.ElapsedAtAnswer[q].value(), int(elapsed));
    QCOMPARE(s.TimeSpent[q].value(), spent);
    QCOMPARE(s.SpentMinutes[q].value(), minutes);
    QCOMPARE(s.SpentSeconds[q].value(), seconds);
    QCOMPARE(s.TimeRatio[q].value(), ratio);
    QCOMPARE(s.CurrentQuestion.value(), q + 1);
    QCOMPARE(s.AbilityScore.value(), score);
}

// Whole runs of answers through CONFIRM, with the outcome written out from
// an exact decimal model of the rules: the set each question is drawn from
// (SetOffset / SetSize, one digit per question, the last for the question
// after the final answer) and the score the run ends on.
void TestAnswerFlow::answerSequences_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("testNumber");
    QTest::addColumn<QString>("answers"); // 1 right, 0 wrong
    QTest::addColumn<QString>("sets");
    QTest::addColumn<Tenths>("score");

    // Question 10 comes from set 2 as item 66, so SetOffset is 56 and GRE sets hold 28 items.
    QTest::newRow("GRE: the 9th answer lands on 34.2, question 10 is item 66") << 2 << 1 << "110110101"
                                                                               << "1111121212" << 34.2_tenths;
    QTest::newRow("GRE: a whole section") << 2 << 1 << "1101101011111111111111011111"
                                          << "11111212122222222222222222222" << 50.5_tenths;
    QTest::newRow("GRE: falls below 25, lands on it from below") << 2 << 1 << "000011001"
                                                                 << "1111011101" << 25_tenths;
    QTest::newRow("GRE: lands on 25 from above") << 2 << 1 << "00011000110"
                                                 << "111111110111" << 25_tenths;
    QTest::newRow("GRE: lands on 34.2 from below") << 2 << 1 << "110001111"
                                                   << "1111111112" << 34.2_tenths;
    QTest::newRow("GRE: lands on 34.2 from above, then falls below it") << 2 << 1 << "1001111100"
                                                                        << "11111111221" << 33.1_tenths;
    QTest::newRow("GMAT Quant 1: lands on 24, then falls below it") << 0 << 1 << "100000010000"
                                                                    << "1211111111110" << 23.3_tenths;
    QTest::newRow("GMAT Quant 1: falls below 31, lands on it from below") << 0 << 1 << "011110001"
                                                                          << "1111222212" << 31_tenths;
    QTest::newRow("GMAT Quant 1: falls below 40, lands on it from below") << 0 << 1 << "1111010111101"
                                                                          << "12222222222323" << 40_tenths;
}

void TestAnswerFlow::answerSequences()
{
    QFETCH(int, kind);
    QFETCH(int, testNumber);
    QFETCH(QString, answers);
    QFETCH(QString, sets);
    QFETCH(Tenths, score);

    Session s;
    configureSession(s, {SectionKind(kind), testNumber});
    fillQuestionWeights(s);
    chooseSkillLevel(s, SkillLevel::Medium);
    for (int b = 1; b < Session::kBankSlots; ++b)
        s.CorrectAnswer[b] = 1;
    s.TestRunning = 1;

    QString setsShown;
    for (int q = 1; q <= answers.size(); ++q) {
        // The item shown comes from the set chosen after the previous answer, and its set digit is
        // taken before the answer changes the score.
        s.BankIndex[q] = s.SetOffset + q; // what the next tick shows
        setsShown += QString::number(s.SetOffset / s.SetSize);
        s.Answers[q] = answers[q - 1] == u'1' ? 1 : 2;
        // Answers fall 30 s apart, so every question gets the same time spent.
        s.ElapsedSeconds = 30.0 * q;
        section::recordConfirmedAnswer(s);
        section::chooseNextSet(s);
    }
    // The last digit is the set chosen for the question after the final answer.
    setsShown += QString::number(s.SetOffset / s.SetSize);
    QCOMPARE(setsShown, sets);
    QCOMPARE(s.AbilityScore.value(), score);
}

QTEST_GUILESS_MAIN(TestAnswerFlow)
#include "tst_answer_flow.moc"
