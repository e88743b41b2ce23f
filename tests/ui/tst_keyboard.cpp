/*
 * Checks that the section window, the answer page and the intro window respond to keys as they do
 * to the matching clicks, and to nothing more. Three fixtures set the windows up.
 * KeyedSectionWindow shows a question in a started section and activates it. ShownAnswerPage runs
 * a Medium GRE-Math section to its end with known keys and shows the answer page. IntroAtStart
 * leaves the intro as the splash hands over. Most tests are data-driven: a row gives a
 * space-separated key string and the answers, focus, message boxes or flags expected afterwards,
 * with boxes compared by their exact text from the FakePlatform's record.
 */
#include "support/key_presses.h"
#include "support/section_fixture.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/review/explanations.h"
#include "core/review/section_results.h"
#include "core/saved/saved_test_location.h"
#include "ui/intro_window.h"
#include "ui/look.h"
#include "ui/splash_window.h"
#include "ui/twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QTemporaryDir>

// The three windows used from the keyboard alone: keys select and press
// exactly what a click would, and never more.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Clears the saved-test folder that answerPageCommands points at a temporary directory. That
    // directory is removed when its QTemporaryDir goes out of scope, so later tests must not keep
    // using it.
    void cleanup();
    void choiceKeys_data();
    void choiceKeys();
    void answerSteps_data();
    void answerSteps();
    void commandKeys_data();
    void commandKeys();
    void keysNamedInTooltipsAndHelp();
    void wholeSectionThenExplanationByKeys();
    void gridRows_data();
    void gridRows();
    void answerPageCommands_data();
    void answerPageCommands();
    void introKeys_data();
    void introKeys();
    void introTabReachesStartAndReview();
};

namespace {

// Exact texts of the message boxes the tests expect; comparing whole strings makes any change of
// wording fail.
const QString kRefused = QStringLiteral("Please enter a choice before pressing 'Confirm'");
const QString kPaused =
    QStringLiteral("Test is now paused, press OK to continue. (NOTE: this feature is not available test day.)");
const QString kEndSection = QStringLiteral("Are you sure you want to end the test section?");
const QString kQuit = QStringLiteral("Are you sure you want to quit?");
const QString kReviewQuestion =
    QStringLiteral("Have you saved a test? Do not press 'yes' if you have not saved a test!");

// The section window after its section has started, active for keys.
struct KeyedSectionWindow : SectionFixture {
    // Shows the given question through SectionFixture and activates the window, failing the test
    // if it cannot be made active.
    explicit KeyedSectionWindow(int question = 1)
    {
        showQuestion(question);
        QVERIFY(activate(&form()));
    }
    void press(const QString &keys)
    {
        // Moves the fake clock on by 2 seconds and runs a tick before each key string, so every
        // batch of keys follows a step of the section's timer.
        fake.advance(2.0);
        tick();
        pressKeys(&form(), keys);
    }
    // Returns the first of choices 1 to 5 whose circle is checked, or -1 when none is. choiceKeys
    // maps its 0 for no answer onto this -1.
    int checkedCircle()
    {
        for (int choice = 1; choice <= 5; ++choice)
            if (circle(form(), choice)->isChecked())
                return choice;
        return -1;
    }
};

// A section run to its end at the Medium level, the answer page shown and
// active (as tst_answer_page builds it), every item with key 1 + b % 5.
struct ShownAnswerPage {
    Session s;
    FakePlatform fake;
    std::unique_ptr<Windows> windows;
    // Places the current question one past the set's last and fills banks 1 to 120 with
    // explanation X<b> and key 1 + b % 5. Question q is mapped to bank 28 + q before the results
    // are recorded and the page shown. For example, question 1 uses bank 29, whose key is 1 + 29 %
    // 5 = 5.
    ShownAnswerPage()
    {
        // Sets the fake screen's twips size before Windows is built from the fake platform.
        fake.screenTwips = 1366 * 15;
        windows = std::make_unique<Windows>(s, fake, BuildConfig{SectionKind::GreMath, 1});
        windows->start();
        chooseSkillLevel(s, SkillLevel::Medium);
        s.CurrentQuestion = s.SetSize + 1;
        for (int b = 1; b <= 120; ++b) {
            s.Explanation[std::size_t(b)] = QStringLiteral("X%1").arg(b);
            s.CorrectAnswer[std::size_t(b)] = 1 + b % 5;
        }
        for (int q = 1; q <= 28; ++q)
            s.BankIndex[std::size_t(q)] = 28 + q;
        review::recordResults(s);
        page().show();
    }
    AnswerPage &page() { return windows->answerPage(); }
};

// The intro window as the splash leaves it.
struct IntroAtStart {
    Session s;
    FakePlatform fake;
    // Members are built in declaration order, so s and fake exist before w is built from them.
    Windows w{s, fake};
    IntroAtStart()
    {
        w.start();
        w.splash()->closeTimerElapsed();
    }
};

} // namespace

void TestKeyboard::cleanup()
{
    savedtest::setFolder(QString());
}

void TestKeyboard::choiceKeys_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("chosen"); // Answers(question) and the checked circle; 0: none

    // Each letter and its digit give one row on question 1: c = 3 yields rows C and 3, both
    // expecting choice 3. u'A' + (c - 1) maps 1 to 5 onto A to E.
    for (int c = 1; c <= 5; ++c) {
        const QString letter(QChar(u'A' + (c - 1)));
        QTest::addRow("%s", qPrintable(letter)) << 1 << letter << c;
        QTest::addRow("%d", c) << 1 << QString::number(c) << c;
    }
    // Each key replaces the previous choice, so after B, 4 and A the recorded answer is A, that is
    // 1.
    QTest::newRow("the last key counts") << 1 << "B 4 A" << 1;
    // Question 8 compares two quantities: E's circle is hidden.
    QTest::newRow("comparison: D") << 8 << "D" << 4;
    QTest::newRow("comparison: E ignored") << 8 << "E" << 0;
    QTest::newRow("comparison: 5 ignored") << 8 << "5" << 0;
    // C is taken, then E and 5 are ignored on the comparison question, leaving 3.
    QTest::newRow("comparison: E leaves C") << 8 << "C E 5" << 3;
    // The help page covers the circles: a mouse cannot reach them, nor can a key.
    QTest::newRow("under the help page") << 1 << "F1 B" << 0;
}

// A choice key only selects. Afterwards the question is unchanged, Confirm is still disabled, the
// Next and Confirm captions are as before, and no box has appeared.
void TestKeyboard::choiceKeys()
{
    QFETCH(int, question);
    QFETCH(QString, keys);
    QFETCH(int, chosen);

    KeyedSectionWindow f(question);
    // Captions are read before the keys so that any change the keys make would show in the
    // comparison.
    const QString captions =
        child<QPushButton>(f.form(), "nextButton")->text() + child<QPushButton>(f.form(), "confirmButton")->text();
    f.press(keys);
    QCOMPARE(f.s.Answers[std::size_t(question)].value(), chosen);
    QCOMPARE(f.checkedCircle(), chosen > 0 ? chosen : -1);
    QCOMPARE(f.s.CurrentQuestion.value(), question);
    QVERIFY(!child<QPushButton>(f.form(), "confirmButton")->isEnabled());
    QCOMPARE(child<QPushButton>(f.form(), "nextButton")->text() + child<QPushButton>(f.form(), "confirmButton")->text(),
             captions);
    QCOMPARE(f.fake.boxes.size(), std::size_t(0));
}

void TestKeyboard::answerSteps_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("recorded"); // Answers(1)
    QTest::addColumn<int>("question"); // CurrentQuestion afterwards
    QTest::addColumn<bool>("confirmEnabled");
    QTest::addColumn<int>("refusals");

    // Rows follow the Next-then-Confirm order on question 1: N takes the current choice and
    // enables Confirm, and Return or keypad Enter then confirms and moves to question 2.
    // click-next is a token that answerSteps clicks with the mouse.
    QTest::newRow("B, NEXT, CONFIRM records B") << "B N Return" << 2 << 2 << false << 0;
    QTest::newRow("keypad Enter confirms too") << "D N KeypadEnter" << 4 << 2 << false << 0;
    QTest::newRow("CONFIRM's key alone never confirms") << "B Return Enter" << 2 << 1 << false << 0;
    QTest::newRow("NEXT alone takes the answer") << "B N" << 2 << 1 << true << 0;
    QTest::newRow("a new choice after NEXT takes CONFIRM away") << "B N D Return" << 4 << 1 << false << 0;
    QTest::newRow("until NEXT takes it again") << "B N D N Return" << 4 << 2 << false << 0;
    // N then Return with no choice shows the refusal box once, as a click would.
    QTest::newRow("NEXT, CONFIRM without a choice is refused as a click is") << "N Return" << 0 << 1 << false << 1;
    // The second Return lands on question 2, where Confirm is disabled, so nothing more is
    // recorded.
    QTest::newRow("a second CONFIRM on the next question does nothing") << "B N Return Return" << 2 << 2 << false << 0;
    QTest::newRow("mouse's NEXT and a key's CONFIRM") << "B click-next Return" << 2 << 2 << false << 0;
}

void TestKeyboard::answerSteps()
{
    QFETCH(QString, keys);
    QFETCH(int, recorded);
    QFETCH(int, question);
    QFETCH(bool, confirmEnabled);
    QFETCH(int, refusals);

    KeyedSectionWindow f;
    // Splits on single spaces and presses each token on its own, so the clock step in press runs
    // between keys. The click-next token is a mouse click on Next, mixing the two inputs.
    for (const QString &key : keys.split(QLatin1Char(' '))) {
        if (key == QLatin1String("click-next"))
            QTest::mouseClick(child<QPushButton>(f.form(), "nextButton"), Qt::LeftButton);
        else
            f.press(key);
    }
    QCOMPARE(f.s.Answers[1].value(), recorded);
    QCOMPARE(f.s.CurrentQuestion.value(), question);
    // Answers(2) stays empty in every row: no sequence makes a choice on question 2.
    QCOMPARE(f.s.Answers[2].value(), 0);
    QCOMPARE(child<QPushButton>(f.form(), "confirmButton")->isEnabled(), confirmEnabled);
    QCOMPARE(f.boxesSaying(kRefused), refusals);
    // Each refusal also beeps once, so the beep count must equal the refusal count.
    QCOMPARE(f.fake.beeps, refusals);
}

void TestKeyboard::commandKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("timeHidden");
    QTest::addColumn<bool>("helpShown");

    QTest::newRow("P pauses") << "P" << QStringList{kPaused} << false << false;
    QTest::newRow("T hides the time") << "T" << QStringList{} << true << false;
    QTest::newRow("T twice shows it again") << "T T" << QStringList{} << false << false;
    QTest::newRow("Ctrl+E asks to end the section") << "Ctrl+E" << QStringList{kEndSection} << false << false;
    // E alone is a choice key on question 1 and brings no box; only Ctrl+E asks to end the
    // section.
    QTest::newRow("E alone does not") << "E" << QStringList{} << false << false;
    QTest::newRow("F1 opens the help") << "F1" << QStringList{} << false << true;
    QTest::newRow("H opens the help") << "H" << QStringList{} << false << true;
    // The second key closes the help the first one opened.
    QTest::newRow("and closes it") << "F1 H" << QStringList{} << false << false;
    QTest::newRow("P inside the help") << "H P" << QStringList{kPaused} << false << true;
}

void TestKeyboard::commandKeys()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, boxes);
    QFETCH(bool, timeHidden);
    QFETCH(bool, helpShown);

    KeyedSectionWindow f;
    f.fake.answerNext(Platform::kNo); // End Section's question: its default answer
    f.press(keys);
    QCOMPARE(f.boxTexts(), boxes);
    QCOMPARE(child<SpokenLabel>(f.form(), "timeLeftLabel")->isHidden(), timeHidden);
    QCOMPARE(child<SpokenLabel>(f.form(), "paceLabel")->isHidden(), timeHidden);
    QCOMPARE(!child<QPlainTextEdit>(f.form(), "helpText")->isHidden(), helpShown);
    // TestRunning must be 0 exactly while the help is showing; a pause by P alone still leaves it
    // at 1.
    QCOMPARE(f.s.TestRunning.value(), helpShown ? 0 : 1);
    // No row may bring the answer page up, since the End Section question is answered No.
    QVERIFY(!f.answerPageShown());
}

// Each button's tooltip must name its key while its caption and place stay as before. The F1 help
// text must gain a KEYBOARD part.
void TestKeyboard::keysNamedInTooltipsAndHelp()
{
    KeyedSectionWindow f;
    SectionWindow &form = f.form();
    const QList<std::pair<QAbstractButton *, QString>> tips = {
        {child<QRadioButton>(form, "circleA"), "Choice A (key: A or 1)"},
        {child<QRadioButton>(form, "circleE"), "Choice E (key: E or 5)"},
        {child<QPushButton>(form, "nextButton"), "Press to choose an answer then press confirm (key: N)"},
        {child<QPushButton>(form, "confirmButton"), "Press to confirm your answer (key: Enter)"},
        {child<QPushButton>(form, "pauseButton"), "Press to Pause, press again to re-start (key: P)"},
        {child<QPushButton>(form, "hideTimeButton"), "Hide or Display time (key: T)"},
        {child<QPushButton>(form, "endSectionButton"), "End section and go to review page (key: Ctrl+E)"},
        {child<QPushButton>(form, "helpButton"), "Pause test and get help (key: F1 or H)"},
    };
    for (const auto &[button, tip] : tips)
        QCOMPARE(button->toolTip(), tip);
    // The captions and places the candidate knows stay as they were.
    QCOMPARE(child<QPushButton>(form, "nextButton")->text(), QStringLiteral("Next >>"));
    QCOMPARE(child<QPushButton>(form, "confirmButton")->text(), QStringLiteral("Confirm"));
    QCOMPARE(twips::rect(child<QPushButton>(form, "hideTimeButton")), QRect(5400, 6120, 1215, 495));

    f.press(QStringLiteral("F1"));
    const QString help = shownText(child<QPlainTextEdit>(form, "helpText"));
    QVERIFY(help.contains(QStringLiteral("\n\nKEYBOARD\n\n")));
    QVERIFY(help.contains(QStringLiteral("A to E (or 1 to 5) choose an answer")));
    QVERIFY(help.contains(QStringLiteral("Ctrl+E ends the section")));
}

// A whole section answered with keys alone, then the answer page's grid.
void TestKeyboard::wholeSectionThenExplanationByKeys()
{
    KeyedSectionWindow f;
    const QString letters = QStringLiteral("ABCD");
    // Each question waits 30 seconds of fake time, then gets a letter from ABCD picked by q % 4,
    // then N and Return. For example, q = 5 presses B (5 % 4 = 1) and expects answer 2.
    for (int q = 1; q <= 28; ++q) {
        f.fake.advance(30.0);
        f.tick();
        QCOMPARE(f.s.CurrentQuestion.value(), q);
        pressKeys(&f.form(), QString(letters[q % 4]) + QStringLiteral(" N Return"));
        QCOMPARE(f.s.Answers[std::size_t(q)].value(), q % 4 + 1);
    }
    // After 28 confirmations the answer page shows, with focus on row 1's explain button; Down
    // then Return explains question 2.
    QVERIFY(f.answerPageShown());
    AnswerPage &page = f.windows->answerPage();
    QVERIFY(activate(&page));
    QCOMPARE(page.focusWidget(), gridRow(page, 1).explainButton);
    pressKeys(&page, QStringLiteral("Down Return"));
    QCOMPARE(child<QPlainTextEdit>(page, "explanationText")->toPlainText(), asShown(explanations::text(f.s, 2)));
    QCOMPARE(page.currentRow(), 2);
}

void TestKeyboard::gridRows_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("current");
    // explained 0 means the explanation box must still hold the text the page first showed.
    QTest::addColumn<int>("explained"); // 0: the page's first text still

    QTest::newRow("Down, Enter: question 2") << "Down Return" << 2 << 2;
    QTest::newRow("keypad Enter") << "Down Down KeypadEnter" << 3 << 3;
    QTest::newRow("Up from the first row stays") << "Up Return" << 1 << 1;
    QTest::newRow("moving alone explains nothing") << "Down Down Up" << 2 << 0;
    // Forty Downs from row 1 stop at row 28 and do not wrap.
    QTest::newRow("down past the last row stays on 28") << QString("Down ").repeated(40) + "Return" << 28 << 28;
    // Space presses the focused explain button as a click does.
    QTest::newRow("Space presses the button as a click") << "Down Space" << 2 << 2;
}

void TestKeyboard::gridRows()
{
    QFETCH(QString, keys);
    QFETCH(int, current);
    QFETCH(int, explained);

    ShownAnswerPage f;
    AnswerPage &page = f.page();
    QVERIFY(activate(&page));
    const QString first = child<QPlainTextEdit>(page, "explanationText")->toPlainText();
    // Records each row number's geometry before the keys, so the checks below can show that
    // marking a row moves nothing.
    QList<QRect> places;
    for (int q = 1; q <= 28; ++q)
        places << gridRow(page, q).number->geometry();

    pressKeys(&page, keys);
    QCOMPARE(page.currentRow(), current);
    QCOMPARE(page.focusWidget(), gridRow(page, current).explainButton);
    QCOMPARE(child<QPlainTextEdit>(page, "explanationText")->toPlainText(),
             explained ? asShown(explanations::text(f.s, explained)) : first);
    // The mark: the current row's number alone on light yellow; nothing moved.
    for (int q = 1; q <= 28; ++q) {
        QCOMPARE(look::background(gridRow(page, q).number), q == current ? look::kLightYellow : look::kButtonFace);
        // Both the colour and the fill flag are checked, since Qt paints a child widget's own
        // background only when autoFillBackground is set.
        QCOMPARE(gridRow(page, q).number->autoFillBackground(), q == current);
        QCOMPARE(gridRow(page, q).number->geometry(), places[q - 1]);
        QCOMPARE(gridRow(page, q).number->text(), QString::number(q));
    }
}

void TestKeyboard::answerPageCommands_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("boxes"); // after the page's own
    // effect names the one outcome a row expects; an empty effect means nothing beyond the listed
    // boxes.
    QTest::addColumn<QString>("effect");

    QTest::newRow("Ctrl+Q asks to quit") << "Ctrl+Q" << QStringList{kQuit} << "";
    QTest::newRow("Q alone does not") << "Q" << QStringList{} << "";
    QTest::newRow("Ctrl+S saves") << "Ctrl+S" << QStringList{} << "saved";
    QTest::newRow("Ctrl+P prints the text area") << "Ctrl+P" << QStringList{} << "print window";
    QTest::newRow("Ctrl+Shift+P prints the page") << "Ctrl+Shift+P" << QStringList{} << "printed";
    QTest::newRow("F1 clears the help") << "F1" << QStringList{} << "help cleared";
}

void TestKeyboard::answerPageCommands()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, boxes);
    QFETCH(QString, effect);

    // Saving goes to a temporary folder given to savedtest::setFolder, which cleanup resets
    // afterwards.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    savedtest::setFolder(folder.path());
    ShownAnswerPage f;
    AnswerPage &page = f.page();
    QVERIFY(activate(&page));
    // Boxes shown while the page was built are skipped by starting the comparison from this count.
    const std::size_t before = f.fake.boxes.size();
    // No answers the quit question, so the program is never ended and ends stays 0.
    f.fake.answerNext(Platform::kNo);
    pressKeys(&page, keys);

    QStringList shown;
    for (std::size_t i = before; i < f.fake.boxes.size(); ++i)
        shown << f.fake.boxes[i].text;
    QCOMPARE(shown, boxes);
    // Each outcome is checked in every row: the Save caption, the print window, the printed count
    // and the column help, so a key that set off the wrong command would fail.
    QCOMPARE(child<QPushButton>(page, "saveButton")->text(),
             effect == "saved" ? QStringLiteral("Test Saved") : QStringLiteral("Save Test"));
    QCOMPARE(f.windows->hasPrintWindow(), effect == "print window");
    QCOMPARE(f.fake.printed.size(), std::size_t(effect == "printed" ? 1 : 0));
    QCOMPARE(child<QPlainTextEdit>(page, "columnHelpText")->isHidden(), effect == "help cleared");
    QCOMPARE(f.fake.ends, 0);
    QVERIFY(page.isVisible());
}

void TestKeyboard::introKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("S starts") << "S" << true << QStringList{};
    QTest::newRow("R asks for the saved test") << "R" << false << QStringList{kReviewQuestion};
    // Down moves the level from Medium to Low, and S then starts with Low, whose PaceSchedule[1]
    // is 105.
    QTest::newRow("Down chooses Low, S starts it") << "Down S" << true << QStringList{};
    // A, N and Return act in the section window but must do nothing on the intro.
    QTest::newRow("other letters do nothing") << "A N Return" << false << QStringList{};
}

void TestKeyboard::introKeys()
{
    QFETCH(QString, keys);
    QFETCH(bool, started);
    QFETCH(QStringList, boxes);

    IntroAtStart run;
    // Binds names to the fixture's three public members in declaration order.
    auto &[s, fake, w] = run;
    IntroWindow &intro = w.introWindow();
    QVERIFY(activate(&intro));
    QCOMPARE(child<QPushButton>(intro, "startButton")->toolTip(), QStringLiteral("Start the timed section (key: S)"));
    QCOMPARE(child<QPushButton>(intro, "reviewButton")->toolTip(), QStringLiteral("Review a test you saved (key: R)"));

    // No answers the question that R brings, so the intro stays visible and nothing starts.
    fake.answerNext(Platform::kNo);
    pressKeys(&intro, keys);
    QCOMPARE(intro.isHidden(), started);
    QCOMPARE(w.hasSectionWindow() && w.sectionWindow().isVisible(), started);
    QCOMPARE(s.TestRunning.value(), started ? 1 : 0);
    QStringList shown;
    for (const FakePlatform::Box &b : fake.boxes)
        shown << b.text;
    QCOMPARE(shown, boxes);
    // Only the row that starts with Down changes the level, so only it checks the Low value.
    if (keys.startsWith(QLatin1String("Down")))
        QCOMPARE(int(s.PaceSchedule[1]), 105); // Low
}

// Tab from the skill level reaches Start and then, through the page
// buttons and text, Review; the level chosen stays as it was.
void TestKeyboard::introTabReachesStartAndReview()
{
    IntroAtStart run;
    auto &[s, fake, w] = run;
    IntroWindow &intro = w.introWindow();
    QVERIFY(activate(&intro));
    QCOMPARE(intro.focusWidget(), child<QRadioButton>(intro, "mediumLevel"));

    QList<QWidget *> visited;
    // Tabs at most 12 times and stops once Review has focus; the cap ends the loop if Tab never
    // reaches it.
    for (int i = 0; i < 12 && !visited.contains(child<QPushButton>(intro, "reviewButton")); ++i) {
        pressKey(&intro, QStringLiteral("Tab"));
        visited << intro.focusWidget();
    }
    QVERIFY(visited.contains(child<QPushButton>(intro, "startButton")));
    QVERIFY(visited.contains(child<QPushButton>(intro, "reviewButton")));
    // Start must gain focus before Review in the Tab order.
    QVERIFY(visited.indexOf(child<QPushButton>(intro, "startButton"))
            < visited.indexOf(child<QPushButton>(intro, "reviewButton")));
    // Tabbing across the radio group must not change the level: Medium stays checked with its 110.
    QVERIFY(child<QRadioButton>(intro, "mediumLevel")->isChecked());
    QCOMPARE(int(s.PaceSchedule[1]), 110); // Medium

    // Space presses the button in focus: Review's question.
    fake.answerNext(Platform::kNo);
    pressKey(&intro, QStringLiteral("Space"));
    QCOMPARE(fake.boxes.size(), std::size_t(1));
    QCOMPARE(fake.boxes[0].text, kReviewQuestion);
}

// Expands to the test program's main; the moc include supplies this file's meta-object code.
CADENTOR_UI_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
