/*
 * Drives the intro window that replaces the splash and checks what the candidate sees and what the
 * session holds. Each test uses a fresh Session, FakePlatform and Windows. Each test reaches the
 * window through intro(), which starts the windows and fires the splash's close timer, so the
 * window is inspected as it first appears. The checks cover the Medium level being in force before
 * any click, the page buttons acting as tabs that mark the current page light yellow, and what
 * Start and Review do. A data-driven table checks each control's caption, twips place on the
 * window and background colour.
 */
#include "platform/fake_platform.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/session/session.h"
#include "ui/intro_window.h"
#include "ui/look.h"
#include "ui/section_window.h"
#include "ui/splash_window.h"
#include "ui/twips.h"
#include "ui/windows.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The intro window after the splash: tabs, skill level and Start.
class TestIntro : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and before each data row, so no session, platform or window
    // state carries over from one to the next.
    void init();
    void cleanup();
    void mediumIsInForceWhenShown();
    void pageButtonsWorkAsTabs();
    void howToBuyPageForGmatQuantFirstTest();
    void startWithoutTouchingTheOptions();
    void lastLevelChosenIsStarted();
    void reviewAnsweredNoChangesNothing();
    void designOfTheControls_data();
    void designOfTheControls();

private:
    IntroWindow &intro();

    // Rebuilt by init for every test; w_ is built from the other two, so it must not outlive them.
    std::unique_ptr<Session> s_;
    std::unique_ptr<FakePlatform> fake_;
    std::unique_ptr<Windows> w_;
};

void TestIntro::init()
{
    // Windows is built from the session and the platform, so those two are made first.
    s_ = std::make_unique<Session>();
    fake_ = std::make_unique<FakePlatform>();
    w_ = std::make_unique<Windows>(*s_, *fake_);
}

void TestIntro::cleanup()
{
    // Destroys in the reverse of init's order, so the window set goes before the session and
    // platform it was built from.
    w_.reset();
    fake_.reset();
    s_.reset();
}

// The intro window as the candidate meets it: after the splash gives way.
IntroWindow &TestIntro::intro()
{
    w_->start();
    // Fires the splash's close timer by hand instead of waiting for it, so the intro window is up
    // at once.
    w_->splash()->closeTimerElapsed();
    return w_->introWindow();
}

// Showing the intro window alone must apply the Medium level: its radio checked and focused, the
// section named GRE-Math, SetSize 28 and PaceSchedule[1] 110.
void TestIntro::mediumIsInForceWhenShown()
{
    QVERIFY(!s_->SetSize.isSet()); // nothing chosen before the window shows
    IntroWindow &f = intro();
    QVERIFY(f.isVisible());
    QVERIFY(child<QRadioButton>(f, "mediumLevel")->isChecked());
    QCOMPARE(s_->SectionName, QStringLiteral("GRE-Math"));
    // 110 is the Medium value at index 1; lastLevelChosenIsStarted reads 100 for High and 105 for
    // Low at the same index.
    QCOMPARE(int(s_->PaceSchedule[1]), 110);
    QCOMPARE(int(s_->SetSize), 28);
    QVERIFY(f.focusWidget() == child<QRadioButton>(f, "mediumLevel"));
}

// Each page button, once clicked, is the only one on light yellow and puts its page into the
// shared pageText box. Instructions is the page marked when the window first shows.
void TestIntro::pageButtonsWorkAsTabs()
{
    IntroWindow &f = intro();
    QCOMPARE(look::background(child<QPushButton>(f, "instructionsButton")), look::kLightYellow);
    QCOMPARE(look::background(child<QPushButton>(f, "aboutButton")), look::kButtonFace);

    QTest::mouseClick(child<QPushButton>(f, "aboutButton"), Qt::LeftButton);
    QCOMPARE(look::background(child<QPushButton>(f, "aboutButton")), look::kLightYellow);
    QCOMPARE(look::background(child<QPushButton>(f, "instructionsButton")), look::kButtonFace);
    // Only the opening, the closing line and a few fixed phrases of the About page are checked,
    // not its whole text.
    const QString cadentor = child<QPlainTextEdit>(f, "pageText")->toPlainText();
    QVERIFY(cadentor.startsWith(QStringLiteral("HOW THE TEST CADENTOR WORKS\n\n")));
    QVERIFY(cadentor.contains(QStringLiteral("\"12.0\"")));
    QVERIFY(cadentor.contains(QStringLiteral("Questions 19 through 28 on the GRE Math: (third 1/3 of questions)")));
    QVERIFY(cadentor.endsWith(QStringLiteral("3. Try to stay within 1-3 questions of the Cadentor.")));

    QTest::mouseClick(child<QPushButton>(f, "instructionsButton"), Qt::LeftButton);
    QCOMPARE(look::background(child<QPushButton>(f, "instructionsButton")), look::kLightYellow);
    QCOMPARE(look::background(child<QPushButton>(f, "aboutButton")), look::kButtonFace);
    QCOMPARE(look::background(child<QPushButton>(f, "howToBuyButton")), look::kButtonFace);
    const QString instructions = child<QPlainTextEdit>(f, "pageText")->toPlainText();
    QVERIFY(instructions.startsWith(QStringLiteral("GRE Instructions")));
    QVERIFY(instructions.contains(QStringLiteral("\"HOT:\"")));
    QVERIFY(instructions.contains(QStringLiteral("CLOCK : TIME")));
}

void TestIntro::howToBuyPageForGmatQuantFirstTest()
{
    // Replaces the window set init made with one built for GMAT Quant before intro() starts it;
    // the assignment destroys the old set first.
    w_ = std::make_unique<Windows>(*s_, *fake_, BuildConfig{SectionKind::GmatQuant, 1});
    IntroWindow &f = intro();
    // The How to buy button must be visible with this configuration, and its page starts with the
    // two options.
    QVERIFY(child<QPushButton>(f, "howToBuyButton")->isVisible());
    QTest::mouseClick(child<QPushButton>(f, "howToBuyButton"), Qt::LeftButton);
    QVERIFY(child<QPlainTextEdit>(f, "pageText")->toPlainText().startsWith(QStringLiteral("There are two options:")));
    QCOMPARE(look::background(child<QPushButton>(f, "howToBuyButton")), look::kLightYellow);
    QCOMPARE(look::background(child<QPushButton>(f, "instructionsButton")), look::kButtonFace);
    QTest::mouseClick(child<QPushButton>(f, "aboutButton"), Qt::LeftButton);
    QVERIFY(
        child<QPlainTextEdit>(f, "pageText")->toPlainText().startsWith(QStringLiteral("HOW THE GMAT CADENTOR WORKS")));
    QVERIFY(child<QPlainTextEdit>(f, "pageText")->toPlainText().contains(QStringLiteral("\"12.2\"")));
    QTest::mouseClick(child<QPushButton>(f, "instructionsButton"), Qt::LeftButton);
    QVERIFY(child<QPlainTextEdit>(f, "pageText")
                ->toPlainText()
                .contains(QStringLiteral("GRAMMAR QUESTIONS (Verbal section):")));
}

// Start with the defaults hides the intro, sets TestRunning to 1 and shows the section window
// under its own title. PaceSchedule[13] shows which level was started.
void TestIntro::startWithoutTouchingTheOptions()
{
    IntroWindow &f = intro();
    QTest::mouseClick(child<QPushButton>(f, "startButton"), Qt::LeftButton);
    QCOMPARE(int(s_->TestRunning), 1);
    QVERIFY(!f.isVisible());
    QVERIFY(w_->hasSectionWindow());
    QVERIFY(w_->sectionWindow().isVisible());
    QCOMPARE(w_->sectionWindow().windowTitle(), QStringLiteral("GMAT/GRE TEST"));
    QCOMPARE(int(s_->PaceSchedule[13]), 1385); // Medium
}

// Clicking High applies its schedule at once (100 at index 1). Clicking Low afterwards replaces
// it, so Start runs with Low's 105 and the section name GRE-Quantitative.
void TestIntro::lastLevelChosenIsStarted()
{
    IntroWindow &f = intro();
    QTest::mouseClick(child<QRadioButton>(f, "highLevel"), Qt::LeftButton);
    QCOMPARE(int(s_->PaceSchedule[1]), 100);
    QTest::mouseClick(child<QRadioButton>(f, "lowLevel"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(f, "startButton"), Qt::LeftButton);
    QCOMPARE(int(s_->PaceSchedule[1]), 105);
    QCOMPARE(s_->SectionName, QStringLiteral("GRE-Quantitative"));
}

void TestIntro::reviewAnsweredNoChangesNothing()
{
    IntroWindow &f = intro();
    // Queues No as the answer to the next message box, so the Review question is answered without
    // a real dialog.
    fake_->answerNext(Platform::kNo);
    QTest::mouseClick(child<QPushButton>(f, "reviewButton"), Qt::LeftButton);
    // Exactly one box appears, carrying the Review question under the title Continue?. With No,
    // the intro stays up and no answer page is made.
    QCOMPARE(fake_->boxes.size(), std::size_t(1));
    QCOMPARE(fake_->boxes[0].text,
             QStringLiteral("Have you saved a test? Do not press 'yes' if you have not saved a test!"));
    QCOMPARE(fake_->boxes[0].title, QStringLiteral("Continue?"));
    QVERIFY(f.isVisible());
    QVERIFY(!w_->hasAnswerPage());
}

namespace {

// A control's twips rectangle on its window, through the groups that hold it.
QRect onWindow(const QWidget *control)
{
    // Starts from the control's rectangle in its parent and adds the top-left of each enclosing
    // widget. For example, a control at (120, 360) in a group placed at (0, 4320) comes out at
    // (120, 4680).
    QRect r = twips::rect(control);
    // Stops at the window itself, whose own position must not be added.
    for (const QWidget *p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        r.translate(twips::rect(p).topLeft());
    return r;
}

} // namespace

void TestIntro::designOfTheControls_data()
{
    // One row per control: its object name, its expected text property, its twips rectangle on the
    // window as onWindow computes it, and its background as a uint colour.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<uint>("background");

    // Most controls keep the plain button face; only the Instructions, Start and Review rows carry
    // explicit colour values.
    const uint face = look::kButtonFace;
    QTest::newRow("instructionsButton") << "instructionsButton"
                                        << "Instructions" << QRect(240, 480, 1815, 375) << uint(0x80FFFF);
    QTest::newRow("aboutButton") << "aboutButton"
                                 << "About the Test Cadentor" << QRect(240, 960, 1815, 375) << face;
    QTest::newRow("howToBuyButton") << "howToBuyButton"
                                    << "How to buy" << QRect(240, 1440, 1815, 375) << face;
    QTest::newRow("startButton") << "startButton"
                                 << "Press to Start" << QRect(240, 2280, 1815, 735) << uint(0x80FF80);
    QTest::newRow("reviewButton") << "reviewButton"
                                  << "Review Prior Test" << QRect(240, 3120, 1815, 495) << uint(0x8080FF);
    QTest::newRow("highLevel") << "highLevel"
                               << "High (>84 Percentile)" << QRect(120, 4680, 2655, 315) << face;
    QTest::newRow("mediumLevel") << "mediumLevel"
                                 << "Medium (50-84 Percentile)" << QRect(120, 5040, 2655, 315) << face;
    QTest::newRow("lowLevel") << "lowLevel"
                              << "Low Scorer (<50 Percentile)" << QRect(120, 5400, 2655, 315) << face;
    QTest::newRow("levelNote")
        << "levelNote"
        << "Set your skill level for the Test Cadentor  (see above- About Test Cadentor for more "
           "information). This does not adjust the skill level of the test, only the Test "
           "Cadentor's speed."
        << QRect(120, 3720, 2655, 1095) << face;
    QTest::newRow("titleLabel") << "titleLabel"
                                << "GRE-Math Section Test 1 : V. 8.1 12/01" << QRect(120, 0, 6855, 375) << face;
}

// The window-level checks repeat for every row. Then the control named in the row is found and its
// text, place and background are compared. Reading the generic text property lets one row format
// serve every kind of control.
void TestIntro::designOfTheControls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(uint, background);
    IntroWindow &f = intro();
    QCOMPARE(f.windowTitle(), QStringLiteral("GMAT/GRE INTRODUCTION"));
    QCOMPARE(look::background(&f), 0xE0E0E0u);
    QCOMPARE(twips::rect(child<QPlainTextEdit>(f, "pageText")), QRect(2760, 480, 6135, 5415));
    QWidget *control = child(f, name);
    // Ends the row before the pointer is used if no child has that name.
    QVERIFY(control);
    QCOMPARE(control->property("text").toString(), caption);
    QCOMPARE(onWindow(control), place);
    QCOMPARE(look::background(control), background);
}

// Expands to the test program's main. The moc include supplies the meta-object code for the
// Q_OBJECT class defined in this .cpp.
CADENTOR_UI_TEST_MAIN(TestIntro)
#include "tst_intro.moc"
