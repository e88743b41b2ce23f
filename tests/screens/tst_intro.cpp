/*
 * Drives the intro window that follows the splash through a FakePlatform, checking which skill
 * level is in force when it first shows, how the page buttons swap the shared text box and their
 * highlight, and what Start and the review button do. Each test gets a fresh Session, FakePlatform
 * and Windows from init and reaches the window through intro(), which must run before any control
 * is touched. Message boxes are answered from the fake's script, so nothing waits on a person.
 */
#include "fake_platform.h"
#include "test_registry.h"

#include "screens/intro_window.h"
#include "screens/splash_window.h"
#include "screens/windows.h"
#include "session/look.h"
#include "session/session.h"
#include "test/test_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The intro window after the splash: tabs, skill level and Start.
class TestIntro : public QObject {
    Q_OBJECT
private slots:
    // Built fresh for each test, so no choice, recorded box or window from one test carries into
    // the next.
    void init();
    void cleanup();
    void mediumIsInForceWhenShown();
    void pageButtonsWorkAsTabs();
    void howToBuyPageForGmatQuantFirstTest();
    void startWithoutTouchingTheOptions();
    void lastLevelChosenIsStarted();
    void reviewAnsweredNoChangesNothing();

private:
    Form1 &intro();

    std::unique_ptr<Session> s_;
    std::unique_ptr<FakePlatform> fake_;
    std::unique_ptr<Windows> w_;
};

void TestIntro::init()
{
    s_ = std::make_unique<Session>();
    fake_ = std::make_unique<FakePlatform>();
    w_ = std::make_unique<Windows>(*s_, *fake_);
}

void TestIntro::cleanup()
{
    // Windows is built over the session and the fake, so it goes first; tearing down in the
    // reverse of init keeps it from outliving either.
    w_.reset();
    fake_.reset();
    s_.reset();
}

// The intro window as the candidate meets it: after the splash gives way.
Form1 &TestIntro::intro()
{
    // The splash's timer handler is called directly instead of waited for, so no real time passes;
    // start must come first so the splash exists to be closed.
    w_->start();
    w_->splash()->Timer1_Timer();
    return w_->form1();
}

void TestIntro::mediumIsInForceWhenShown()
{
    QVERIFY(!s_->SetSize.isSet()); // nothing chosen before the window shows
    Form1 &f = intro();
    QVERIFY(f.isVisible());
    QVERIFY(f.medium->isChecked());
    QCOMPARE(s_->SectionName, QStringLiteral("GRE-Math"));
    // Pace and set size are already filled in before any click, so showing the window alone puts
    // medium in force.
    QCOMPARE(int(s_->PaceSchedule[1]), 110);
    QCOMPARE(int(s_->SetSize), 28);
    QVERIFY(f.focusWidget() == f.medium);
}

void TestIntro::pageButtonsWorkAsTabs()
{
    Form1 &f = intro();
    // The highlighted page button carries the light yellow background; the instructions page is
    // the one shown first.
    QCOMPARE(look::background(f.helpbutt), look::kLightYellow);
    QCOMPARE(look::background(f.cadentorbutt), look::kButtonFace);

    QTest::mouseClick(f.cadentorbutt, Qt::LeftButton);
    QCOMPARE(look::background(f.cadentorbutt), look::kLightYellow);
    QCOMPARE(look::background(f.helpbutt), look::kButtonFace);
    const QString cadentor = f.Text2->toPlainText();
    QVERIFY(cadentor.startsWith(QStringLiteral("HOW THE TEST CADENTOR WORKS\n\n")));
    QVERIFY(cadentor.contains(QStringLiteral("\"12.0\"")));
    QVERIFY(cadentor.contains(QStringLiteral("Questions 19 through 28 on the GRE Math: (third 1/3 of questions)")));
    QVERIFY(cadentor.endsWith(QStringLiteral("3. Try to stay within 1-3 questions of the Cadentor.")));

    QTest::mouseClick(f.helpbutt, Qt::LeftButton);
    QCOMPARE(look::background(f.helpbutt), look::kLightYellow);
    QCOMPARE(look::background(f.cadentorbutt), look::kButtonFace);
    QCOMPARE(look::background(f.hintsbutt), look::kButtonFace);
    const QString instructions = f.Text2->toPlainText();
    QVERIFY(instructions.startsWith(QStringLiteral("GRE Instructions")));
    QVERIFY(instructions.contains(QStringLiteral("\"HOT:\"")));
    QVERIFY(instructions.contains(QStringLiteral("CLOCK : TIME")));
}

void TestIntro::howToBuyPageForGmatQuantFirstTest()
{
    // Assigning w_ destroys init's Windows before intro() starts this one with a different build
    // configuration, under which the hints button is shown.
    w_ = std::make_unique<Windows>(*s_, *fake_, BuildConfig{0, 1});
    Form1 &f = intro();
    QVERIFY(f.hintsbutt->isVisible());
    QTest::mouseClick(f.hintsbutt, Qt::LeftButton);
    QVERIFY(f.Text2->toPlainText().startsWith(QStringLiteral("There are two options:")));
    QCOMPARE(look::background(f.hintsbutt), look::kLightYellow);
    QCOMPARE(look::background(f.helpbutt), look::kButtonFace);
    QTest::mouseClick(f.cadentorbutt, Qt::LeftButton);
    QVERIFY(f.Text2->toPlainText().startsWith(QStringLiteral("HOW THE GMAT CADENTOR WORKS")));
    QVERIFY(f.Text2->toPlainText().contains(QStringLiteral("\"12.2\"")));
    QTest::mouseClick(f.helpbutt, Qt::LeftButton);
    QVERIFY(f.Text2->toPlainText().contains(QStringLiteral("GRAMMAR QUESTIONS (Verbal section):")));
}

void TestIntro::startWithoutTouchingTheOptions()
{
    Form1 &f = intro();
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    QCOMPARE(int(s_->TestRunning), 1);
    QVERIFY(!f.isVisible());
    QVERIFY(w_->hasForm2());
    QVERIFY(w_->form2().isVisible());
    QCOMPARE(w_->form2().windowTitle(), QStringLiteral("GMAT/GRE TEST"));
    QCOMPARE(int(s_->PaceSchedule[13]), 1385); // Medium
}

void TestIntro::lastLevelChosenIsStarted()
{
    Form1 &f = intro();
    // High sets the first pace entry to 100; the later click on low replaces it, and Start keeps
    // the level chosen last, giving 105.
    QTest::mouseClick(f.high, Qt::LeftButton);
    QCOMPARE(int(s_->PaceSchedule[1]), 100);
    QTest::mouseClick(f.low, Qt::LeftButton);
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    QCOMPARE(int(s_->PaceSchedule[1]), 105);
    QCOMPARE(s_->SectionName, QStringLiteral("GRE-Quantitative"));
}

void TestIntro::reviewAnsweredNoChangesNothing()
{
    Form1 &f = intro();
    // Scripted before the click, because the box opens and returns within the click's handler.
    fake_->answerNext(Platform::kNo);
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    // A single box shows the review path stopped at its question, and no review window was made.
    QCOMPARE(fake_->boxes.size(), std::size_t(1));
    QCOMPARE(fake_->boxes[0].text,
             QStringLiteral("Have you saved a test? Do not press 'yes' if you have not saved a test!"));
    QCOMPARE(fake_->boxes[0].title, QStringLiteral("Continue?"));
    QVERIFY(f.isVisible());
    QVERIFY(!w_->hasForm3());
}

CADENTOR_TEST(TestIntro)
#include "tst_intro.moc"
