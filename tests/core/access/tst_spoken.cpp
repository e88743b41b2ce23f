#include "core/access/spoken.h"
#include "core/section/section_clock.h"

#include <QTest>

// What a screen reader says for the clock, the pacing figure and the answer
// circles, and what it is told of a new question, the time and the score.
class TestSpoken : public QObject {
    Q_OBJECT
private slots:
    void timeLeft_data();
    void timeLeft();
    void clockNeverSpeaksTheBlink();
    void paceAndChoices();
    void newQuestion_data();
    void newQuestion();
    void newQuestionWithFigure_data();
    void newQuestionWithFigure();
    void openingBlankLines_data();
    void openingBlankLines();
    void timeOnDemandAndScore();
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
        if (section::timeLeftCaption(section::timeLeftInputs(minutes, seconds)).trimmed().isEmpty())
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

// The stem as the bank composes it, with either separator in force: what the
// caret walks, and the announcement made when the question arrives.
void TestSpoken::newQuestion_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("announcement"); // of question 3 of 28

    QTest::newRow("leading paragraph break, CR LF")
        << "\r\n\r\nA shirt sells for $40.\r\n\r\nWhat is the sale price?"
        << "Question 3 of 28. A shirt sells for $40. What is the sale price?";
    QTest::newRow("lone CR separators") << "\r\rx > 0\ry < 0"
                                        << "Question 3 of 28. x > 0 y < 0";
    QTest::newRow("blank lines of spaces and trailing blanks") << "  \r\n \t\r\nColumn A   \r\nColumn B \r\n\r\n  "
                                                               << "Question 3 of 28. Column A Column B";
    QTest::newRow("indentation inside the stem") << "\r\n\r\n  a\r\n    b"
                                                 << "Question 3 of 28. a b";
    QTest::newRow("nothing but blank lines") << "\r\n\r\n"
                                             << "Question 3 of 28";
    QTest::newRow("no stem") << ""
                             << "Question 3 of 28";
}

void TestSpoken::newQuestion()
{
    QFETCH(QString, stem);
    QFETCH(QString, announcement);
    QCOMPARE(spoken::questionAnnouncement(3, 28, stem), announcement);
}

// A question with a figure or chart is heard with what it shows, after the
// stem, whatever mark ends the stem.
void TestSpoken::newQuestionWithFigure_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("announcement");
    QTest::newRow("question mark") << "How many more cars?"
                                   << "Question 9 of 28. How many more cars? Figure: A bar chart titled \"Cars sold\", "
                                      "five bars.";
    QTest::newRow("no mark") << "\r\nColumn A   Column B"
                             << "Question 9 of 28. Column A Column B. Figure: A bar chart titled \"Cars sold\", "
                                "five bars.";
    QTest::newRow("no stem") << ""
                             << "Question 9 of 28. Figure: A bar chart titled \"Cars sold\", five bars.";
}

void TestSpoken::newQuestionWithFigure()
{
    QFETCH(QString, stem);
    QFETCH(QString, announcement);
    const QString figure = QStringLiteral("A bar chart titled \"Cars sold\",\r\nfive bars.");
    QCOMPARE(spoken::questionAnnouncement(9, 28, stem, figure), announcement);
}

// The room a stem box keeps above the text: the lines before the first
// words, whatever separator is in force, and the text from those words on.
void TestSpoken::openingBlankLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("rest");
    QTest::newRow("paragraph break, CR LF") << "\r\n\r\nA shirt\r\nsells" << 2 << "A shirt\r\nsells";
    QTest::newRow("lone CRs and LFs, one line each") << "\r\r\nx\ny" << 2 << "x\ny";
    QTest::newRow("a line of blanks is blank") << " \t\r\n  Column A" << 1 << "  Column A";
    QTest::newRow("none") << "x > 0\r\n\r\ny" << 0 << "x > 0\r\n\r\ny";
    QTest::newRow("blank throughout") << "\r\n  " << 1 << "  ";
    QTest::newRow("empty") << "" << 0 << "";
}

void TestSpoken::openingBlankLines()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, rest);
    const spoken::OpeningBlankLines opening = spoken::openingBlankLines(text);
    QCOMPARE(opening.count, count);
    QCOMPARE(text.mid(opening.textStart), rest);
}

// Asked for, the time is said even in the second the blinking caption is
// blank, and with the pace guide's figure beside it.
void TestSpoken::timeOnDemandAndScore()
{
    QVERIFY(section::timeLeftCaption(section::timeLeftInputs(4, 58)).trimmed().isEmpty());
    QCOMPARE(spoken::timeOnDemand(spoken::timeLeftInputs(4, 58), 27, 5),
             QStringLiteral("Time left: 4 minutes 58 seconds. Pace guide: question 27.5."));
    QCOMPARE(spoken::timeOnDemand(spoken::timeLeftInputs(44, 0), 1, 0),
             QStringLiteral("Time left: 44 minutes. Pace guide: question 1.0."));
    QCOMPARE(spoken::timeOnDemand(spoken::timeLeftInputs(-1, 10), 28, 9),
             QStringLiteral("Time left: 0 seconds. Pace guide: question 28.9."));
    QCOMPARE(spoken::scoreSentence(240, 1, 28, 3),
             QStringLiteral("Section score: 240. Percentile: 1%. 3 of 28 correct."));
    QCOMPARE(spoken::questionHeading(12, 28), QStringLiteral("Question 12 of 28"));
}

QTEST_GUILESS_MAIN(TestSpoken)
#include "tst_spoken.moc"
