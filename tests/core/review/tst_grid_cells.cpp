
/*
 * Checks the helpers behind the review grid's cells. timeText writes the time column from minutes,
 * seconds and the time ratio, and isSlow decides its colour. letter maps a choice number to a
 * letter, fillLetters writes answer and right letters into the record for questions up to SetSize,
 * and isWrong decides when an answer counts as wrong.
 */
#include "core/review/grid_cells.h"
#include "core/session/session.h"

#include <QTest>

// What the review grid's cells show and when they are coloured.
class TestGridCells : public QObject {
    Q_OBJECT
private slots:
    void timeCell_data();
    void timeCell();
    void letters();
    void wrongAnswers_data();
    void wrongAnswers();
};

void TestGridCells::timeCell_data()
{
    QTest::addColumn<IntField>("minutes");
    QTest::addColumn<IntField>("seconds");
    QTest::addColumn<RealField>("ratio");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("slow");

    // Ratios are built as 0.1 times n so they carry floating-point error; 0.1 * 3 is not exactly
    // 0.3, yet it must print "0.3". Seconds are padded to two digits and minutes are not.
    QTest::newRow("1:05 at 0.8") << IntField(1) << IntField(5) << RealField(0.1 * 8) << "1:05   0.8" << false;
    QTest::newRow("12:30") << IntField(12) << IntField(30) << RealField(0.1 * 12) << "12:30   1.2" << false;
    // A ratio of 2 prints without decimals and is not slow, while 2.1 is slow, so the limit lies
    // between them.
    QTest::newRow("0:07 at twice the time") << IntField(0) << IntField(7) << RealField(0.1 * 20) << "0:07   2" << false;
    QTest::newRow("0:07 at 2.1") << IntField(0) << IntField(7) << RealField(0.1 * 21) << "0:07   2.1" << true;
    QTest::newRow("0.1 x 3 is written 0.3")
        << IntField(0) << IntField(59) << RealField(0.1 * 3) << "0:59   0.3" << false;
    QTest::newRow("confirmed in the same second")
        << IntField(0) << IntField(0) << RealField(0.0) << "0:00   0" << false;
    // Unset fields give ":0   ": no minutes, a lone 0 and no ratio after the three spaces.
    QTest::newRow("never reached") << IntField() << IntField() << RealField() << ":0   " << false;
}

void TestGridCells::timeCell()
{
    QFETCH(IntField, minutes);
    QFETCH(IntField, seconds);
    QFETCH(RealField, ratio);
    QFETCH(QString, text);
    QFETCH(bool, slow);
    QCOMPARE(gridcells::timeText(minutes, seconds, ratio), text);
    QCOMPARE(gridcells::isSlow(ratio), slow);
}

void TestGridCells::letters()
{
    // Only 1 to 5 map to letters A to E; 0, 6 and -1 give an empty string.
    const QStringList expected = {"", "A", "B", "C", "D", "E", ""};
    for (int v = 0; v <= 6; ++v)
        QCOMPARE(gridcells::letter(v), expected[v]);
    QCOMPARE(gridcells::letter(-1), QString());

    Session s;
    // SetSize 2 bounds which questions fillLetters writes.
    s.SetSize = 2;
    s.BankIndex[1] = 30;
    s.CorrectAnswer[30] = 3;
    s.Answers[1] = 5;
    s.BankIndex[2] = 300; // not a bank index: no right letter, no crash
    s.Answers[3] = 1;     // beyond the section: not filled
    gridcells::fillLetters(s);
    QCOMPARE(s.AnswerLetter[1], QStringLiteral("E"));
    QCOMPARE(s.RightLetter[1], QStringLiteral("C"));
    QCOMPARE(s.RightLetter[2], QString());
    QCOMPARE(s.AnswerLetter[3], QString());
}

void TestGridCells::wrongAnswers_data()
{
    QTest::addColumn<IntField>("bankIndex");
    QTest::addColumn<IntField>("answer");
    QTest::addColumn<bool>("wrong");

    // Item 30 has key C (3).
    QTest::newRow("answered right") << IntField(30) << IntField(3) << false;
    QTest::newRow("answered wrong") << IntField(30) << IntField(1) << true;
    QTest::newRow("on screen, no choice") << IntField(30) << IntField() << true;
    QTest::newRow("never shown") << IntField() << IntField() << false;
    QTest::newRow("outside the bank, no answer") << IntField(5000) << IntField() << false;
}

void TestGridCells::wrongAnswers()
{
    QFETCH(IntField, bankIndex);
    QFETCH(IntField, answer);
    QFETCH(bool, wrong);
    Session s;
    s.CorrectAnswer[30] = 3;
    s.BankIndex[4] = bankIndex;
    s.Answers[4] = answer;
    QCOMPARE(gridcells::isWrong(s, 4), wrong);
}

QTEST_GUILESS_MAIN(TestGridCells)
#include "tst_grid_cells.moc"
