/*
 * Checks what Windows does at program start: the session values its load step sets, the intro
 * window's title, buy button and instruction text for several section kinds and test numbers, and
 * the order in which startSplashFirst makes the splash and the intro window. Each test builds a
 * Session and a FakePlatform, passes them to Windows with an optional {kind, number} pair, and
 * reads results from the session's fields and the intro window's named children. Question weights
 * are compared as Tenths literals such as 1.8_tenths. madeWindows counts windows by scanning
 * top-level widgets, so counting never goes through the Windows accessors.
 */
#include "platform/fake_platform.h"
#include "support/tenths_print.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/session/session.h"
#include "ui/intro_window.h"
#include "ui/splash_window.h"
#include "ui/twips.h"
#include "ui/windows.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The windows of the kind made so far, found without making one.
template <class Window> int madeWindows()
{
    // qobject_cast gives null for widgets of other types, and each match adds one: with a splash
    // and an intro window up, madeWindows<IntroWindow>() is 1.
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += qobject_cast<Window *>(w) != nullptr;
    return n;
}

} // namespace

using namespace tenths_literal;

// Program start: the intro window's load step configures the run, hides the
// intro window and brings up the splash.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void deliveredBuild();
    void configurations_data();
    void configurations();
    void splashFirst_data();
    void splashFirst();
};

void TestStartup::deliveredBuild()
{
    Session s;
    FakePlatform fake;
    // 800 pixels at 15 twips each gives 12000, the ScreenWidth read back below.
    fake.screenTwips = 15 * 800;
    Windows w(s, fake);
    w.start();

    QCOMPARE(int(s.TestKind), 2);
    QCOMPARE(int(s.TestNumber), 1);
    QCOMPARE(int(s.GmatQuantFirstTest), 0);
    QCOMPARE(int(s.OfferMoreOnQuit), 0);
    QCOMPARE(int(s.ShowPrintButtons), 1);
    // Two CR LF pairs, the blank line the session's texts use.
    QCOMPARE(s.BlankLine, QStringLiteral("\r\n\r\n"));
    QCOMPARE(int(s.ScreenWidth), 12000);
    QCOMPARE(s.QuestionWeight[2].value(), 1.8_tenths);

    IntroWindow &f = w.introWindow();
    QCOMPARE(child<QLabel>(f, "titleLabel")->text(), QStringLiteral("GRE-Math Section Test 1 : V. 8.1 12/01"));
    QVERIFY(child<QPushButton>(f, "howToBuyButton")->isHidden());
    QVERIFY(child<QPlainTextEdit>(f, "pageText")
                ->toPlainText()
                .startsWith(QStringLiteral("GRE Instructions\n\nHOW TO ANSWER QUESTIONS")));
    QVERIFY(child<QPlainTextEdit>(f, "pageText")->toPlainText().contains(QStringLiteral("(GRE-Verbal) VERBAL HELP")));
    // The intro window is configured but stays hidden while the splash is up.
    QVERIFY(!f.isVisible()); // hidden while the splash is up
    QVERIFY(w.splash() && w.splash()->isVisible());
}

void TestStartup::configurations_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("howToBuy");
    // The weight of question 3 differs between rows: 3.0 for GMAT Quant test 1, 1.8 for the other
    // GMAT rows, 1.5 for the GRE rows.
    QTest::addColumn<Tenths>("weight3");
    QTest::addColumn<bool>("shortInstructions");

    // Titles are compared exactly, so the double space before the test number and the place of the
    // colon matter per kind.
    QTest::newRow("GMAT Quant test 1") << 0 << 1 << "Math Section Test  1 : V. 8.1 12/01" << true << 3.0_tenths
                                       << false;
    QTest::newRow("GMAT Quant test 2") << 0 << 2 << "Math Section Test  2 : V. 8.1 12/01" << false << 1.8_tenths
                                       << false;
    QTest::newRow("GMAT Verbal test 1") << 1 << 1 << "Verbal Section Test  1 : V. 8.1 12/01" << false << 1.8_tenths
                                        << false;
    QTest::newRow("GRE Math test 3") << 2 << 3 << "GRE-Math Section Test 3 : V. 8.1 12/01" << false << 1.5_tenths
                                     << false;
    QTest::newRow("GRE Verbal test 1") << 3 << 1 << "GRE-Verbal Section Test  1: V. 8.1 12/01" << false << 1.5_tenths
                                       << true;
    QTest::newRow("GRE Analytical test 2")
        << 4 << 2 << "GRE-Analytical Section Test  2: V. 8.1 12/01" << false << 1.5_tenths << true;
}

void TestStartup::configurations()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, title);
    QFETCH(bool, howToBuy);
    QFETCH(Tenths, weight3);
    QFETCH(bool, shortInstructions);

    Session s;
    FakePlatform fake;
    Windows w(s, fake, {SectionKind(kind), number});
    w.start();
    IntroWindow &f = w.introWindow();
    QCOMPARE(child<QLabel>(f, "titleLabel")->text(), title);
    QCOMPARE(child<QPushButton>(f, "howToBuyButton")->isHidden(), !howToBuy);
    // GmatQuantFirstTest is set only where the buy button shows, here only GMAT Quant test 1.
    QCOMPARE(int(s.GmatQuantFirstTest), howToBuy ? 1 : 0);
    QCOMPARE(s.QuestionWeight[3].value(), weight3);
    QCOMPARE(int(s.OfferMoreOnQuit), 0);

    const QString text = child<QPlainTextEdit>(f, "pageText")->toPlainText();
    // Kinds 0 and 1 are the GMAT rows and take the GMAT instructions; kinds 2 to 4 take the GRE
    // ones.
    QVERIFY(text.startsWith(kind < 2 ? QStringLiteral("GMAT Instructions") : QStringLiteral("GRE Instructions")));
    QVERIFY(text.contains(QStringLiteral("TIMING")));
    // The short start-up text of GRE Verbal and Analytical stops after timing.
    QCOMPARE(!text.contains(QStringLiteral("MATH HELP")), shortInstructions);
    // The grammar part is checked only on the GMAT kinds.
    if (kind < 2)
        QVERIFY(text.contains(QStringLiteral("GRAMMAR QUESTIONS: (on the verbal section)")));
}

void TestStartup::splashFirst_data()
{
    QTest::addColumn<bool>("keyBeforePaint");
    QTest::newRow("the splash on screen, then its time runs out") << false;
    QTest::newRow("a key before the splash is on screen") << true;
}

void TestStartup::splashFirst()
{
    // The program's own start: the splash alone first, the intro window and
    // the rest once the splash is on screen, the run then as start() leaves it.
    QFETCH(bool, keyBeforePaint);
    Session s;
    FakePlatform fake;
    fake.screenTwips = 15 * 800;
    Windows w(s, fake);
    int afterSplash = 0;
    // The callback counts how often the rest of start-up runs after the splash; it must run
    // exactly once on either path.
    w.startSplashFirst([&afterSplash] { ++afterSplash; });
    QVERIFY(w.splash() && w.splash()->isVisible());
    QCOMPARE(child<QLabel>(*w.splash(), "titleLabel")->text(), QStringLiteral("GRE CAT (Computer-Adaptive Test)"));
    // Only the splash exists yet; no intro window has been made.
    QCOMPARE(madeWindows<IntroWindow>(), 0);

    if (keyBeforePaint) {
        QTest::keyClick(w.splash(), Qt::Key_Space); // leaves at once for the intro window
        QVERIFY(w.introWindow().isVisible());
    }
    QCoreApplication::processEvents(); // the splash exposed, or freed
    QCoreApplication::processEvents(); // what waited for it
    // Two event passes are enough for the callback on both the painted and the keyed path.
    QCOMPARE(afterSplash, 1);
    QCOMPARE(madeWindows<IntroWindow>(), 1);
    // A key frees the splash at once; otherwise it stays, and the second pass must not make
    // another.
    QCOMPARE(madeWindows<SplashWindow>(), keyBeforePaint ? 0 : 1); // never a second splash
    // Session values match those start() sets in deliveredBuild.
    QCOMPARE(int(s.ScreenWidth), 12000);
    QCOMPARE(s.QuestionWeight[2].value(), 1.8_tenths);
    IntroWindow &f = w.introWindow();
    QCOMPARE(child<QLabel>(f, "titleLabel")->text(), QStringLiteral("GRE-Math Section Test 1 : V. 8.1 12/01"));
    if (!keyBeforePaint) {
        QVERIFY(!f.isVisible());
        // Running the timer's slot by hand is what finally shows the intro window.
        w.splash()->closeTimerElapsed();
        QVERIFY(f.isVisible());
    }
}

CADENTOR_UI_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
