/*
 * Each test builds a SectionFixture whose Session `s` and FakePlatform `fake` are shared by the
 * window under test: `fake` supplies the clock, the timer wakes and the message boxes, and
 * `tick()`/`runFor()` move the clock and fire wakes. The `whileBoxOpen` hook runs inside every box
 * the window opens, standing in for the box's own event loop, so a test can move the clock, tick
 * or click while a box is up. A test sets the hook before the click that opens the box and resets
 * it to nullptr afterwards, so that later boxes do not run it again. Outcomes are read from
 * Session fields, from widgets found by object name, and from the recorded boxes, beeps and
 * answer-page shows.
 */
#include "support/section_fixture.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/intro/intro_texts.h"
#include "core/intro/section_help.h"
#include "core/session/startup.h"
#include "ui/look.h"

#include <QApplication>
#include <QSet>
#include <QTest>

// The section window driven by clicks and by the fake clock: a whole section,
// its three endings, the boxes whose nested event loops let ticks and clicks
// through, and the command buttons.
class TestSectionWindow : public QObject {
    Q_OBJECT
private slots:
    // Builds the windows without the fixture, so only the timer arming done by creating the
    // section window is checked.
    void timerTicksFromCreation();
    void wholeGreMathSection();
    void endSection_data();
    void endSection();
    // Boxes open while the section ends, ticks run and buttons are pressed.
    void timeRunsOutInEndSectionBox_data();
    void timeRunsOutInEndSectionBox();
    void ticksWhileTimeOutBoxIsOpen();
    void timeRunsOutInConfirmRefusal();
    void ticksAndClicksInLastConfirmBox();
    void ticksAndClicksWhilePauseBoxIsOpen();
    void answerButtons_data();
    void answerButtons();
    void confirmColour();
    void pauseDoesNotCount();
    void helpOpensAndCloses();
    void pauseWhileHelpIsOpen();
    void hideTime();
    void startLabelGivesWay();
    void unchangedTickSetsNothing();
};

namespace {

// Exact texts of the section window's own boxes; sectionWindowBoxes matches them character for
// character, so any change in wording changes every box list compared below.
const QString kExpired = QStringLiteral("Time has expired!");
const QString kFinished = QStringLiteral("You have finished all questions");
const QString kRefused = QStringLiteral("Please enter a choice before pressing 'Confirm'");
const QString kEndSection = QStringLiteral("Are you sure you want to end the test section?");
const QString kPaused =
    QStringLiteral("Test is now paused, press OK to continue. (NOTE: this feature is not available test day.)");

// The boxes the section window showed, in order (the answer page shows its own).
QStringList sectionWindowBoxes(const SectionFixture &f)
{
    // Keeps the order of f.boxTexts() and drops every text not in the five above, such as the
    // answer page's boxes.
    QStringList out;
    for (const QString &text : f.boxTexts())
        if (QStringList{kExpired, kFinished, kRefused, kEndSection, kPaused}.contains(text))
            out << text;
    return out;
}

} // namespace

void TestSectionWindow::timerTicksFromCreation()
{
    Session s;
    FakePlatform fake;
    // The session is configured after the windows exist and before the section window is first
    // asked for; the wake test depends only on that last call.
    Windows w(s, fake, kDeliveredBuild);
    configureSession(s, kDeliveredBuild);
    w.sectionWindow();
    // Creating the window must already schedule a wake, one unit of the fake timer away, before
    // any tick has run.
    QCOMPARE(fake.nextWakeIn(), std::optional<long long>(1));
    QVERIFY(fake.runNextWake());
    QCOMPARE(fake.wakes, 1);
    QVERIFY(fake.nextWakeIn().has_value()); // and goes on ticking
}

// The whole section below, question by question: the bank item shown,
// whether the scripted choice is its key, the time ratio and the adaptive
// score after it (both in tenths), and the set offset the score chooses for
// the next question (0 easier, 28 middle, 56 harder).
struct SectionStep {
    // Bank item shown as question q; item minus q is the set offset it came from, e.g. item 29 at
    // question 1 gives 28 and item 12 at question 12 gives 0.
    int item;
    bool right;
    // Expected TimeRatio times ten, compared as ratioTenths / 10.0.
    int ratioTenths;
    // Expected AbilityScore, compared against its count().
    int scoreTenths;
    int offsetAfter;
};
// Row q-1 is question q, and each row's offsetAfter predicts the next row's item: row 11 ends with
// offset 0, so question 12 shows item 0 + 12; row 12 ends with 28, so question 13 shows item 28 +
// 13 = 41.
constexpr SectionStep kSectionSteps[28] = {
    {29, true, 4, 318, 28},  // 1
    {30, false, 5, 303, 28}, // 2
    {31, false, 5, 288, 28}, // 3
    {32, false, 5, 275, 28}, // 4
    {33, true, 5, 288, 28},  // 5
    {34, false, 6, 275, 28}, // 6
    {35, false, 6, 262, 28}, // 7
    {36, true, 7, 275, 28},  // 8
    {37, false, 7, 264, 28}, // 9
    {38, false, 7, 253, 28}, // 10
    {39, false, 7, 242, 0},  // 11
    {12, true, 8, 253, 28},  // 12
    {41, false, 8, 242, 0},  // 13
    {14, false, 9, 231, 0},  // 14
    {15, false, 9, 221, 0},  // 15
    {16, false, 9, 211, 0},  // 16
    {17, false, 10, 200, 0}, // 17
    {18, false, 12, 190, 0}, // 18
    {19, false, 12, 180, 0}, // 19
    {20, false, 13, 170, 0}, // 20
    {21, false, 13, 160, 0}, // 21
    {22, false, 13, 151, 0}, // 22
    {23, false, 14, 142, 0}, // 23
    {24, false, 14, 136, 0}, // 24
    {25, false, 15, 128, 0}, // 25
    {26, false, 16, 120, 0}, // 26
    {27, false, 16, 112, 0}, // 27
    {28, false, 16, 105, 0}, // 28
};

void TestSectionWindow::wholeGreMathSection()
{
    SectionFixture f;
    SectionWindow &form = f.form();
    // Counts shows of the AnswerPage through an application-wide event filter; the counter lives
    // on the stack, so the filter is removed at the end of the test.
    ShowCounter answerPage(QStringLiteral("AnswerPage"));
    qApp->installEventFilter(&answerPage);

    QSet<int> setsUsed;
    double elapsed = 0.0;
    int previousAt = 0;
    f.tick(); // starts the clock, fills the bank
    for (int q = 1; q <= 28; ++q) {
        // The item of the set that the score has chosen, as question q.
        f.tick();
        const SectionStep &step = kSectionSteps[q - 1];
        const int item = step.item;
        // Records the set offset each item came from; more than one distinct value proves the path
        // left the middle set.
        setsUsed.insert(item - q);
        QCOMPARE(f.s.BankIndex[q].value(), item);
        QVERIFY2(!f.s.QuestionText[item].isEmpty(), qPrintable(QString::number(item)));
        QCOMPARE(shownText(child<QPlainTextEdit>(form, "stemBox")), asShown(f.s.QuestionText[item]));
        QCOMPARE(shownText(child<QPlainTextEdit>(form, "choiceBoxB")), asShown(f.s.ChoiceB[item]));
        // The expected caption has two spaces before the total and must match exactly.
        QCOMPARE(child<QLabel>(form, "questionNumberLabel")->text(), QStringLiteral("Question %1 of  28").arg(q));
        // Every eighth question (8, 16, 24) is a comparison item: the comparison stem box shows
        // the stem and only four choices exist.
        const bool comparison = q % 8 == 0;
        QCOMPARE(!child<QPlainTextEdit>(form, "comparisonStemBox")->isHidden(), comparison);
        if (comparison)
            QCOMPARE(shownText(child<QPlainTextEdit>(form, "comparisonStemBox")), asShown(f.s.QuestionText[item]));

        // Time on the question: a quarter second over a whole number, so the
        // recorded whole seconds differ from the plain difference at times.
        const double spent = 50 + 3 * q + 0.25;
        f.runFor(spent, 7.0);
        elapsed += spent;

        // The path through the sets is the table's: the right answer where
        // the step is right, the next choice round the item's choices where
        // it is wrong.
        const int key = f.s.CorrectAnswer[item].value();
        // A wrong choice is the key plus one, wrapping round: key 5 gives 1 on a normal item, key
        // 4 gives 1 on a comparison item, key 3 gives 4.
        const int choice = step.right ? key : key % (comparison ? 4 : 5) + 1;
        QCOMPARE(choice == f.s.CorrectAnswer[item], step.right);
        // Runs inside any box the answer opens; the section window's only box over the whole run
        // is the finished box after question 28.
        f.fake.whileBoxOpen = [&](const FakePlatform::Box &) {
            QCOMPARE(f.s.TestRunning.value(), 0); // stopped before the box opens
            QVERIFY(!f.answerPageShown());        // shown once the box is acknowledged
        };
        f.answer(choice);
        f.fake.whileBoxOpen = nullptr;

        // Recorded times are whole seconds, truncated: elapsed 53.25, 109.5, 168.75 and 231.0 give
        // 53, 109, 168 and 231, so questions 2 to 4 record 56, 59 and 63 s against 56.25, 59.25
        // and 62.25 spent.
        const int at = int(elapsed);
        QCOMPARE(f.s.Answers[q].value(), choice);
        QCOMPARE(f.s.ElapsedAtAnswer[q].value(), at);
        QCOMPARE(f.s.TimeSpent[q].value(), at - previousAt);
        // The time spent is split into minutes and seconds, e.g. 63 s gives 1 and 3.
        QCOMPARE(f.s.SpentMinutes[q].value(), (at - previousAt) / 60);
        QCOMPARE(f.s.SpentSeconds[q].value(), (at - previousAt) % 60);
        QCOMPARE(f.s.TimeRatio[q].value(), step.ratioTenths / 10.0);
        previousAt = at;

        QVERIFY2(f.s.AbilityScore.value().count() == step.scoreTenths,
                 qPrintable(QStringLiteral("after question %1").arg(q)));
        QCOMPARE(f.s.SetOffset.value(), step.offsetAfter);
        // The question counter moves on after every answer, to 29 after the last one.
        QCOMPARE(f.s.CurrentQuestion.value(), q + 1);
        // No circle stays selected for the next question.
        for (const QRadioButton *circle : circleButtons(form))
            QVERIFY(!circle->isChecked());
    }
    QCOMPARE(sectionWindowBoxes(f), QStringList{kFinished});
    QCOMPARE(f.fake.boxes.front().title, QStringLiteral("End of Test"));
    // No beep, because no confirm was refused during the run.
    QCOMPARE(f.fake.beeps, 0);
    QCOMPARE(f.s.TestRunning.value(), 0);
    QVERIFY(form.isHidden());
    QVERIFY(f.answerPageShown());
    // The answer pattern takes the candidate through more than one set.
    QVERIFY2(setsUsed.size() > 1, "the answers never left the middle set");

    f.runFor(30.0); // a stopped, hidden window: nothing ends again
    QCOMPARE(sectionWindowBoxes(f), QStringList{kFinished});
    // The answer page was shown exactly once, though ticks went on after the end.
    QCOMPARE(answerPage.count, 1);
    qApp->removeEventFilter(&answerPage);
}

void TestSectionWindow::endSection_data()
{
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("titleBar");
    // Replies travel as int because the data column is int; each row says whether the section ends
    // and whether the question came from the title bar.
    QTest::newRow("Yes") << int(Platform::kYes) << true << false;
    QTest::newRow("No") << int(Platform::kNo) << false << false;
    // Closing the window from its title bar asks the same question.
    QTest::newRow("title bar close, Yes") << int(Platform::kYes) << true << true;
    QTest::newRow("title bar close, No") << int(Platform::kNo) << false << true;
}

void TestSectionWindow::endSection()
{
    QFETCH(int, reply);
    QFETCH(bool, ends);
    QFETCH(bool, titleBar);

    SectionFixture f;
    f.showQuestion(1);
    // 100 s before the answer and 100 s after it make ElapsedSeconds 200 before the box opens.
    f.runFor(100.0);
    f.answer(1);
    f.runFor(100.0);
    // Queues the reply that the next box returns.
    f.fake.answerNext(reply);
    // The box stays open for 40 s of fake clock.
    f.fake.whileBoxOpen = [&](const FakePlatform::Box &) { f.fake.advance(40.0); };
    if (titleBar)
        QVERIFY(!f.form().close()); // the window itself never closes
    else
        child<QPushButton>(f.form(), "endSectionButton")->click();
    f.fake.whileBoxOpen = nullptr;

    QCOMPARE(f.fake.boxes.front().text, kEndSection);
    QCOMPARE(f.fake.boxes.front().title, QStringLiteral("Quit?"));
    QCOMPARE(f.fake.boxes.front().style, Platform::BoxStyle::Question);
    QCOMPARE(f.answerPageShown(), ends);
    QCOMPARE(f.form().isHidden(), ends);
    QCOMPARE(f.s.TestRunning.value(), ends ? 0 : 1);
    // The tick folds the box's 40 s into ElapsedSeconds when the answer was No: 200 + 40 = 240.
    f.tick();
    // The seconds in the box count, whatever the answer; after Yes the clock
    // no longer moves.
    QCOMPARE(f.s.ElapsedSeconds.value(), ends ? 200.0 : 240.0);
    // The one answer given is kept whichever the reply; every later question stays at 0.
    QCOMPARE(f.s.Answers[1].value(), 1);
    for (int q = 2; q <= 28; ++q)
        QCOMPARE(f.s.Answers[q].value(), 0);
}

namespace {

// A section at question 1 whose boxes, while open, let the clock pass the
// section's end and let ticks and clicks through, as a box's own event loop
// does. `check` ends the run: five more seconds, then the boxes shown and
// whether the section ended, with one answer page at most.
struct Interleaving {
    // Declared before `form`, which binds to the fixture's window; the order of these members is
    // the order they are built in.
    SectionFixture f;
    SectionWindow &form = f.form();
    ShowCounter answerPage{QStringLiteral("AnswerPage")};

    Interleaving()
    {
        // The filter is installed before any window is shown, so every answer-page show during the
        // run is counted.
        qApp->installEventFilter(&answerPage);
        f.showQuestion(1);
        // Every box the window opens, including boxes opened from inside another box, goes through
        // insideBox.
        f.fake.whileBoxOpen = [this](const FakePlatform::Box &box) { insideBox(box); };
    }
    ~Interleaving() { qApp->removeEventFilter(&answerPage); }

    // Moves the clock 2700 s, more than the 2699 s section, then ticks twice, so the window gets a
    // tick after time is up and another one after whatever the first started.
    void pastTheEnd()
    {
        f.fake.advance(2700.0);
        f.tick();
        f.tick();
    }
    // Presses every command button, then the full answer sequence of circle C, NEXT and CONFIRM.
    void pressEverything()
    {
        child<QPushButton>(form, "endSectionButton")->click();
        child<QPushButton>(form, "pauseButton")->click();
        child<QPushButton>(form, "helpButton")->click();
        child<QRadioButton>(form, "circleC")->click();
        child<QPushButton>(form, "nextButton")->click();
        child<QPushButton>(form, "confirmButton")->click();
    }
    // The ending closes the box it happened in before it goes on: nothing
    // stands in front of the answer page, which takes a click at once.
    void answerPageIsFree()
    {
        QVERIFY(f.answerPageShown());
        QCOMPARE(f.fake.boxesStillOpen(), 0);
        // The answer page shown at the end of the section belongs to the same Windows object as
        // the section window.
        AnswerPage &page = f.windows->answerPage();
        // Its help button toggles the column help, so a click that arrives shows up as a flip from
        // whatever state it was in.
        const bool helpShown = !child<QPlainTextEdit>(page, "columnHelpText")->isHidden();
        child<QPushButton>(page, "helpButton")->click();
        QCOMPARE(!child<QPlainTextEdit>(page, "columnHelpText")->isHidden(), !helpShown);
    }
    // Inside the End Section question or a confirm refusal, time runs out and the answer page must
    // be usable at once; inside the expiry box, a tick and every button arrive; inside the
    // finished or pause box, time runs past the end and every button arrives. Any other box gets
    // nothing.
    void insideBox(const FakePlatform::Box &box)
    {
        if (box.text == kEndSection || box.text == kRefused) {
            pastTheEnd();
            answerPageIsFree();
        } else if (box.text == kExpired) {
            f.tick();
            pressEverything();
        } else if (box.text == kFinished || box.text == kPaused) {
            pastTheEnd();
            pressEverything();
        }
    }
    void check(const QStringList &boxes, bool ended)
    {
        // Clears the hook first, so boxes opened during the closing five seconds are only
        // recorded.
        f.fake.whileBoxOpen = nullptr;
        f.runFor(5.0);
        QCOMPARE(sectionWindowBoxes(f), boxes);
        QCOMPARE(f.answerPageShown(), ended);
        // One show when the section ended and none otherwise, however many ticks and clicks came
        // after.
        QCOMPARE(answerPage.count, ended ? 1 : 0);
        QCOMPARE(f.s.TestRunning.value(), ended ? 0 : 1);
        QCOMPARE(form.isHidden(), ended);
    }
};

} // namespace

void TestSectionWindow::timeRunsOutInEndSectionBox_data()
{
    QTest::addColumn<int>("reply");
    // Either reply gives the same result: the expiry box that opens inside the question decides
    // the ending.
    QTest::newRow("then Yes") << int(Platform::kYes);
    QTest::newRow("then No") << int(Platform::kNo);
}

void TestSectionWindow::timeRunsOutInEndSectionBox()
{
    QFETCH(int, reply);
    Interleaving run;
    run.f.fake.answerNext(reply);
    child<QPushButton>(run.form, "endSectionButton")->click();
    // The question comes first and the expiry box second; the section ends.
    run.check({kEndSection, kExpired}, true);
}

void TestSectionWindow::ticksWhileTimeOutBoxIsOpen()
{
    Interleaving run;
    // 2698.5 s still leaves part of the last second; the tick that follows opens the expiry box,
    // and its own tick and clicks add no second box.
    run.f.fake.advance(2698.5);
    run.f.tick();
    run.check({kExpired}, true);
}

void TestSectionWindow::timeRunsOutInConfirmRefusal()
{
    Interleaving run;
    // CONFIRM is forced on with no circle chosen, so the click opens the refusal box, inside which
    // time runs out.
    child<QPushButton>(run.form, "confirmButton")->setEnabled(true);
    child<QPushButton>(run.form, "confirmButton")->click();
    run.check({kRefused, kExpired}, true);
}

void TestSectionWindow::ticksAndClicksInLastConfirmBox()
{
    Interleaving run;
    // Cleared so that no hook runs while the section is taken to question 28.
    run.f.fake.whileBoxOpen = nullptr;
    run.f.showQuestion(28);
    run.f.fake.whileBoxOpen = [&](const FakePlatform::Box &) {
        run.pastTheEnd();
        run.pressEverything();
    };
    // Answering the last question opens the finished box; passing the end and pressing every
    // button inside it must add no expiry box.
    run.f.answer(2);
    run.check({kFinished}, true);
}

void TestSectionWindow::ticksAndClicksWhilePauseBoxIsOpen()
{
    Interleaving run;
    // Read after the fixture has shown question 1 and before the pause.
    const double before = run.f.s.ElapsedSeconds;
    child<QPushButton>(run.form, "pauseButton")->click();
    // Cleared so that only the pause box itself went through insideBox.
    run.f.fake.whileBoxOpen = nullptr;
    run.f.tick();
    QCOMPARE(run.f.s.ElapsedSeconds.value(), before);                 // the pause did not count
    QVERIFY(child<QPlainTextEdit>(run.form, "helpText")->isHidden()); // Help was not pressed
    QCOMPARE(run.f.s.Answers[1].value(), 0);                          // nor a circle
    // 2700 s went by inside the pause box, yet the section goes on and the only box is the pause
    // box.
    run.check({kPaused}, false);
}

void TestSectionWindow::answerButtons_data()
{
    QTest::addColumn<QString>("clicks");
    // Each clicks string is split on spaces into keys of the button table below, each click after
    // 3 s and a tick.
    QTest::addColumn<int>("recorded"); // Answers(1)
    QTest::addColumn<int>("question"); // CurrentQuestion afterwards
    QTest::addColumn<bool>("confirmEnabled");
    QTest::addColumn<int>("beeps");

    QTest::newRow("B D NEXT CONFIRM records D") << "B D next confirm" << 4 << 2 << false << 0;
    // The circle click alone records D in Answers(1), although the question does not advance.
    QTest::newRow("choosing again after NEXT disables CONFIRM") << "B next D" << 4 << 1 << false << 0;
    QTest::newRow("until NEXT is pressed again") << "B next D next" << 4 << 1 << true << 0;
    // Each refused CONFIRM beeps once and shows one refusal box.
    QTest::newRow("CONFIRM without a choice is refused") << "next confirm" << 0 << 1 << false << 1;
    QTest::newRow("a new question needs a new choice") << "B next confirm next confirm" << 2 << 2 << false << 1;
}

void TestSectionWindow::answerButtons()
{
    QFETCH(QString, clicks);
    QFETCH(int, recorded);
    QFETCH(int, question);
    QFETCH(bool, confirmEnabled);
    QFETCH(int, beeps);

    SectionFixture f;
    SectionWindow &form = f.form();
    f.showQuestion(1);
    QVERIFY(child<QPushButton>(form, "nextButton")->isEnabled());
    QVERIFY(!child<QPushButton>(form, "confirmButton")->isEnabled());
    const QHash<QString, QAbstractButton *> buttons = {
        {QStringLiteral("A"), child<QRadioButton>(form, "circleA")},
        {QStringLiteral("B"), child<QRadioButton>(form, "circleB")},
        {QStringLiteral("C"), child<QRadioButton>(form, "circleC")},
        {QStringLiteral("D"), child<QRadioButton>(form, "circleD")},
        {QStringLiteral("E"), child<QRadioButton>(form, "circleE")},
        {QStringLiteral("next"), child<QPushButton>(form, "nextButton")},
        {QStringLiteral("confirm"), child<QPushButton>(form, "confirmButton")},
    };
    for (const QString &click : clicks.split(QLatin1Char(' '))) {
        f.fake.advance(3.0);
        f.tick();
        // Every word in the clicks string must be a key of the table.
        buttons.value(click)->click();
    }
    QCOMPARE(f.s.Answers[1].value(), recorded);
    QCOMPARE(f.s.CurrentQuestion.value(), question);
    QCOMPARE(child<QPushButton>(form, "confirmButton")->isEnabled(), confirmEnabled);
    QVERIFY(child<QPushButton>(form, "nextButton")->isEnabled());
    QCOMPARE(f.fake.beeps, beeps);
    // Beeps and the section window's boxes match one for one, as each refusal does both.
    QCOMPARE(sectionWindowBoxes(f).size(), beeps);
    if (beeps > 0) {
        QCOMPARE(f.fake.boxes.back().text, kRefused);
        // The refusal box has an empty title, unlike the other boxes tested here.
        QCOMPARE(f.fake.boxes.back().title, QString());
        QCOMPARE(f.fake.boxes.back().style, Platform::BoxStyle::Information);
    }
}

void TestSectionWindow::confirmColour()
{
    SectionFixture f;
    SectionWindow &form = f.form();
    f.showQuestion(1);
    // On question 1, before any circle click, NEXT is light yellow and CONFIRM white.
    QCOMPARE(look::background(child<QPushButton>(form, "nextButton")), look::kLightYellow);
    QCOMPARE(look::background(child<QPushButton>(form, "confirmButton")), look::kWhite);
    f.answer(3);
    f.showQuestion(2);
    // White only until the first circle click.
    QCOMPARE(look::background(child<QPushButton>(form, "confirmButton")), look::kLightGrey);
    QCOMPARE(look::background(child<QPushButton>(form, "nextButton")), look::kLightYellow);
}

void TestSectionWindow::pauseDoesNotCount()
{
    SectionFixture f;
    SectionWindow &form = f.form();
    f.showQuestion(1);
    // 400 s in steps of 10 s, then the time-left caption is kept to compare after the pause.
    f.runFor(400.0, 10.0);
    const QString timeLeft = child<SpokenLabel>(form, "timeLeftLabel")->text();
    const double startTime = f.s.StartTime;
    f.fake.whileBoxOpen = [&](const FakePlatform::Box &box) {
        QCOMPARE(box.title, QStringLiteral("Pause"));
        QCOMPARE(box.style, Platform::BoxStyle::Information);
        QCOMPARE(f.s.TestRunning.value(), 0);
        QCOMPARE(look::background(child<QPushButton>(form, "pauseButton")), look::kLightYellow);
        // Thirty one-second ticks inside the pause box, all while the clock is stopped.
        for (int i = 0; i < 30; ++i) {
            f.fake.advance(1.0);
            f.tick();
        }
    };
    child<QPushButton>(form, "pauseButton")->click();
    f.fake.whileBoxOpen = nullptr;
    QCOMPARE(sectionWindowBoxes(f), QStringList{kPaused});
    QCOMPARE(f.s.TestRunning.value(), 1);
    QCOMPARE(look::background(child<QPushButton>(form, "pauseButton")), look::kLightGrey);
    // StartTime moves forward by the 30 paused seconds, which keeps the time used at 400 s.
    QCOMPARE(f.s.StartTime.value(), startTime + 30.0);
    f.tick();
    QCOMPARE(f.s.ElapsedSeconds.value(), 400.0);
    // The caption is back to what it was before the pause.
    QCOMPARE(child<SpokenLabel>(form, "timeLeftLabel")->text(), timeLeft);
}

void TestSectionWindow::helpOpensAndCloses()
{
    SectionFixture f;
    SectionWindow &form = f.form();
    f.showQuestion(1);
    f.runFor(60.0);
    const QString stemBefore = shownText(child<QPlainTextEdit>(form, "stemBox"));
    QVERIFY(stemBefore.startsWith(QStringLiteral("\n\n"))); // after an empty line

    child<QPushButton>(form, "helpButton")->click();
    // Opening the help stops the clock, like a pause, but without a box.
    QCOMPARE(f.s.TestRunning.value(), 0);
    QCOMPARE(child<QPushButton>(form, "helpButton")->text(), QStringLiteral("Continue?"));
    QCOMPARE(look::background(child<QPushButton>(form, "helpButton")), look::kLightYellow);
    QVERIFY(!child<QPlainTextEdit>(form, "helpText")->isHidden());
    QVERIFY(!child<QLabel>(form, "pauseBanner")->isHidden());
    // While the help is open the bank's line separator doubles, and the help text is joined with
    // the same doubled separator.
    QCOMPARE(f.s.BlankLine, QStringLiteral("\r\n\r\n"));
    QCOMPARE(shownText(child<QPlainTextEdit>(form, "helpText")),
             asShown(introtexts::joinParagraphs(section::helpPage(SectionKind::GreMath), QStringLiteral("\r\n\r\n"))));

    // The circles still record; CONFIRM refuses while the clock stands.
    f.runFor(50.0);
    child<QRadioButton>(form, "circleD")->click();
    child<QPushButton>(form, "nextButton")->click();
    child<QPushButton>(form, "confirmButton")->click();
    // Refused because the clock is stopped, although a circle was chosen and NEXT pressed.
    QCOMPARE(sectionWindowBoxes(f), QStringList{kRefused});
    QCOMPARE(f.s.Answers[1].value(), 4);
    QCOMPARE(f.s.CurrentQuestion.value(), 1);

    child<QPushButton>(form, "helpButton")->click();
    QCOMPARE(f.s.TestRunning.value(), 1);
    QCOMPARE(child<QPushButton>(form, "helpButton")->text(), QStringLiteral("Help"));
    QCOMPARE(look::background(child<QPushButton>(form, "helpButton")), look::kLightGrey);
    QVERIFY(child<QPlainTextEdit>(form, "helpText")->isHidden());
    QVERIFY(child<QLabel>(form, "pauseBanner")->isHidden());
    // Closing the help restores the single separator, which the next tick uses to refill the bank.
    QCOMPARE(f.s.BlankLine, QStringLiteral("\r\n"));
    f.tick();
    QCOMPARE(f.s.ElapsedSeconds.value(), 60.0); // the help's 50 seconds do not count
    f.tick();                                   // the bank refilled with one line break
    const QString stemAfter = shownText(child<QPlainTextEdit>(form, "stemBox"));
    QVERIFY(stemAfter.startsWith(QLatin1Char('\n')) && !stemAfter.startsWith(QStringLiteral("\n\n")));
    // The refilled stem equals the earlier one with its leading double break made single and every
    // inner double break collapsed to one.
    QCOMPARE(stemAfter.mid(1), stemBefore.mid(2).replace(QStringLiteral("\n\n"), QStringLiteral("\n")));

    // The choice made during the help is confirmed now.
    child<QPushButton>(form, "nextButton")->click();
    child<QPushButton>(form, "confirmButton")->click();
    QCOMPARE(f.s.CurrentQuestion.value(), 2);
    // The answer is timed at 60 s, since the 50 s in the help were dropped.
    QCOMPARE(f.s.ElapsedAtAnswer[1].value(), 60);
}

void TestSectionWindow::pauseWhileHelpIsOpen()
{
    SectionFixture f;
    SectionWindow &form = f.form();
    f.showQuestion(1);
    f.runFor(100.0);
    const QString timeLeft = child<SpokenLabel>(form, "timeLeftLabel")->text();
    child<QPushButton>(form, "helpButton")->click();
    // The clock was already stopped by the help, so these 20 s and the 30 s in the pause box both
    // fall outside the time used.
    f.fake.advance(20.0); // inside the help: does not count
    f.fake.whileBoxOpen = [&](const FakePlatform::Box &) { f.fake.advance(30.0); };
    child<QPushButton>(form, "pauseButton")->click();
    f.fake.whileBoxOpen = nullptr;
    QCOMPARE(sectionWindowBoxes(f), QStringList{kPaused});

    // Still in the help, the clock stopped, under the banner.
    QCOMPARE(f.s.TestRunning.value(), 0);
    QCOMPARE(child<QPushButton>(form, "helpButton")->text(), QStringLiteral("Continue?"));
    QVERIFY(!child<QPlainTextEdit>(form, "helpText")->isHidden());
    QVERIFY(!child<QLabel>(form, "pauseBanner")->isHidden());
    // Closing the pause box turns its button back to light grey even though the help is still
    // open.
    QCOMPARE(look::background(child<QPushButton>(form, "pauseButton")), look::kLightGrey);
    // Ten minutes of ticks while the help stays open leave the time used at 100 s.
    f.runFor(600.0, 60.0);
    QCOMPARE(f.s.ElapsedSeconds.value(), 100.0);

    child<QPushButton>(form, "helpButton")->click(); // leaves the help: neither interval counts
    QCOMPARE(f.s.TestRunning.value(), 1);
    QVERIFY(child<QPlainTextEdit>(form, "helpText")->isHidden());
    f.tick();
    QCOMPARE(f.s.ElapsedSeconds.value(), 100.0);
    QCOMPARE(child<SpokenLabel>(form, "timeLeftLabel")->text(), timeLeft);
}

void TestSectionWindow::hideTime()
{
    SectionFixture f;
    SectionWindow &form = f.form();
    f.showQuestion(1);
    // The button's wording changes between presses: it first reads 'Hide Time', then 'show time',
    // then 'hide time', and the comparisons check each exact string.
    QCOMPARE(child<QPushButton>(form, "hideTimeButton")->text(), QStringLiteral("Hide Time"));
    child<QPushButton>(form, "hideTimeButton")->click();
    QCOMPARE(f.s.TimeHidden.value(), 1);
    QVERIFY(child<SpokenLabel>(form, "timeLeftLabel")->isHidden());
    QVERIFY(child<SpokenLabel>(form, "paceLabel")->isHidden());
    QCOMPARE(child<QPushButton>(form, "hideTimeButton")->text(), QStringLiteral("show time"));

    f.runFor(120.0, 10.0); // hidden labels keep up
    f.tick();
    // Hidden labels still update: above five minutes left only whole minutes show, here 42, and
    // the pace has passed the first 110-second allotment to question 2.
    QCOMPARE(child<SpokenLabel>(form, "timeLeftLabel")->text(), QStringLiteral(" 42: 00"));
    QCOMPARE(child<SpokenLabel>(form, "paceLabel")->text(), QStringLiteral(" 2 . 0"));

    child<QPushButton>(form, "hideTimeButton")->click();
    QCOMPARE(f.s.TimeHidden.value(), 0);
    QVERIFY(!child<SpokenLabel>(form, "timeLeftLabel")->isHidden());
    QVERIFY(!child<SpokenLabel>(form, "paceLabel")->isHidden());
    QCOMPARE(child<QPushButton>(form, "hideTimeButton")->text(), QStringLiteral("hide time"));
}

void TestSectionWindow::startLabelGivesWay()
{
    SectionFixture f;
    SectionWindow &form = f.form();
    f.tick();
    QCOMPARE(child<SpokenLabel>(form, "paceLabel")->text(), QStringLiteral(" 1 . 0"));
    QCOMPARE(child<SpokenLabel>(form, "timeLeftLabel")->text(), QStringLiteral(" 44: 00"));
    // Exactly 20 s in, the start label is still shown.
    f.runFor(20.0);
    QVERIFY(!child<QLabel>(form, "startLabel")->isHidden());
    QVERIFY(child<QLabel>(form, "sectionNameLabel")->isHidden());
    // A hundredth of a second later it hides and the section name takes its place.
    f.runFor(0.01);
    QVERIFY(child<QLabel>(form, "startLabel")->isHidden());
    QVERIFY(!child<QLabel>(form, "sectionNameLabel")->isHidden());
    QCOMPARE(child<QLabel>(form, "sectionNameLabel")->text(), QStringLiteral("GRE-Math"));
}

void TestSectionWindow::unchangedTickSetsNothing()
{
    SectionFixture f;
    SectionWindow &form = f.form();
    f.showQuestion(2);
    f.runFor(30.0);
    QList<QPlainTextEdit *> boxes = {child<QPlainTextEdit>(form, "stemBox"),
                                     child<QPlainTextEdit>(form, "comparisonStemBox"),
                                     child<QPlainTextEdit>(form, "passageBox")};
    for (QPlainTextEdit *box : choiceBoxes(form))
        boxes << box;
    // QTextDocument's revision counts edits, so an unchanged revision shows no text was set again.
    QList<int> revisions;
    for (const QPlainTextEdit *box : boxes)
        revisions << box->document()->revision();
    const QRect stem = child<QPlainTextEdit>(form, "stemBox")->geometry();

    // With a tick every 0.001 s, 500 ticks fall inside one second, where nothing shown changes.
    f.runFor(0.5, 0.001); // 500 ticks inside one second
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(boxes[i]->document()->revision(), revisions[i]);
    // The stem box is not moved or resized either.
    QCOMPARE(child<QPlainTextEdit>(form, "stemBox")->geometry(), stem);

    // A new question is set, once.
    f.answer(1);
    f.tick();
    // The next question changes the stem's text, so its revision moves.
    QVERIFY(child<QPlainTextEdit>(form, "stemBox")->document()->revision() != revisions[0]);
}

CADENTOR_UI_TEST_MAIN(TestSectionWindow)
#include "tst_section_window.moc"
