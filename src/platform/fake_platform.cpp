/*
 * Runs the fake desktop's timers on a private millisecond count: each Timer registers itself with
 * the platform, arming stores a due time and an arming order, and runTimersFor or runNextWake pick
 * the earliest armed timer, move the count and the clock to it and run its action. The clock
 * follows the count from the value a test last set, so advance and direct writes still take
 * effect. Message boxes take their answers from the scripted queue, and printing and save dialogs
 * are recorded or answered from theirs.
 */
#include "platform/fake_platform.h"

#include <algorithm>
#include <cmath>
#include <memory>

class FakePlatform::Timer final : public PlatformTimer {
public:
    Timer(FakePlatform &platform, std::function<void()> action) : platform_(&platform), action_(std::move(action))
    {
        platform.timers_.push_back(this);
    }
    ~Timer() override
    {
        // The platform's destructor clears platform_, so a timer that outlives it leaves the
        // platform's list untouched.
        if (platform_)
            std::erase(platform_->timers_, this);
    }

    void wakeIn(int ms) override { arm(ms, 0); }
    void repeatEvery(int ms) override { arm(ms, ms); }
    void stop() override { armed_ = false; }
    bool isArmed() const override { return armed_; }

    FakePlatform *platform_;
    std::function<void()> action_;
    bool armed_ = false;
    long long due_ = 0;
    int interval_ = 0; // 0 for a single wake
    unsigned long long order_ = 0;

private:
    void arm(int ms, int interval)
    {
        armed_ = platform_ != nullptr;
        if (!armed_)
            return;
        // A negative delay counts as 0, so no wake is ever due before the current count.
        due_ = platform_->timerMs + std::max(ms, 0);
        interval_ = interval;
        // The arming counter breaks ties between timers due at the same millisecond: the one armed
        // first runs first.
        order_ = platform_->arming_++;
    }
};

FakePlatform::~FakePlatform()
{
    // Timers still alive are cut loose: with platform_ cleared, later arming does nothing and
    // their destructors skip the list.
    for (Timer *timer : timers_) {
        timer->platform_ = nullptr;
        timer->armed_ = false;
    }
}

std::unique_ptr<PlatformTimer> FakePlatform::createTimer(std::function<void()> action)
{
    return std::make_unique<Timer>(*this, std::move(action));
}

FakePlatform::Timer *FakePlatform::earliestWake(std::optional<long long> dueBy) const
{
    Timer *earliest = nullptr;
    for (Timer *timer : timers_) {
        // With dueBy set, only wakes at or before that millisecond are candidates.
        if (!timer->armed_ || (dueBy && timer->due_ > *dueBy))
            continue;
        if (!earliest || timer->due_ < earliest->due_
            || (timer->due_ == earliest->due_ && timer->order_ < earliest->order_))
            earliest = timer;
    }
    return earliest;
}

void FakePlatform::moveTimersTo(long long ms)
{
    // Each reading is the anchor plus a whole count of milliseconds, so the
    // same moment reads the same however many wakes led up to it.
    if (clock != clockFromTimers_) {
        clockAnchor_ = clock;
        anchorMs_ = timerMs;
    }
    timerMs = ms;
    clock = std::fmod(clockAnchor_ + double(timerMs - anchorMs_) / 1000.0, 86400.0);
    clockFromTimers_ = clock;
}

void FakePlatform::runWake(Timer &timer)
{
    // A wake found late (a box's loop ran the timers meanwhile) runs now:
    // time never goes back.
    moveTimersTo(std::max(timer.due_, timerMs));
    // A repeating timer is rescheduled from when it actually ran, and before its action, so the
    // action can still re-arm or stop it.
    if (timer.interval_ > 0)
        timer.due_ = timerMs + timer.interval_;
    else
        timer.armed_ = false;
    // The action may re-arm or even free its own timer.
    const std::function<void()> action = timer.action_;
    ++wakes;
    action();
    if (afterEachWake)
        afterEachWake();
}

void FakePlatform::runTimersFor(long long ms)
{
    const long long until = timerMs + ms;
    while (Timer *timer = earliestWake(until))
        runWake(*timer);
    // The check keeps time from going back when an action ran timers past the end of this span.
    if (until > timerMs)
        moveTimersTo(until);
}

bool FakePlatform::runNextWake()
{
    Timer *timer = earliestWake(std::nullopt);
    if (!timer)
        return false;
    runWake(*timer);
    return true;
}

std::optional<long long> FakePlatform::nextWakeIn() const
{
    const Timer *timer = earliestWake(std::nullopt);
    if (!timer)
        return std::nullopt;
    // A wake already overdue reports 0, not a negative delay.
    return std::max(timer->due_ - timerMs, 0LL);
}

int FakePlatform::messageBox(const QString &text, BoxStyle style, const QString &title)
{
    const std::size_t index = boxes.size();
    boxes.push_back(Box{text, style, title});
    // The box counts as open only while whileBoxOpen runs, so only a closeOpenBoxes call from
    // inside that callback marks it.
    open_.push_back(index);
    if (whileBoxOpen)
        whileBoxOpen(Box(boxes[index]));
    open_.pop_back();
    int result = style == BoxStyle::Information ? kOk : kNo;
    // A scripted answer is used up even by a box the program closed, whose own answer is then
    // ignored.
    if (!answers.empty()) {
        result = answers.front();
        answers.pop_front();
    }
    // A box the program closed answers as dismissed, whatever was scripted.
    if (boxes[index].closedByProgram)
        return style == BoxStyle::Information ? kOk : kNo;
    return result;
}

void FakePlatform::closeOpenBoxes()
{
    for (const std::size_t index : open_)
        boxes[index].closedByProgram = true;
}

int FakePlatform::boxesStillOpen() const
{
    // A nested box closed by the program stays in open_ until its call returns, so it is left out
    // of the count.
    return int(std::count_if(open_.begin(), open_.end(), [this](std::size_t i) { return !boxes[i].closedByProgram; }));
}

bool FakePlatform::printImage(const QImage &image, QString *error)
{
    if (printFails) {
        if (error)
            *error = printError;
        return false;
    }
    printed.push_back(image);
    return true;
}

bool FakePlatform::printPdf(const QByteArray &pdf, const QString &title, QString *error)
{
    if (printFails) {
        if (error)
            *error = printError;
        return false;
    }
    printedPdfs.push_back({pdf, title});
    return true;
}

QString FakePlatform::saveFileName(const QString &caption, const QString &suggestedPath, const QString &filter)
{
    saveDialogs.push_back({caption, suggestedPath, filter});
    if (savePaths.empty())
        return {};
    QString path = savePaths.front();
    savePaths.pop_front();
    return path;
}

// Moves the clock on like the real one, restarting from 0 at midnight.
void FakePlatform::advance(double seconds)
{
    // Only the clock moves here, not timerMs; the next timer move sees the changed clock and
    // anchors on it.
    clock = std::fmod(clock + seconds, 86400.0);
}
