#pragma once

// A timer of the desktop's event loop. Its action runs on the window's
// thread, also inside a message box's own loop. Timers are precise to the
// millisecond: a wake the clock depends on must not come late by a coarse
// timer's slack.
class PlatformTimer {
public:
    virtual ~PlatformTimer() = default;

    // Runs the action once, `ms` milliseconds from now, in place of whatever
    // the timer had armed.
    virtual void wakeIn(int ms) = 0;
    // Runs the action every `ms` milliseconds until stopped or re-armed.
    virtual void repeatEvery(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isArmed() const = 0;
};
