/*
 * Reads the section window, intro window and answer page through QAccessible, as a screen reader
 * would, after a SectionFixture has shown a question or recorded results. Each test checks names,
 * descriptions or values: the choice circles, the clock while its caption blinks, the pause
 * banner, the pace guide, a list of controls that must all be named and described, and the one
 * sentence every cell of a grid row speaks. Time moves through the fixture's runFor and tick, so
 * the clock and banner tests stay deterministic.
 */
#include "support/section_fixture.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/access/spoken.h"
#include "core/review/section_results.h"
#include "ui/intro_window.h"
#include "ui/splash_window.h"

#include <QAccessible>
#include <QLineEdit>

// What a screen reader hears of the windows, read through QAccessible as
// the reader would: names, descriptions and values, and a clock that does
// not follow its own blinking.
class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void choiceCircles_data();
    void choiceCircles();
    void clockReadsTheTimeNotTheBlink();
    void pauseBannerReadsSteadily();
    void paceGuide();
    void everyControlNamedAndDescribed();
    void gridRowSentence_data();
    void gridRowSentence();
};

namespace {

QString read(QWidget *w, QAccessible::Text t)
{
    // With no interface a marker text comes back, which never equals an expected string, so a
    // missing interface fails the comparison with that marker shown.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(t) : QStringLiteral("<no interface>");
}

} // namespace

void TestScreenReader::choiceCircles_data()
{
    QTest::addColumn<int>("choice");
    // Rows are named A to E for choices 1 to 5.
    for (int c = 1; c <= 5; ++c)
        QTest::addRow("%c", char('A' + c - 1)) << c;
}

void TestScreenReader::choiceCircles()
{
    QFETCH(int, choice);
    SectionFixture f;
    SectionWindow &form = f.form();
    QRadioButton *circle = circleButtons(form)[std::size_t(choice - 1)];
    const std::array<const Session::PerItem<QString> *, 5> texts = {&f.s.ChoiceA, &f.s.ChoiceB, &f.s.ChoiceC,
                                                                    &f.s.ChoiceD, &f.s.ChoiceE};
    for (int q : {1, 2}) {
        f.showQuestion(q);
        // A question's item is SetOffset + q; the description must equal that choice text with its
        // whitespace collapsed by simplified().
        const QString text = (*texts[std::size_t(choice - 1)])[std::size_t(f.s.SetOffset + q)];
        QVERIFY(!text.trimmed().isEmpty());
        QCOMPARE(read(circle, QAccessible::Name), QStringLiteral("Choice %1").arg(QChar(u'A' + choice - 1)));
        QCOMPARE(read(circle, QAccessible::Description), text.simplified());
    }
}

// The caption blanks every other second in the last five minutes; the
// clock's value says the time throughout and changes once a second at most.
void TestScreenReader::clockReadsTheTimeNotTheBlink()
{
    SectionFixture f;
    QLabel *clock = child<SpokenLabel>(f.form(), "timeLeftLabel");
    f.showQuestion(1);
    QCOMPARE(read(clock, QAccessible::Name), QStringLiteral("Time left"));
    QCOMPARE(read(clock, QAccessible::Value), QStringLiteral("44 minutes"));
    // Leaves 5 * 60 + 3.25 seconds, 5:03.25, and the clock still reads whole minutes.
    f.runFor(f.s.SectionSeconds - 5 * 60 - 3.25, 60.0); // 5:03.25 left
    QCOMPARE(read(clock, QAccessible::Value), QStringLiteral("5 minutes"));

    QString value = read(clock, QAccessible::Value);
    QStringList heard;
    // -1 means nothing has changed yet, so the first change is accepted.
    double changedAt = -1.0;
    double elapsed = 0.0;
    int blankTicks = 0;
    // 20 seconds over the five-minute mark in ticks of 1/64 second (exact in
    // binary, so the seconds turn where the count says).
    constexpr double kTick = 1.0 / 64;
    // 20 * 64 = 1280 ticks.
    for (int i = 0; i < 20 * 64; ++i) {
        f.runFor(kTick, kTick);
        elapsed += kTick;
        if (clock->text().trimmed().isEmpty())
            ++blankTicks;
        const QString now = read(clock, QAccessible::Value);
        if (now != value) {
            // elapsed is an exact multiple of 1/64, so two changes a second apart differ by
            // exactly 1.0; the 0.999 bound accepts that and rejects any change 63/64 of a second
            // or less after the last.
            QVERIFY2(changedAt < 0 || elapsed - changedAt > 0.999, qPrintable(now));
            changedAt = elapsed;
            value = now;
            heard << now;
        }
    }
    // More than 500 of the 1280 ticks showed a blank caption.
    QVERIFY(blankTicks > 500); // the caption did blink meanwhile
    // 5:03 to 5:00 read "5 minutes"; from 4:59 on, every second once.
    QStringList expected;
    // 5:03.25 less 20 seconds ends at 4:43.25, so 17 values are heard, 4:59 down to 4:43, while
    // 5:03 to 5:00 keep the unchanged "5 minutes".
    for (int seconds = 59; seconds >= 43; --seconds)
        expected << QStringLiteral("4 minutes %1 seconds").arg(seconds);
    QCOMPARE(heard, expected);
    // The session's displayed time gives the same final reading as the label.
    QCOMPARE(spoken::timeLeftSentence(spoken::timeLeftInputs(f.s.DisplayMinutes, f.s.DisplaySeconds)),
             QStringLiteral("Time left: 4 minutes 43 seconds"));
}

void TestScreenReader::pauseBannerReadsSteadily()
{
    SectionFixture f;
    SectionWindow &form = f.form();
    f.showQuestion(1);
    child<QPushButton>(form, "helpButton")->click();
    QSet<QString> captions;
    // Eight half-second steps span four seconds, so the caption is caught both shown and blank
    // while its name stays the same.
    for (int i = 0; i < 8; ++i) { // blank on the even seconds of the time of day
        f.runFor(0.5, 0.5);
        captions << child<QLabel>(form, "pauseBanner")->text();
        QCOMPARE(read(child<QLabel>(form, "pauseBanner"), QAccessible::Name), QStringLiteral("test is paused"));
    }
    QCOMPARE(captions.size(), 2); // it blinked
}

void TestScreenReader::paceGuide()
{
    SectionFixture f;
    SpokenLabel *pace = child<SpokenLabel>(f.form(), "paceLabel");
    f.showQuestion(1);
    QCOMPARE(read(pace, QAccessible::Name), QStringLiteral("Pace guide: question 1"));
    QCOMPARE(read(pace, QAccessible::Value), QStringLiteral("1.0"));
    f.runFor(120.0, 10.0);
    f.tick();
    // The shown text is spaced out, while the accessible value reads plainly "2.0".
    QCOMPARE(pace->text(), QStringLiteral(" 2 . 0"));
    QCOMPARE(read(pace, QAccessible::Name), QStringLiteral("Pace guide: question 2"));
    QCOMPARE(read(pace, QAccessible::Value), QStringLiteral("2.0"));
}

void TestScreenReader::everyControlNamedAndDescribed()
{
    SectionFixture f;
    SectionWindow &form = f.form();
    f.showQuestion(1);
    QList<QWidget *> controls;
    // Generic so the one lambda looks up names in both the section window and the intro window.
    const auto add = [&controls](const auto &window, std::initializer_list<const char *> names) {
        for (const char *name : names)
            controls << child(window, QLatin1String(name));
    };
    add(form,
        {"timeLeftLabel", "paceLabel", "stemBox", "comparisonStemBox", "passageBox", "nextButton", "confirmButton",
         "pauseButton", "hideTimeButton", "endSectionButton", "helpButton", "helpText", "pauseBanner",
         "sectionNameLabel", "questionNumberLabel"});
    for (QRadioButton *circle : circleButtons(form))
        controls << circle;
    for (QPlainTextEdit *box : choiceBoxes(form))
        controls << box;

    IntroWindow &intro = f.windows->introWindow();
    add(intro,
        {"startButton", "reviewButton", "instructionsButton", "aboutButton", "howToBuyButton", "highLevel",
         "mediumLevel", "lowLevel", "pageText"});

    // Recording results with CurrentQuestion 29 fills the answer page whose grid row and buttons
    // are checked below.
    f.s.CurrentQuestion = 29;
    review::recordResults(f.s);
    AnswerPage &page = f.windows->answerPage();
    const GridRow &row = gridRow(page, 3);
    controls << row.yourAnswer << row.rightAnswer << row.time << row.explainButton;
    add(page,
        {"scoreBox", "explanationText", "columnHelpText", "helpButton", "saveButton", "printTextButton",
         "printScreenButton", "quitButton", "getMoreButton"});

    // Both texts must hold something besides whitespace; the failure message names the control.
    for (QWidget *w : controls) {
        QVERIFY2(!read(w, QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(!read(w, QAccessible::Description).trimmed().isEmpty(), qPrintable(w->objectName()));
    }
    QCOMPARE(read(child<QPushButton>(form, "nextButton"), QAccessible::Name), QStringLiteral("Next"));
    QCOMPARE(read(child<QPushButton>(page, "saveButton"), QAccessible::Description),
             QStringLiteral("Save this test to review it later (key: Ctrl+S)"));
}

void TestScreenReader::gridRowSentence_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("sentence");

    // Item 33 has key D.
    QTest::newRow("answered")
        << 2 << 1 << 5 << 0.8
        << "Question 5: your answer B, right answer D, 1 minute 5 seconds, 0.8 of the guide's time";
    QTest::newRow("answered right, slowly")
        << 4 << 12 << 30 << 2.1
        << "Question 5: your answer D, right answer D, 12 minutes 30 seconds, 2.1 of the guide's time";
    QTest::newRow("no answer") << 0 << -1 << -1 << -1.0 << "Question 5: no answer, right answer D";
}

void TestScreenReader::gridRowSentence()
{
    QFETCH(int, answer);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(double, ratio);
    QFETCH(QString, sentence);

    SectionFixture f;
    f.s.CurrentQuestion = 29;
    constexpr std::size_t q = 5;
    // Question 5 points at item 33, whose key 4 is D, as choice numbers 1 to 5 read A to E.
    f.s.BankIndex[q] = 33;
    f.s.CorrectAnswer[33] = 4;
    // Answer 0 and minutes -1 leave the question unanswered and untimed, giving the shorter "no
    // answer" sentence.
    if (answer > 0)
        f.s.Answers[q] = answer;
    if (minutes >= 0) {
        f.s.SpentMinutes[q] = minutes;
        f.s.SpentSeconds[q] = seconds;
        f.s.TimeRatio[q] = ratio;
    }
    review::recordResults(f.s);
    const GridRow &row = gridRow(f.windows->answerPage(), int(q));
    // All four cells of the row speak the same sentence, so a reader hears the whole row from any
    // of them.
    for (QWidget *cell : {static_cast<QWidget *>(row.yourAnswer), static_cast<QWidget *>(row.rightAnswer),
                          static_cast<QWidget *>(row.time), static_cast<QWidget *>(row.explainButton)})
        QCOMPARE(read(cell, QAccessible::Name), sentence);
    // Each cell's value is what it shows.
    QCOMPARE(read(row.rightAnswer, QAccessible::Value), QStringLiteral("D"));
    // The time cell's value is exactly the text it shows.
    QCOMPARE(read(row.time, QAccessible::Value), row.time->text());
}

CADENTOR_UI_TEST_MAIN(TestScreenReader)
#include "tst_screen_reader.moc"
