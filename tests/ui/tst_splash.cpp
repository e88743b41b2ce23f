/*
 * Checks the splash window that Windows::start brings up: its title, height in twips and green
 * buttons for several section kinds and test numbers, its close timer, its platform label, and
 * each way of leaving it. Each test builds a Session and a FakePlatform, hands both to Windows,
 * calls start(), and reads the splash's named children through child<>. The fake keeps each
 * message box it is asked for in boxes, so a test can count them without any real dialog. waysOut
 * carries each way out as a function pointer, then checks that a late timer tick after leaving
 * changes nothing and that the splash is deleted once deferred deletes run.
 */
#include "platform/fake_platform.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/session/session.h"
#include "ui/intro_window.h"
#include "ui/splash_window.h"
#include "ui/twips.h"
#include "ui/windows.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void titleHeightAndButtons_data();
    void titleHeightAndButtons();
    void waysOut_data();
    void waysOut();
    void greenButtonFourShowsTheMessage();
    void platformLabelNamesTheSystem();
};

void TestSplash::titleHeightAndButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("greenButtons");

    const QString gre = QStringLiteral("GRE CAT (Computer-Adaptive Test)");
    const QString gmat = QStringLiteral("GMAT CAT (Computer-Adaptive Test)");
    // Kind 2 with number 1 is also the run Windows makes with no pair given, as the startup test
    // reads from the session.
    QTest::newRow("delivered") << 2 << 1 << gre << int(SplashWindow::kDesignHeight) << false;
    QTest::newRow("GMAT Quant") << 0 << 1 << gmat << int(SplashWindow::kDesignHeight) << false;
    // Of these rows only GMAT Verbal test 2 gets the short height.
    QTest::newRow("GMAT Verbal test 2") << 1 << 2 << gmat << int(SplashWindow::kShortHeight) << false;
    // Of these rows only GRE Math test 0 shows the green buttons.
    QTest::newRow("GRE Math test 0") << 2 << 0 << gre << int(SplashWindow::kDesignHeight) << true;
    QTest::newRow("GRE Verbal test 0") << 3 << 0 << gre << int(SplashWindow::kDesignHeight) << false;
}

void TestSplash::titleHeightAndButtons()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, title);
    QFETCH(int, height);
    QFETCH(bool, greenButtons);

    Session s;
    FakePlatform fake;
    Windows w(s, fake, {SectionKind(kind), number});
    w.start();
    SplashWindow *splash = w.splash();
    QVERIFY(splash && splash->isVisible());
    QCOMPARE(child<QLabel>(*splash, "titleLabel")->text(), title);
    // Measured in twips, so the height is compared with the design's constants and not with
    // pixels.
    QCOMPARE(twips::rect(splash).height(), height);
    // All nine green buttons share one visibility, the row's greenButtons.
    for (int i = 1; i <= 9; ++i)
        QCOMPARE(child<QPushButton>(*splash, QStringLiteral("greenButton%1").arg(i))->isVisible(), greenButtons);
    // The timer runs from start() with a 5500 ms interval.
    QCOMPARE(child<QTimer>(*splash, "closeTimer")->interval(), 5500);
    QVERIFY(child<QTimer>(*splash, "closeTimer")->isActive());
}

void TestSplash::platformLabelNamesTheSystem()
{
    // The design named Windows; the label names the system the program runs
    // on, where and as the design put it.
    Session s;
    FakePlatform fake;
    // An unusual system name, so the label can only match by reading fake.system.
    fake.system = QStringLiteral("Plan 9 from Bell Labs (4th edition)");
    Windows w(s, fake);
    w.start();
    const SplashWindow *splash = w.splash();
    QVERIFY(splash);
    const QLabel *platformLabel = child<QLabel>(*splash, "platformLabel");
    QCOMPARE(platformLabel->text(), fake.system);
    // The design's place (1700, 1350, 5200, 300 twips) at the pixels a form holds.
    QCOMPARE(platformLabel->geometry(),
             QRect(twips::toPixels(1700), twips::toPixels(1350), twips::toPixels(5200), twips::toPixels(300)));
    QCOMPARE(platformLabel->font(), splash->font());
}

namespace {

using WayOut = void (*)(SplashWindow &);
// Calls the timer's slot directly instead of waiting the 5.5 seconds.
void timerRunsOut(SplashWindow &splash)
{
    splash.closeTimerElapsed();
}
void anyKey(SplashWindow &splash)
{
    // Space sent to the window itself.
    QTest::keyClick(&splash, Qt::Key_Space);
}
void keyOnGreenButton(SplashWindow &splash)
{
    // A key aimed at a green button, not at the window, must still leave.
    QTest::keyClick(child<QPushButton>(splash, "greenButton3"), Qt::Key_Return);
}
void clickFirstGreenButton(SplashWindow &splash)
{
    QTest::mouseClick(child<QPushButton>(splash, "greenButton1"), Qt::LeftButton);
}

} // namespace

// Lets a QTest data column hold the WayOut function pointer.
Q_DECLARE_METATYPE(WayOut)

void TestSplash::waysOut_data()
{
    QTest::addColumn<WayOut>("way");
    QTest::newRow("timer") << WayOut(&timerRunsOut);
    QTest::newRow("key") << WayOut(&anyKey);
    QTest::newRow("key on a green button") << WayOut(&keyOnGreenButton);
    QTest::newRow("greenButton1") << WayOut(&clickFirstGreenButton);
}

// Each way out shows the intro window and frees the splash exactly once: a
// second way out arriving right after (a queued timer tick) changes nothing.
void TestSplash::waysOut()
{
    QFETCH(WayOut, way);
    Session s;
    FakePlatform fake;
    Windows w(s, fake, {SectionKind::GreMath, 0});
    w.start();
    // A QPointer turns null when the splash is deleted, so the check at 515 sees the deletion
    // instead of a dangling pointer.
    QPointer<SplashWindow> splash = w.splash();

    way(*splash);

    QVERIFY(w.introWindow().isVisible());
    QVERIFY(!splash->isVisible());
    // The stopped timer cannot fire a second way out later.
    QVERIFY(!child<QTimer>(*splash, "closeTimer")->isActive());
    // Hidden again so that a second show by the late tick would be seen.
    w.introWindow().hide();
    splash->closeTimerElapsed(); // late second way out
    QVERIFY(!w.introWindow().isVisible());
    // Deletion queued with deleteLater happens only when DeferredDelete events are sent; this
    // flushes them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(splash.isNull());
    // Windows drops its own pointer to the splash too.
    QVERIFY(!w.splash());
    // No way out shows a message box.
    QVERIFY(fake.boxes.empty());
}

void TestSplash::greenButtonFourShowsTheMessage()
{
    Session s;
    FakePlatform fake;
    Windows w(s, fake, {SectionKind::GreMath, 0});
    w.start();
    SplashWindow *splash = w.splash();
    QTest::mouseClick(child<QPushButton>(*splash, "greenButton4"), Qt::LeftButton);
    // Button 4 shows one information box with these words, and the splash stays up with its timer
    // still running.
    QCOMPARE(fake.boxes.size(), std::size_t(1));
    QCOMPARE(fake.boxes[0].text, QStringLiteral("Press the green buttons to view each question's explanation"));
    QCOMPARE(fake.boxes[0].title, QStringLiteral("Explanations"));
    QCOMPARE(fake.boxes[0].style, Platform::BoxStyle::Information);
    QVERIFY(splash->isVisible());
    QVERIFY(child<QTimer>(*splash, "closeTimer")->isActive());
    QTest::mouseClick(child<QPushButton>(*splash, "greenButton7"), Qt::LeftButton); // the others do nothing
    QVERIFY(splash->isVisible());
    QCOMPARE(fake.boxes.size(), std::size_t(1));
    // The message does not count as leaving: the intro window stays hidden.
    QVERIFY(!w.introWindow().isVisible());
}

CADENTOR_UI_TEST_MAIN(TestSplash)
#include "tst_splash.moc"
