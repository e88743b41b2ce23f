#include "core/section/question_on_screen.h"
#include "core/session/session.h"

#include <QTest>

// What the running tick records about the question on screen.
class TestQuestionOnScreen : public QObject {
    Q_OBJECT
private slots:
    void recorded_data();
    void recorded();
};

void TestQuestionOnScreen::recorded_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("setOffset");
    QTest::addColumn<int>("bankIndexSlot"); // -1: none written

    QTest::newRow("question 5 of the middle set") << 5 << 28 << 5;
    QTest::newRow("question 1 of the first set") << 1 << 0 << 1;
    QTest::newRow("slot 0 before the first question") << 0 << 56 << 0;
    QTest::newRow("past the last slot: nothing written") << Session::kQuestionSlots << 28 << -1;
    QTest::newRow("negative: nothing written") << -1 << 28 << -1;
}

void TestQuestionOnScreen::recorded()
{
    QFETCH(int, question);
    QFETCH(int, setOffset);
    QFETCH(int, bankIndexSlot);

    Session s;
    s.CurrentQuestion = question;
    s.SetOffset = setOffset;
    s.LineBreak = separators::kCr;
    section::recordQuestionOnScreen(s);

    for (int q = 0; q < Session::kQuestionSlots; ++q) {
        if (q == bankIndexSlot)
            QCOMPARE(s.BankIndex[q].value(), setOffset + q);
        else
            QVERIFY2(!s.BankIndex[q].isSet(), qPrintable(QString::number(q)));
    }
    // The bank is composed with CR LF from the first running tick on,
    // whatever question is on screen.
    QCOMPARE(s.LineBreak, separators::kCrLf);
}

QTEST_GUILESS_MAIN(TestQuestionOnScreen)
#include "tst_question_on_screen.moc"
