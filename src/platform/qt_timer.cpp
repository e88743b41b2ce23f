#include "platform/qt_timer.h"

QtTimer::QtTimer(std::function<void()> action) : action_(std::move(action))
{
    // A coarse timer may fire up to 5% late, a twentieth of a second on a
    // one-second wake: long enough to be seen on a clock.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &QtTimer::fallDue);
}

void QtTimer::wakeIn(int ms)
{
    timer_.setSingleShot(true);
    timer_.start(ms);
}

void QtTimer::repeatEvery(int ms)
{
    timer_.setSingleShot(false);
    timer_.start(ms);
}

void QtTimer::fallDue()
{
    action_();
}
