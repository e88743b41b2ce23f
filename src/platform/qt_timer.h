/*
 * Adapts one QTimer to PlatformTimer: wakeIn and repeatEvery switch it between single-shot and
 * repeating and restart it, and each timeout runs the stored action through fallDue.
 */
#pragma once

#include "platform/platform_timer.h"

#include <QObject>
#include <QTimer>

#include <functional>

// A timer of Qt's event loop, precise to the millisecond.
class QtTimer final : public QObject, public PlatformTimer {
    Q_OBJECT
public:
    explicit QtTimer(std::function<void()> action);

    void wakeIn(int ms) override;
    void repeatEvery(int ms) override;
    void stop() override { timer_.stop(); }
    bool isArmed() const override { return timer_.isActive(); }

    // Read-only access to the underlying QTimer, for checking its settings.
    const QTimer &timer() const { return timer_; }

private slots:
    void fallDue();

private:
    QTimer timer_;
    std::function<void()> action_;
};
