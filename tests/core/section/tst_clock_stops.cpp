#include "core/section/clock_stops.h"

#include <QTest>

// The section's pauses and help time, measured on the time of day.
class TestClockStops : public QObject {
    Q_OBJECT
private slots:
    void acrossMidnight();
    void helpClosedOnceCounts();
};

void TestClockStops::acrossMidnight()
{
    section::ClockStops stops;
    stops.paused(86390.0, 20.5); // 23:59:50 to 00:00:20.5
    stops.paused(100.0, 130.0);
    QCOMPARE(stops.pauseCount, 2);
    QCOMPARE(stops.pauseSeconds, 60.5);
}

// The end of a section closes the help whether or not it is open.
void TestClockStops::helpClosedOnceCounts()
{
    section::ClockStops stops;
    stops.helpClosed(500.0);
    QCOMPARE(stops.helpSeconds, 0.0);
    stops.helpOpened(1000.0);
    stops.helpClosed(1045.0);
    stops.helpClosed(2000.0);
    QCOMPARE(stops.helpSeconds, 45.0);
    QVERIFY(!stops.helpSince);
}

QTEST_GUILESS_MAIN(TestClockStops)
#include "tst_clock_stops.moc"
