/*
 * Checks scoring from a session record: the step from a raw score to the 1..60 section score, with
 * the GRE lift and the GMAT Quantitative override by right answers, the decimal flooring of a
 * scaled raw score, right answers counted by question group, the percentile columns, and the text
 * of the score box and the verbal breakdown. Most tests feed one scoring function from a table.
 * scoreOfAnsweredRuns and scoreFromTheRecord chain the steps: sum the weights into an ability
 * score, scale it by the questions confirmed, map it to the section score and show it.
 */
#include "support/tenths_print.h"

#include "core/review/scoring.h"
#include "core/session/question_weights.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QTest>

using namespace tenths_literal;

// The section score from the record: right answers by group, the decimal
// raw score, the steps to the 1..60 scale, percentile and display lines.
class TestScoring : public QObject {
    Q_OBJECT
private slots:
    void sectionScoreSteps_data();
    void sectionScoreSteps();
    void rawScoreIsFlooredInDecimal_data();
    void rawScoreIsFlooredInDecimal();
    void scoreOfAnsweredRuns_data();
    void scoreOfAnsweredRuns();
    void scoreFromTheRecord_data();
    void scoreFromTheRecord();
    void percentileTables_data();
    void percentileTables();
    void percentileColumnsAreCompleteAndRising();
    void groupsAndRightAnswers();
    void verbalBreakdown_data();
    void verbalBreakdown();
};

// The row names give the kinds: 0 is GMAT Quantitative, 1 GMAT Verbal, 2 GRE Math, 3 GRE Verbal
// and 4 GRE Analytical. The right column matters only for kind 0.
void TestScoring::sectionScoreSteps_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("score");

    QTest::newRow("raw 60 gives 60") << 1 << 60 << 0 << 60;
    QTest::newRow("raw far above gives 60") << 1 << 75 << 0 << 60;
    QTest::newRow("raw 59 gives 55") << 1 << 59 << 0 << 55;
    QTest::newRow("raw 53 gives 49") << 1 << 53 << 0 << 49;
    QTest::newRow("raw 52 gives 47") << 1 << 52 << 0 << 47;
    // Below raw 50 the GRE kinds add 3 to the step's score: raw 49 gives 44 + 3 = 47, but raw 50
    // gives 45 unlifted. Raw 47 also lands on 45, the same as raw 50.
    QTest::newRow("GRE raw 49 gives 44 + 3") << 2 << 49 << 0 << 47;
    QTest::newRow("GRE raw 50 gives 45") << 2 << 50 << 0 << 45;
    QTest::newRow("GRE raw 47 gives 42 + 3") << 2 << 47 << 0 << 45;
    QTest::newRow("GRE Verbal lifted too") << 3 << 30 << 0 << 28;
    QTest::newRow("GRE maximum") << 4 << 60 << 0 << 60;
    // 37 to 34 right give 60, 59, 58 and 57 even from raw 10 or 20. At 33 right the raw score
    // decides again, and raw 40 gives 35.
    QTest::newRow("GMAT Quant 37 right") << 0 << 10 << 37 << 60;
    QTest::newRow("GMAT Quant 36 right") << 0 << 10 << 36 << 59;
    QTest::newRow("GMAT Quant 35 right") << 0 << 60 << 35 << 58;
    QTest::newRow("GMAT Quant 34 right") << 0 << 20 << 34 << 57;
    QTest::newRow("GMAT Quant 33 right: computed") << 0 << 40 << 33 << 35;
    QTest::newRow("GMAT Verbal 34 right: computed") << 1 << 40 << 34 << 35;
    // Negative raw scores and raw 6 both give the floor of 1, for GRE kinds as well.
    QTest::newRow("negative gives 1") << 0 << -7 << 0 << 1;
    QTest::newRow("GRE negative gives 1") << 2 << -40 << 0 << 1;
    QTest::newRow("raw 6 gives 1") << 1 << 6 << 0 << 1;
}

void TestScoring::sectionScoreSteps()
{
    QFETCH(int, kind);
    QFETCH(int, raw);
    QFETCH(int, right);
    QFETCH(int, score);
    QCOMPARE(scoring::sectionScore(raw, SectionKind(kind), right), score);
}

void TestScoring::rawScoreIsFlooredInDecimal_data()
{
    QTest::addColumn<Tenths>("ability");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("setSize");
    QTest::addColumn<long long>("raw");

    // Answered equals set size, so there is no scaling, only the floor: 47.3 becomes 47.
    QTest::newRow("finished: not scaled") << 47.3_tenths << 28 << 28 << 47LL;
    // 55.5 × 20 / 37 = 1110 / 37 = 30 exactly. A quotient that fell a hair short would floor to
    // 29, and this row would catch it.
    QTest::newRow("20 of 37 scales 55.5 to 30 exactly") << 55.5_tenths << 20 << 37 << 30LL;
    // 40 × 20 / 37 = 21.62..., floored to 21.
    QTest::newRow("20 of 37 scales 40 to 21.6") << 40_tenths << 20 << 37 << 21LL;
    QTest::newRow("24 of 28 scales 7 to 6 exactly") << 7_tenths << 24 << 28 << 6LL;
    // Flooring goes toward minus infinity: −0.1 gives −1, and −3 × 14 / 28 = −1.5 gives −2.
    QTest::newRow("a tenth below zero floors to -1") << -0.1_tenths << 28 << 28 << -1LL;
    QTest::newRow("negative scaled") << -3_tenths << 14 << 28 << -2LL;
    // Zero or negative answered, or a set size of 0, give raw 0 instead of scaling. More answered
    // than the set is not scaled and leaves 30.
    QTest::newRow("nothing confirmed") << 30_tenths << 0 << 28 << 0LL;
    QTest::newRow("no question number at all") << 30_tenths << -1 << 28 << 0LL;
    QTest::newRow("no set size: nothing to scale by") << 30_tenths << 0 << 0 << 0LL;
    QTest::newRow("more confirmed than the set") << 30_tenths << 40 << 28 << 30LL;
    // A million with answered equal to set size passes through unchanged in the long long result.
    QTest::newRow("the largest saved score") << 1000000_tenths << 41 << 41 << 1'000'000LL;
}

void TestScoring::rawScoreIsFlooredInDecimal()
{
    QFETCH(Tenths, ability);
    QFETCH(int, answered);
    QFETCH(int, setSize);
    QFETCH(long long, raw);
    QCOMPARE(scoring::rawScore(ability, answered, setSize), raw);
}

// Runs of answers through the real weights (right adds the next position's
// weight, wrong subtracts it), with the exact decimal sums written out: the
// score the page shows for each.
void TestScoring::scoreOfAnsweredRuns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("answers"); // R right, W wrong, one per confirmed question
    QTest::addColumn<int>("setSize");
    QTest::addColumn<Tenths>("decimalSum");
    QTest::addColumn<long long>("raw");
    QTest::addColumn<int>("displayed");

    // 35 answered of a 35-question section: no scaling, raw 45, shown as 630.
    QTest::newRow("GRE Analytical finished at 45")
        << 4 << QStringLiteral("RRRRWRRWWRRWRRRRRRWWRRRWRRRRWWWWWWW") << 35 << 45_tenths << 45LL << 630;
    // 40 × 21 / 28 = 30 raw, which is section 28 after the GRE lift and shows as 480.
    QTest::newRow("GRE Math ended after 21 at 40, scaled to 30")
        << 2 << QStringLiteral("RRRRRRWRRWRRWRWRRWRWW") << 28 << 40_tenths << 30LL << 480;
    QTest::newRow("GRE Math ended after 24, only 6 and 22 right: 7 scales to 6, shows 240")
        << 2 << QStringLiteral("WWWWWRWWWWWWWWWWWWWWWRWW") << 28 << 7_tenths << 6LL << 240;
}

void TestScoring::scoreOfAnsweredRuns()
{
    QFETCH(int, kind);
    QFETCH(QString, answers);
    QFETCH(int, setSize);
    QFETCH(Tenths, decimalSum);
    QFETCH(long long, raw);
    QFETCH(int, displayed);

    // Uses the real section set-up so the weights are the ones live play uses. The ability starts
    // at 30, the same start score the pacing replay reports.
    Session s;
    configureSession(s, {SectionKind(kind), 1});
    fillQuestionWeights(s);
    Tenths ability = 30_tenths;
    for (int q = 1; q <= answers.size(); ++q)
        ability += answers[q - 1] == u'R' ? s.QuestionWeight[std::size_t(q + 1)].value()
                                          : -s.QuestionWeight[std::size_t(q + 1)].value();
    const int answered = int(answers.size());

    // Compares the exact sum first, so a change in any weight shows up before it can hide in the
    // floored and mapped score.
    QCOMPARE(ability, decimalSum);
    QCOMPARE(scoring::rawScore(ability, answered, setSize), raw);
    // Counts the R letters. They matter only for kind 0's override, and no row here is kind 0.
    const int right = int(answers.count(u'R'));
    QCOMPARE(scoring::displayedScore(SectionKind(kind), scoring::sectionScore(raw, SectionKind(kind), right)),
             displayed);
}

// currentQuestion is one past the last confirmed question, so 29 means all 28 confirmed and 21
// means 20 of 37. The first rightAnswers questions are answered right.
void TestScoring::scoreFromTheRecord_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Tenths>("ability");
    QTest::addColumn<int>("currentQuestion");
    QTest::addColumn<int>("setSize");
    QTest::addColumn<int>("rightAnswers"); // questions 1.. answered right
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("box");

    QTest::newRow("GRE Math 45, 20 of 28 right")
        << 2 << 50.2_tenths << 29 << 28 << 20 << 45
        << QStringLiteral("SECTION SCORE:  650\r\nPercentile:  76%\r\nOut of  28,  20 correct");
    QTest::newRow("GRE maximum 800") << 2 << 64_tenths << 29 << 28 << 28 << 60
                                     << QStringLiteral(
                                            "SECTION SCORE:  800\r\nPercentile:  97%\r\nOut of  28,  28 correct");
    // −2.5 gives a negative raw score, section score 1, shown as 210 at percentile 1%.
    QTest::newRow("negative: 1, shown as 210")
        << 3 << -2.5_tenths << 31 << 30 << 0 << 1
        << QStringLiteral("SECTION SCORE:  210\r\nPercentile:  1%\r\nOut of  30,  0 correct");
    // 55.5 × 20 / 37 = 30 raw, section 25. Twelve right is far below the override.
    QTest::newRow("GMAT Quant ended after 20 of 37")
        << 0 << 55.5_tenths << 21 << 37 << 12 << 25
        << QStringLiteral("SECTION SCORE:  25\r\nPercentile:  33%\r\nOut of  37,  12 correct");
    // 35 right fixes 58 whatever the ability of 44 would give.
    QTest::newRow("GMAT Quant 35 right overrides")
        << 0 << 44_tenths << 38 << 37 << 35 << 58
        << QStringLiteral("SECTION SCORE:  58\r\nPercentile:  99%\r\nOut of  37,  35 correct");
    // GMAT Verbal shows the 1..60 score itself, where the GRE rows show 210 to 800.
    QTest::newRow("GMAT Verbal shows the 1..60 score")
        << 1 << 44_tenths << 42 << 41 << 30 << 39
        << QStringLiteral("SECTION SCORE:  39\r\nPercentile:  81%\r\nOut of  41,  30 correct");
}

void TestScoring::scoreFromTheRecord()
{
    QFETCH(int, kind);
    QFETCH(Tenths, ability);
    QFETCH(int, currentQuestion);
    QFETCH(int, setSize);
    QFETCH(int, rightAnswers);
    QFETCH(int, score);
    QFETCH(QString, box);

    // Builds the record by hand. Each question q before currentQuestion draws item q with key 2.
    // The answer is 2 (right) for the first rightAnswers questions and 4 (wrong) after.
    Session s;
    s.TestKind = SectionKind(kind);
    s.TestNumber = 3; // the test number plays no part in the score
    s.AbilityScore = ability;
    s.CurrentQuestion = currentQuestion;
    s.SetSize = setSize;
    for (int q = 1; q < currentQuestion; ++q) {
        s.BankIndex[std::size_t(q)] = q;
        s.CorrectAnswer[std::size_t(q)] = 2;
        s.Answers[std::size_t(q)] = q <= rightAnswers ? 2 : 4;
    }
    // Checks the count first, so the record is known to hold the intended right answers before the
    // score is judged.
    const scoring::RightCounts right = scoring::countRight(s);
    QCOMPARE(right.total(), rightAnswers);
    // scoreFrom takes the counts already made, and the box joins its three lines with CRLF.
    const scoring::Result r = scoring::scoreFrom(s, right);
    QCOMPARE(r.score, score);
    QCOMPARE(r.scoreBox, box);
}

void TestScoring::percentileTables_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("percentile");

    QTest::newRow("GRE Math 60") << 2 << 60 << 97;
    QTest::newRow("GRE Math 54") << 2 << 54 << 94;
    QTest::newRow("GRE Math 45") << 2 << 45 << 76;
    QTest::newRow("GRE Math 34") << 2 << 34 << 50;
    QTest::newRow("GRE Math 15") << 2 << 15 << 8;
    QTest::newRow("GRE Math 1") << 2 << 1 << 1;
    QTest::newRow("GMAT Quant 60") << 0 << 60 << 99;
    QTest::newRow("GMAT Quant 51") << 0 << 51 << 98;
    QTest::newRow("GMAT Verbal 45") << 1 << 45 << 92;
    QTest::newRow("GRE Verbal 30") << 3 << 30 << 50;
    QTest::newRow("GRE Analytical 15") << 4 << 15 << 7;
    QTest::newRow("GRE Analytical 7") << 4 << 7 << 1;
}

void TestScoring::percentileTables()
{
    QFETCH(int, kind);
    QFETCH(int, score);
    QFETCH(int, percentile);
    QCOMPARE(scoring::percentile(SectionKind(kind), score), percentile);
}

// A row left out or mistyped shows up as a hole or a dip.
void TestScoring::percentileColumnsAreCompleteAndRising()
{
    // Walks GMAT Quantitative and GRE Math only. Every score 1..60 needs a percentile of at least
    // 1, and none may be lower than the score below it.
    for (SectionKind kind : {SectionKind::GmatQuant, SectionKind::GreMath}) {
        const auto &column = scoring::percentileColumn(kind);
        for (int score = 1; score <= 60; ++score) {
            QVERIFY2(column[std::size_t(score)] >= 1, qPrintable(QString::number(score)));
            if (score > 1)
                QVERIFY2(column[std::size_t(score)] >= column[std::size_t(score - 1)],
                         qPrintable(QString::number(score)));
        }
    }
    // GRE Math and GRE Verbal must have tables of their own, checked by address rather than by
    // contents.
    QVERIFY(&scoring::percentileColumn(SectionKind::GreMath) != &scoring::percentileColumn(SectionKind::GreVerbal));
}

void TestScoring::groupsAndRightAnswers()
{
    // Counts groupOf over questions 1..41, indexed by the Group value. The totals 15, 14 and 12
    // match the verbal breakdown's fixed sizes.
    int sizes[3] = {};
    for (int q = 1; q <= 41; ++q)
        ++sizes[int(scoring::groupOf(q))];
    QCOMPARE(sizes[int(scoring::Group::Reasoning)], 15);
    QCOMPARE(sizes[int(scoring::Group::ReadingComp)], 14);
    QCOMPARE(sizes[int(scoring::Group::Grammar)], 12);

    Session s;
    s.SetSize = 41;
    // Puts key 3 in slot 0 and answer 3 on question 10, which gets no item of its own, so isRight
    // must still refuse it.
    s.CorrectAnswer[0] = 3; // a bank that wrote index 0 must not help
    // Gives question q item b, sets the bank's key for b and records the answer.
    auto item = [&](int q, int b, int key, int answer) {
        s.BankIndex[std::size_t(q)] = b;
        s.CorrectAnswer[std::size_t(b)] = key;
        s.Answers[std::size_t(q)] = answer;
    };
    item(1, 42, 1, 1);    // reasoning, right
    item(2, 43, 2, 2);    // reading comp, right
    item(8, 49, 5, 5);    // grammar, right
    item(9, 50, 5, 4);    // grammar, wrong
    s.Answers[10] = 3;    // never shown, matches index 0
    item(41, 82, 4, 4);   // reasoning, right, the last row
    // Index 900 lies outside the bank and answer 0 is no letter, so question 5 is not right.
    s.BankIndex[5] = 900; // outside the bank: never right
    s.Answers[5] = 0;
    const scoring::RightCounts c = scoring::countRight(s);
    // Right answers are questions 1 and 41 (reasoning), 2 (reading comp) and 8 (grammar). Question
    // 9 is wrong, and 5 and 10 do not count.
    QCOMPARE(c.reasoning, 2);
    QCOMPARE(c.readingComp, 1);
    QCOMPARE(c.grammar, 1);
    QVERIFY(!scoring::isRight(s, 10));

    // Lowering SetSize to 40 drops row 41, so the total falls from 4 to 3.
    s.SetSize = 40; // row 41 beyond the section does not count
    QCOMPARE(scoring::countRight(s).total(), 3);
}

void TestScoring::verbalBreakdown_data()
{
    // The group sizes 14, 12 and 15 are fixed in the text, and the lines are separated by \n\r in
    // that order.
    QTest::addColumn<int>("reading");
    QTest::addColumn<int>("grammar");
    QTest::addColumn<int>("reasoning");
    QTest::addColumn<QString>("text");

    QTest::newRow("none right") << 0 << 0 << 0
                                << QStringLiteral("Reading Comp:  0 of 14\n\rGrammar:  0 of 12\n\rReasoning: 0 of 15");
    QTest::newRow("all right") << 14 << 12 << 15
                               << QStringLiteral(
                                      "Reading Comp:  14 of 14\n\rGrammar:  12 of 12\n\rReasoning: 15 of 15");
}

void TestScoring::verbalBreakdown()
{
    QFETCH(int, reading);
    QFETCH(int, grammar);
    QFETCH(int, reasoning);
    QFETCH(QString, text);
    // Only the three counts are set. verbalBreakdown lays them out against the fixed group sizes.
    scoring::RightCounts c;
    c.readingComp = reading;
    c.grammar = grammar;
    c.reasoning = reasoning;
    QCOMPARE(scoring::verbalBreakdown(c), text);
}

// Runs the slots without a GUI application. The .moc include supplies the Q_OBJECT code for a
// class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestScoring)
#include "tst_scoring.moc"
