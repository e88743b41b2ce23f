#include "core/section/pace_schedules.h"
#include "core/section/pacing.h"
#include "core/section/section_clock.h"
#include "core/section/tick_schedule.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QTest>

#include <cmath>
#include <tuple>

// When the section window's next tick is due: the boundary cases one by one,
// then whole sections ticked only when due against the same sections ticked
// every millisecond.
class TestTickSchedule : public QObject {
    Q_OBJECT
private slots:
    void nextTick_data();
    void nextTick();
    void neverSleepsThroughAChange_data();
    void neverSleepsThroughAChange();
};

namespace {

constexpr double kTenOClock = 36000.5;

// A GRE Math section at Medium (2699 seconds; 110, 220, ... for the pace),
// not yet ticked.
Session startedSection()
{
    Session s;
    configureSession(s, {SectionKind::GreMath, 1});
    chooseSkillLevel(s, SkillLevel::Medium);
    s.TestRunning = 1;
    return s;
}

void runTick(Session &s, section::ClockMemory &memory, double timeOfDay)
{
    section::runClock(s, memory, timeOfDay);
    section::runPace(s);
}

// Everything the running or stopped tick shows or records from the clock.
auto figures(const Session &s, double timeOfDay)
{
    if (s.TestRunning == 0)
        return std::tuple(section::TimeLeftInputs{}, 0, 0, false, 0.0, false,
                          section::pauseFlashBlank(timeOfDay, timeOfDay));
    return std::tuple(section::timeLeftInputs(s.DisplayMinutes, s.DisplaySeconds), s.PaceQuestion.value(),
                      s.PaceTenths.value(), section::showsSectionName(s.ElapsedSeconds), std::floor(s.ElapsedSeconds),
                      s.SecondsLeft < 2, false);
}

} // namespace

void TestTickSchedule::nextTick_data()
{
    QTest::addColumn<QString>("state");
    // Time used at the last running ticks; every whole second before the
    // first of them is ticked too, as a running window does.
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<double>("timeOfDay"); // of the last tick, when the clock stands
    QTest::addColumn<int>("ms");

    // Every second of time used is recorded by CONFIRM, so a running clock
    // wakes on each whole second at least.
    QTest::newRow("first tick") << "running" << QList<double>{0.0} << 0.0 << 1000;
    QTest::newRow("mid-second") << "running" << QList<double>{30.25} << 0.0 << 750;
    // TIMELEFT turns from 44 to 43 minutes once more than 59 s are used.
    QTest::newRow("just before a minute") << "running" << QList<double>{58.9995} << 0.0 << 1;
    QTest::newRow("on the minute, caption not yet turned") << "running" << QList<double>{59.0} << 0.0 << 1;
    QTest::newRow("just past the minute") << "running" << QList<double>{59.001} << 0.0 << 999;
    QTest::newRow("time hidden: the hidden captions keep up") << "hidden" << QList<double>{58.9995} << 0.0 << 1;
    // " 5: 00" turns to " 4: 59" past 2399 s; from then on every second.
    QTest::newRow("five minutes left") << "running" << QList<double>{2398.3} << 0.0 << 700;
    QTest::newRow("on the five-minute switch") << "running" << QList<double>{2399.0} << 0.0 << 1;
    QTest::newRow("last seconds blink") << "running" << QList<double>{2400.25} << 0.0 << 750;
    QTest::newRow("expiry due") << "running" << QList<double>{2696.6} << 0.0 << 400;
    // The allotment of question 6 is 105 s: a tenth every 10.5 s.
    QTest::newRow("pacing tenth at a half second") << "running" << QList<double>{560.2} << 0.0 << 300;
    QTest::newRow("pacing tenth just ahead") << "running" << QList<double>{560.4999} << 0.0 << 1;
    QTest::newRow("allotment's end shows 9, question step just past it")
        << "running" << QList<double>{110.0} << 0.0 << 1;
    QTest::newRow("question step: tenths still of the old allotment")
        << "running" << QList<double>{110.0, 110.02} << 0.0 << 1;
    QTest::newRow("question step caught up") << "running" << QList<double>{110.0, 110.02, 110.021} << 0.0 << 979;
    QTest::newRow("start label gives way past 20 s") << "running" << QList<double>{20.0} << 0.0 << 1;
    QTest::newRow("clock not started") << "running" << QList<double>{} << 0.0 << 1;
    // The stopped clock's flash label blanks on an exact even second of the
    // time of day, and only for it.
    QTest::newRow("paused") << "paused" << QList<double>{300.0} << kTenOClock + 0.8 << 700;
    QTest::newRow("help, a second and a half to the even second")
        << "help" << QList<double>{300.0} << kTenOClock << 1000;
    QTest::newRow("help on the even second: blank for a millisecond") << "help" << QList<double>{300.0} << 36002.0 << 1;
    QTest::newRow("help on an odd second") << "help" << QList<double>{300.0} << 36001.0 << 1000;
    QTest::newRow("help before midnight, which is even") << "help" << QList<double>{0.0} << 86399.4 << 600;
    QTest::newRow("section over") << "over" << QList<double>{2698.0} << 36001.9995 << 1;
    // The tick shows the question before it fills the bank: new texts show
    // on the next one.
    QTest::newRow("bank recomposed") << "bank recomposed" << QList<double>{30.25} << 0.0 << 1;
    // A tick that waited in a box took its reading before it.
    QTest::newRow("waited in a box") << "waited in a box" << QList<double>{30.25} << 0.0 << 1;
}

void TestTickSchedule::nextTick()
{
    QFETCH(QString, state);
    QFETCH(QList<double>, ticks);
    QFETCH(double, timeOfDay);
    QFETCH(int, ms);

    Session s = startedSection();
    section::ClockMemory memory;
    if (!ticks.isEmpty()) {
        for (int second = 0; second < ticks.front(); ++second)
            runTick(s, memory, kTenOClock + second);
        for (double used : ticks)
            runTick(s, memory, kTenOClock + used);
    }
    if (state == QLatin1String("hidden"))
        s.TimeHidden = 1;
    if (state != QLatin1String("running") && state != QLatin1String("hidden"))
        s.TestRunning = 0;
    section::LastTick last;
    last.timeOfDay = s.TestRunning == 0 ? timeOfDay : memory.lastReading;
    last.bankRecomposed = state == QLatin1String("bank recomposed");
    last.waitedInBox = state == QLatin1String("waited in a box");
    if (last.bankRecomposed || last.waitedInBox)
        s.TestRunning = 1;
    QCOMPARE(section::msToNextTick(s, last), ms);
}

void TestTickSchedule::neverSleepsThroughAChange_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("stopFrom"); // seconds into the run the clock stands for ten seconds
    QTest::newRow("10:00:00.5") << kTenOClock << 1000.0;
    QTest::newRow("23:50:00.25, across midnight, help across it") << 85800.25 << 595.0;
    QTest::newRow("start on a whole second of an odd millisecond count") << 36000.007 << 2400.0;
}

// The same section twice: one ticked every millisecond, one only when the
// schedule says; after every millisecond the figures agree.
void TestTickSchedule::neverSleepsThroughAChange()
{
    QFETCH(double, start);
    QFETCH(double, stopFrom);

    Session every = startedSection();
    Session scheduled = startedSection();
    section::ClockMemory everyMemory;
    section::ClockMemory scheduledMemory;
    long long wakes = 0;
    long long dueAt = 1;
    double scheduledReading = 0.0; // what the stopped clock's flash was last set from
    constexpr long long kStopMs = 10000;
    const long long stopAt = std::llround(stopFrom * 1000);
    bool expired = false;
    for (long long ms = 1; ms <= 2700000 + kStopMs && !expired; ++ms) {
        const double reading = std::fmod(start + double(ms) / 1000.0, 86400.0);
        const bool stopped = ms > stopAt && ms <= stopAt + kStopMs;
        for (Session *s : {&every, &scheduled}) {
            // Pause and resume as the window does, on the same millisecond.
            if (stopped && s->TestRunning == 1) {
                s->TestRunning = 0;
                s->PauseStart = reading;
            } else if (!stopped && s->TestRunning == 0) {
                s->TestRunning = 1;
                section::resumeClock(*s, s == &every ? everyMemory : scheduledMemory, reading);
            }
        }
        if (ms == stopAt + 1 || ms == stopAt + kStopMs + 1)
            dueAt = ms; // a click ticks on the next millisecond
        if (every.TestRunning == 1)
            runTick(every, everyMemory, reading);
        if (ms == dueAt) {
            ++wakes;
            scheduledReading = reading;
            if (scheduled.TestRunning == 1)
                runTick(scheduled, scheduledMemory, reading);
            const int sleep = section::msToNextTick(scheduled, {reading});
            QVERIFY(sleep >= 1 && sleep <= section::kLongestSleepMs);
            dueAt = ms + sleep;
        }
        if (figures(every, reading) != figures(scheduled, scheduledReading))
            QFAIL(qPrintable(QStringLiteral("%1 ms in: the schedule slept through a change").arg(ms)));
        expired = every.TestRunning == 1 && every.SecondsLeft < 2;
    }
    QVERIFY(expired);
    // About one wake a second, with a few more around the changes.
    QVERIFY2(wakes < 2 * 2710, qPrintable(QString::number(wakes)));
}

QTEST_GUILESS_MAIN(TestTickSchedule)
#include "tst_tick_schedule.moc"
