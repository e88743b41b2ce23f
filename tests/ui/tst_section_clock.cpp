#include "support/section_fixture.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/section/pacing.h"
#include "core/section/section_clock.h"

#include <QLabel>
#include <QTest>

// The section clock and the pacing figure: captions from the time used, the
// expiry, and the clock across midnight, pauses and the help.
class TestSectionClock : public QObject {
    Q_OBJECT
private slots:
    void timeLeftCaption_data();
    void timeLeftCaption();
    void pauseFlash_data();
    void pauseFlash();
    void paceFigure_data();
    void paceFigure();
    void expiresOnTime_data();
    void expiresOnTime();
    void midnight_data();
    void midnight();
};

void TestSectionClock::timeLeftCaption_data()
{
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("secondsLeft");

    // GRE Math: 2699 seconds to count down from.
    QTest::newRow("first tick") << 0.0 << " 44: 00" << 2699;
    QTest::newRow("59 s used") << 59.0 << " 44: 00" << 2640;
    QTest::newRow("more than 59 s used") << 59.01 << " 43: 00" << 2639;
    QTest::newRow("exactly five minutes left") << 2399.0 << " 5: 00" << 300;
    QTest::newRow("299 left") << 2400.0 << " 4: 59" << 299;
    QTest::newRow("298 left blinks") << 2401.0 << " " << 298;
    QTest::newRow("297 left") << 2402.0 << " 4: 57" << 297;
    QTest::newRow("9 left has two digits") << 2690.0 << " 0: 09" << 9;
    QTest::newRow("2 left") << 2697.0 << " " << 2;
    QTest::newRow("1 left") << 2698.0 << " 0: 01" << 1;
    QTest::newRow("over time splits into 0..59") << 2700.0 << "-1: 59" << -1;
}

void TestSectionClock::timeLeftCaption()
{
    QFETCH(double, elapsed);
    QFETCH(QString, caption);
    QFETCH(int, secondsLeft);

    Session s;
    s.SectionSeconds = 2699;
    section::ClockMemory memory;
    s.StartTime = 1000.0;
    section::runClock(s, memory, 1000.0 + elapsed);
    QCOMPARE(s.SecondsLeft.value(), secondsLeft);
    QCOMPARE(s.DisplaySeconds.value() >= 0 && s.DisplaySeconds.value() < 60, true);
    QCOMPARE(section::timeLeftCaption(section::timeLeftInputs(s.DisplayMinutes, s.DisplaySeconds)), caption);
}

void TestSectionClock::pauseFlash_data()
{
    QTest::addColumn<double>("clock");
    QTest::addColumn<QString>("caption");

    QTest::newRow("fraction") << 36000.5 << "test is paused";
    QTest::newRow("exact odd second") << 36001.0 << "test is paused";
    QTest::newRow("exact even second") << 36002.0 << " ";
    QTest::newRow("midnight") << 0.0 << " ";
}

void TestSectionClock::pauseFlash()
{
    QFETCH(double, clock);
    QFETCH(QString, caption);

    // On the window: help stops the clock and shows the flash label; every
    // stopped tick sets its caption from the clock.
    SectionFixture f(2, 1, 12000, SkillLevel::Medium, 36000.25);
    f.tick();
    child<QPushButton>(f.form(), "helpButton")->click();
    f.fake.clock = clock;
    f.tick();
    QCOMPARE(child<QLabel>(f.form(), "pauseBanner")->text(), caption);
    QVERIFY(!child<QLabel>(f.form(), "pauseBanner")->isHidden());
}

void TestSectionClock::paceFigure_data()
{
    QTest::addColumn<QList<double>>("ticks"); // ElapsedSeconds on successive running ticks
    QTest::addColumn<QString>("caption");

    // GRE Math, Medium: 110, 220, 330, ...
    QTest::newRow("first tick") << QList<double>{0.0} << " 1 . 0";
    QTest::newRow("55 s") << QList<double>{0.0, 55.0} << " 1 . 5";
    QTest::newRow("109.9 s") << QList<double>{0.0, 109.9} << " 1 . 9";
    QTest::newRow("on the allotment's end: 10 shows as 9, index stays") << QList<double>{110.0} << " 1 . 9";
    QTest::newRow("passing it: new index, old tenths") << QList<double>{110.02} << " 2 . 9";
    QTest::newRow("next tick measures the new allotment") << QList<double>{110.02, 110.02} << " 2 . 0";
    // A late tick moves the index one question only; the following ticks
    // catch up one step each.
    QTest::newRow("one step per tick after a long jump") << QList<double>{500.0} << " 2 . 45";
    QTest::newRow("second tick of the jump") << QList<double>{500.0, 500.0} << " 3 . 35";
    QTest::newRow("third tick of the jump") << QList<double>{500.0, 500.0, 500.0} << " 4 . 25";
    QList<double> wholeSection;
    for (int second = 0; second <= 2697; ++second)
        wholeSection << second;
    QTest::newRow("2697 s: the index never reaches 29") << wholeSection << " 28 . 9";
}

void TestSectionClock::paceFigure()
{
    QFETCH(QList<double>, ticks);
    QFETCH(QString, caption);

    Session s;
    s.TestKind = SectionKind::GreMath;
    chooseSkillLevel(s, SkillLevel::Medium);
    for (double elapsed : ticks) {
        s.ElapsedSeconds = elapsed;
        section::runPace(s);
    }
    QCOMPARE(section::paceCaption(s.PaceQuestion, s.PaceTenths), caption);
}

void TestSectionClock::expiresOnTime_data()
{
    QTest::addColumn<double>("start");
    QTest::newRow("10:00") << 36000.5;
    QTest::newRow("23:50, across midnight") << 85800.0;
}

void TestSectionClock::expiresOnTime()
{
    QFETCH(double, start);
    SectionFixture f(2, 1, 12000, SkillLevel::Medium, start);
    f.tick();
    f.runFor(2697.0, 3.0); // every 3 s, past midnight for the late start
    QVERIFY(f.fake.boxes.empty());
    QCOMPARE(child<SpokenLabel>(f.form(), "timeLeftLabel")->text(), QStringLiteral(" "));
    QVERIFY(!f.answerPageShown());

    f.fake.advance(0.01);
    f.tick();
    QVERIFY(!f.fake.boxes.empty());
    QCOMPARE(f.fake.boxes[0].text, QStringLiteral("Time has expired!"));
    QCOMPARE(f.fake.boxes[0].title, QStringLiteral("End of Test"));
    QCOMPARE(f.fake.boxes[0].style, Platform::BoxStyle::Information);
    QCOMPARE(f.s.TestRunning.value(), 0);
    QVERIFY(f.form().isHidden());
    QVERIFY(f.answerPageShown());
    QCOMPARE(child<SpokenLabel>(f.form(), "timeLeftLabel")->text(), QStringLiteral(" 0: 01")); // keeps its last value

    f.runFor(10.0); // the hidden window's ticks end nothing again
    QCOMPARE(f.boxesSaying(QStringLiteral("Time has expired!")), 1);
}

namespace {

// What stops or disturbs the clock for `seconds`, in which the clock moves
// with no tick (a box's seconds pass inside the box).
using Interruption = void (*)(SectionFixture &, double seconds);

void noInterruption(SectionFixture &, double) {}
void pause(SectionFixture &f, double seconds)
{
    f.fake.whileBoxOpen = [&f, seconds](const FakePlatform::Box &) { f.fake.advance(seconds); };
    child<QPushButton>(f.form(), "pauseButton")->click();
    f.fake.whileBoxOpen = nullptr;
}
void help(SectionFixture &f, double seconds)
{
    child<QPushButton>(f.form(), "helpButton")->click();
    f.fake.advance(seconds);
    f.tick();
    child<QPushButton>(f.form(), "helpButton")->click();
}
void endSectionNo(SectionFixture &f, double seconds)
{
    f.fake.whileBoxOpen = [&f, seconds](const FakePlatform::Box &) { f.fake.advance(seconds); };
    child<QPushButton>(f.form(), "endSectionButton")->click();
    f.fake.whileBoxOpen = nullptr;
}
void clockSet(SectionFixture &f, double seconds)
{
    f.fake.advance(seconds);
}

} // namespace

Q_DECLARE_METATYPE(Interruption)

void TestSectionClock::midnight_data()
{
    QTest::addColumn<double>("start");     // time of day at the first tick
    QTest::addColumn<double>("runBefore"); // seconds run before the interruption
    QTest::addColumn<Interruption>("interruption");
    QTest::addColumn<double>("interrupted"); // seconds it lasts (clock moves with no tick)
    QTest::addColumn<double>("runAfter");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<int>("dayOffset");

    QTest::newRow("start 23:50, run past midnight to 00:05")
        << 85800.0 << 900.0 << Interruption(&noInterruption) << 0.0 << 0.0 << 900.0 << 86400;
    QTest::newRow("pause across midnight") << 86000.0 << 300.0 << Interruption(&pause) << 200.0 << 10.0 << 310.0 << 0;
    QTest::newRow("help across midnight") << 86000.0 << 300.0 << Interruption(&help) << 200.0 << 10.0 << 310.0 << 0;
    QTest::newRow("start at 00:00:00.1") << 0.1 << 10.0 << Interruption(&noInterruption) << 0.0 << 0.0 << 10.0 << 0;
    QTest::newRow("resume from pause at 00:00:00.05")
        << 86000.0 << 390.0 << Interruption(&pause) << 10.05 << 5.0 << 395.0 << 0;
    QTest::newRow("close help at 00:00:00.05") << 86000.0 << 390.0 << Interruption(&help) << 10.05 << 5.0 << 395.0 << 0;
    // The origin lands on exactly 0 when the pause ends at the time of day
    // that equals the time used; the clock must not start over.
    QTest::newRow("pause across midnight ending at time of day = time used")
        << 85200.0 << 600.0 << Interruption(&pause) << 600.0 << 10.0 << 610.0 << 0;
    // No tick while End Section's question is open over midnight: the first
    // tick after it still sees the restart.
    QTest::newRow("no tick across midnight")
        << 86300.0 << 50.0 << Interruption(&endSectionNo) << 100.0 << 10.0 << 160.0 << 86400;
    QTest::newRow("clock corrected back a second is no midnight")
        << 1000.0 << 10.0 << Interruption(&clockSet) << -1.0 << 5.0 << 14.0 << 0;
}

void TestSectionClock::midnight()
{
    QFETCH(double, start);
    QFETCH(double, runBefore);
    QFETCH(Interruption, interruption);
    QFETCH(double, interrupted);
    QFETCH(double, runAfter);
    QFETCH(double, elapsed);
    QFETCH(int, dayOffset);

    SectionFixture f(2, 1, 12000, SkillLevel::Medium, start);
    f.tick();
    f.runFor(runBefore);
    interruption(f, interrupted);
    f.tick();
    f.runFor(runAfter);

    QVERIFY2(std::abs(f.s.ElapsedSeconds - elapsed) < 1e-6, qPrintable(QString::number(f.s.ElapsedSeconds, 'f', 6)));
    QCOMPARE(f.s.DayOffset.value(), dayOffset);
    QCOMPARE(f.s.TestRunning.value(), 1);
    QVERIFY(!f.answerPageShown());
}

CADENTOR_UI_TEST_MAIN(TestSectionClock)
#include "tst_section_clock.moc"
