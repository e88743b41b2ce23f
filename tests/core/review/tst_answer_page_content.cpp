/*
 * Checks the answer page built from a session record. review::recordResults writes the answer and
 * right letters, the category counts, the section score and the percentile table into the Session
 * and returns a scoring::Result. review::buildAnswerPage then reads that record into four rows, a
 * result with a score box, an optional verbal breakdown and the spoken strings. Every test except
 * the last starts from the same four-question GMAT Verbal record and calls recordResults before
 * building the page, so the page reflects the record as the section left it.
 */
#include "core/review/answer_page_content.h"
#include "core/review/section_results.h"
#include "core/session/session.h"

#include <QRegularExpression>
#include <QTest>

// The answer page's content as built from a record: the rows it draws, what
// a screen reader hears of them, and the results written back to the record.
class TestAnswerPageContent : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void resultsWrittenToTheRecord();
    void resultsRecordedOnceAsThePageShowsThem();
    void spokenScoreSaysTheScoreBox_data();
    void spokenScoreSaysTheScoreBox();
    void spokenExplanationIsOneLine();
};

using namespace tenths_literal;

namespace {

// Four questions of GMAT Verbal: 1 right at 0.8 of its time, 2 wrong and
// slow, 3 left on screen without a choice when time ran out, 4 never shown.
Session fourQuestions()
{
    Session s;
    s.TestKind = SectionKind::GmatVerbal;
    s.SetSize = 4;
    s.CurrentQuestion = 3;
    s.AbilityScore = 31.5_tenths;
    // BankIndex maps a question number to a bank item, and CorrectAnswer is keyed by that item. So
    // question 1's key is CorrectAnswer[10] = 2 (B), question 2's is 4 (D) against the answer 1
    // (A), and question 3's is 3 (C) with no Answers entry.
    s.BankIndex[1] = 10;
    s.BankIndex[2] = 11;
    s.BankIndex[3] = 12;
    s.CorrectAnswer[10] = 2;
    s.CorrectAnswer[11] = 4;
    s.CorrectAnswer[12] = 3;
    s.Answers[1] = 2;
    s.Answers[2] = 1;
    // Question 1's minutes and seconds give the row's "1:05", and its ratio gives the 0.8 after
    // it. Question 2's ratio of 2.1 is above 2, which the grid marks slow, while 0.8 is not.
    s.SpentMinutes[1] = 1;
    s.SpentSeconds[1] = 5;
    s.TimeRatio[1] = 0.8;
    s.SpentMinutes[2] = 4;
    s.SpentSeconds[2] = 1;
    s.TimeRatio[2] = 2.1;
    return s;
}

} // namespace

void TestAnswerPageContent::rows_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("your");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("wrong");
    QTest::addColumn<bool>("slow");
    QTest::addColumn<QString>("spoken");

    // Time and ratio are separated by three spaces. Rows 1 and 2 together check the plural and
    // singular words: "1 minute 5 seconds" and "4 minutes 1 second".
    QTest::newRow("right in 0.8 of its time")
        << 1 << "B"
        << "B"
        << "1:05   0.8" << false << false
        << "Question 1: your answer B, right answer B, 1 minute 5 seconds, 0.8 of the guide's time";
    QTest::newRow("wrong and slow") << 2 << "A"
                                    << "D"
                                    << "4:01   2.1" << true << true
                                    << "Question 2: your answer A, right answer D, 4 minutes 1 second, 2.1 of "
                                       "the guide's time";
    // Question 3 counts as wrong with no choice because its item has a key. Its unset time gives
    // ":0   ", and its spoken line leaves the time out.
    QTest::newRow("on screen without a choice") << 3 << ""
                                                << "C"
                                                << ":0   " << true << false << "Question 3: no answer, right answer C";
    // With no bank item there is no right letter and the row is not wrong. The spoken line is then
    // only "no answer".
    QTest::newRow("never shown") << 4 << ""
                                 << ""
                                 << ":0   " << false << false << "Question 4: no answer";
}

void TestAnswerPageContent::rows()
{
    QFETCH(int, question);
    QFETCH(QString, your);
    QFETCH(QString, right);
    QFETCH(QString, time);
    QFETCH(bool, wrong);
    QFETCH(bool, slow);
    QFETCH(QString, spoken);

    Session s = fourQuestions();
    // Results are recorded first, as at the end of a section, and the page is then read from the
    // record they leave.
    review::recordResults(s);
    const review::AnswerPageContent page = review::buildAnswerPage(s);
    QCOMPARE(int(page.rows.size()), 4);
    // Rows are held from 0 while questions count from 1, so question q is rows[q - 1]. The
    // record's letter arrays are indexed by the question number itself.
    const review::AnswerRow &row = page.rows[std::size_t(question - 1)];
    QCOMPARE(row.question, question);
    QCOMPARE(row.yourAnswer, your);
    QCOMPARE(row.rightAnswer, right);
    QCOMPARE(row.time, time);
    QCOMPARE(row.wrong, wrong);
    QCOMPARE(row.slow, slow);
    QCOMPARE(row.spoken, spoken);
    QCOMPARE(s.AnswerLetter[std::size_t(question)], your);
    QCOMPARE(s.RightLetter[std::size_t(question)], right);
}

void TestAnswerPageContent::resultsWrittenToTheRecord()
{
    Session s = fourQuestions();
    review::recordResults(s);
    const review::AnswerPageContent page = review::buildAnswerPage(s);
    QCOMPARE(page.right.total(), 1);
    // Only question 1 is right, so exactly one of the three verbal counters holds 1, without
    // pinning which one.
    QCOMPARE(int(s.ReasoningCorrect) + int(s.ReadingCompCorrect) + int(s.GrammarCorrect), 1);
    QVERIFY(s.SectionScore.isSet());
    QCOMPARE(int(s.SectionScore), page.result.score);
    QVERIFY(s.PercentileTable[1].isSet() && s.PercentileTable[60].isSet());
    QVERIFY(page.verbalBreakdown.has_value());

    // The breakdown follows the kind at the time the page is built. The same record built as GRE
    // Math has none.
    s.TestKind = SectionKind::GreMath;
    QVERIFY(!review::buildAnswerPage(s).verbalBreakdown.has_value());
}

// The results are written as the section ends and the page reads them: what
// was written is what the page shows, and writing them again (a page built
// anew) changes nothing in the record.
void TestAnswerPageContent::resultsRecordedOnceAsThePageShowsThem()
{
    Session s = fourQuestions();
    const scoring::Result written = review::recordResults(s);
    const review::AnswerPageContent page = review::buildAnswerPage(s);
    QCOMPARE(page.result.score, written.score);
    QCOMPARE(page.result.percentile, written.percentile);
    QCOMPARE(page.result.scoreBox, written.scoreBox);
    QCOMPARE(page.right.total(), written.right.total());

    // A copy of the record after the first write, compared field by field after writing again.
    const Session once = s;
    const scoring::Result again = review::recordResults(s);
    QCOMPARE(again.scoreBox, written.scoreBox);
    QCOMPARE(int(s.SectionScore), int(once.SectionScore));
    QCOMPARE(int(s.ReasoningCorrect), int(once.ReasoningCorrect));
    QCOMPARE(int(s.ReadingCompCorrect), int(once.ReadingCompCorrect));
    QCOMPARE(int(s.GrammarCorrect), int(once.GrammarCorrect));
    for (std::size_t q = 1; q <= 4; ++q) {
        QCOMPARE(s.AnswerLetter[q], once.AnswerLetter[q]);
        QCOMPARE(s.RightLetter[q], once.RightLetter[q]);
    }
    QCOMPARE(int(s.PercentileTable[60]), int(once.PercentileTable[60]));
}

void TestAnswerPageContent::spokenScoreSaysTheScoreBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("breakdown");
    QTest::newRow("GMAT Verbal, with its breakdown") << int(SectionKind::GmatVerbal) << true;
    QTest::newRow("GRE Math") << int(SectionKind::GreMath) << false;
}

// What is spoken and what is shown are worked out apart: the sentence must
// carry the numbers the box shows, in words a reader says as one sentence.
void TestAnswerPageContent::spokenScoreSaysTheScoreBox()
{
    QFETCH(int, kind);
    QFETCH(bool, breakdown);
    Session s = fourQuestions();
    review::recordResults(s);
    // The kind is changed after recording, so the record keeps GMAT Verbal results while the page
    // is built for the row's kind.
    s.TestKind = SectionKind(kind);
    const review::AnswerPageContent page = review::buildAnswerPage(s);

    // The box must hold exactly four runs of digits. The sentence puts the fourth before the
    // third, so a box whose last numbers are 4 and 1 must be spoken "1 of 4 correct."
    QStringList shown; // score, percentile, questions, right
    for (const QRegularExpressionMatch &m :
         QRegularExpression(QStringLiteral("\\d+")).globalMatch(page.result.scoreBox))
        shown << m.captured();
    QCOMPARE(shown.size(), 4);
    const QString sentence = QStringLiteral("Section score: %1. Percentile: %2%. %4 of %3 correct.")
                                 .arg(shown[0], shown[1], shown[2], shown[3]);
    QVERIFY2(page.spokenScore.startsWith(sentence), qPrintable(page.spokenScore));
    QCOMPARE(page.spokenScore.contains(QStringLiteral(". Reading Comp: ")), breakdown);
    // No CR or LF may remain, so the reader says the score as one sentence.
    QVERIFY(!page.spokenScore.contains(QLatin1Char('\n')) && !page.spokenScore.contains(QLatin1Char('\r')));
}

void TestAnswerPageContent::spokenExplanationIsOneLine()
{
    // Runs of CR LF and doubled spaces become single spaces, and leading and trailing breaks are
    // dropped. A question above 0 names its number in the prefix.
    QCOMPARE(review::spokenExplanation(5, QStringLiteral("\r\n\r\nThe answer is C.\r\n\r\nBecause  x = 2.\r\n")),
             QStringLiteral("Explanation of question 5. The answer is C. Because x = 2."));
    // Question 0 gives the bare "Explanation." prefix.
    QCOMPARE(review::spokenExplanation(0, QStringLiteral("The answer is C.")),
             QStringLiteral("Explanation. The answer is C."));
}

// The moc output is included because the Q_OBJECT test class is declared in this source file.
QTEST_GUILESS_MAIN(TestAnswerPageContent)
#include "tst_answer_page_content.moc"
