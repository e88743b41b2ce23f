#include "core/access/spoken.h"
#include "core/section/section_clock.h"

#include <QTest>

// What a screen reader says for the clock, the pacing figure and the answer
// circles.
class TestSpoken : public QObject {
    Q_OBJECT
private slots:
    void timeLeft_data();
    void timeLeft();
    void clockNeverSpeaksTheBlink();
    void paceAndChoices();
};

void TestSpoken::timeLeft_data()
{
    QTest::addColumn<int>("minutes"); // DisplayMinutes
    QTest::addColumn<int>("seconds"); // DisplaySeconds
    QTest::addColumn<QString>("sentence");

    QTest::newRow("start of the section") << 44 << 0 << "Time left: 44 minutes";
    QTest::newRow("seconds do not count from five minutes up") << 12 << 37 << "Time left: 12 minutes";
    QTest::newRow("exactly five minutes") << 5 << 0 << "Time left: 5 minutes";
    QTest::newRow("last five minutes, odd second") << 4 << 59 << "Time left: 4 minutes 59 seconds";
    QTest::newRow("last five minutes, even second (caption blank)") << 4 << 58 << "Time left: 4 minutes 58 seconds";
    QTest::newRow("whole minute") << 3 << 0 << "Time left: 3 minutes";
    QTest::newRow("singular units") << 1 << 1 << "Time left: 1 minute 1 second";
    QTest::newRow("seconds only") << 0 << 45 << "Time left: 45 seconds";
    QTest::newRow("nothing left") << 0 << 0 << "Time left: 0 seconds";
    QTest::newRow("over time") << -1 << 59 << "Time left: 0 seconds";
}

void TestSpoken::timeLeft()
{
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, sentence);
    QCOMPARE(spoken::timeLeftSentence(spoken::timeLeftInputs(minutes, seconds)), sentence);
}

// Across the last five minutes the caption blanks every other second; the
// spoken value moves on once a second and is never empty.
void TestSpoken::clockNeverSpeaksTheBlink()
{
    QString previous;
    int blanks = 0;
    for (int left = 5 * 60; left >= 0; --left) {
        const int minutes = left / 60;
        const int seconds = left % 60;
        if (testwin::timeLeftCaption(testwin::timeLeftInputs(minutes, seconds)).trimmed().isEmpty())
            ++blanks;
        const QString value = spoken::timeLeft(spoken::timeLeftInputs(minutes, seconds));
        QVERIFY(!value.trimmed().isEmpty());
        QVERIFY2(value != previous, qPrintable(value));
        previous = value;
    }
    QVERIFY(blanks > 100); // the caption did blink
}

void TestSpoken::paceAndChoices()
{
    QCOMPARE(spoken::paceGuide(12), QStringLiteral("Pace guide: question 12"));
    QCOMPARE(spoken::paceFigure(12, 3), QStringLiteral("12.3"));
    QCOMPARE(spoken::paceFigure(1, 0), QStringLiteral("1.0"));
    QStringList names;
    for (int c = 1; c <= 5; ++c)
        names << spoken::choiceName(c);
    QCOMPARE(names, QStringList({"Choice A", "Choice B", "Choice C", "Choice D", "Choice E"}));
    // A choice box's text, with the bank's separators, read as one line.
    QCOMPARE(spoken::oneLine(QStringLiteral("\r\n  x = 3\r\n\r\nand y  =  4 ")), QStringLiteral("x = 3 and y = 4"));
}

QTEST_GUILESS_MAIN(TestSpoken)
#include "tst_spoken.moc"
