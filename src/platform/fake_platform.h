#pragma once

#include "platform/platform.h"

#include <QImage>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// The desktop as tests need it: message boxes answered from a script, a
// clock that moves only when told, timers that fall due only when a test
// runs them, and a record of every beep, launch, printout and end. The
// window tests and the screenshot program run the windows on it; the
// program itself never links it.
class FakePlatform final : public Platform {
public:
    FakePlatform() = default;
    ~FakePlatform() override;
    FakePlatform(const FakePlatform &) = delete;
    FakePlatform &operator=(const FakePlatform &) = delete;

    struct Box {
        QString text;
        BoxStyle style;
        QString title;
        bool closedByProgram = false; // closed through closeOpenBoxes while open
    };

    // --- scripted input ---
    double clock = 0.0;          // seconds since midnight
    int screenTwips = 15 * 1024; // a 1024-pixel-wide screen
    std::deque<int> answers;     // next message box results; empty: OK for information, No for questions
    // Called while a box is "open", before it returns: lets a test run ticks
    // and clicks inside the box's nested event loop.
    std::function<void(const Box &)> whileBoxOpen;
    // Called after each timer action, to note what it changed.
    std::function<void()> afterEachWake;
    // Next answers of the save dialog; empty: the dialog is cancelled.
    std::deque<QString> savePaths;
    bool printFails = false;
    bool browserFails = false; // no browser can be started
    QString system = QStringLiteral("Fake OS 1.0");
    QString printError = QStringLiteral("No default printer is set up on this computer.");

    // --- what happened ---
    std::vector<Box> boxes;
    int beeps = 0;
    std::vector<QUrl> launched;
    std::vector<QImage> printed;
    struct PrintedPdf {
        QByteArray pdf;
        QString title;
    };
    std::vector<PrintedPdf> printedPdfs;
    struct SaveDialog {
        QString caption;
        QString suggestedPath;
        QString filter;
    };
    std::vector<SaveDialog> saveDialogs;
    int ends = 0;
    // The timers keep their own count of milliseconds. While they run, the
    // clock moves with that count from wherever a test last put it.
    long long timerMs = 0;
    int wakes = 0; // timer actions run

    int messageBox(const QString &text, BoxStyle style, const QString &title) override;
    void closeOpenBoxes() override;
    void beep() override { ++beeps; }
    double timeOfDay() override { return clock; }
    std::unique_ptr<PlatformTimer> createTimer(std::function<void()> action) override;
    bool openUrl(const QUrl &url) override
    {
        launched.push_back(url);
        return !browserFails;
    }
    bool printImage(const QImage &image, QString *error) override;
    bool printPdf(const QByteArray &pdf, const QString &title, QString *error) override;
    QString saveFileName(const QString &caption, const QString &suggestedPath, const QString &filter) override;
    int screenWidthTwips() override { return screenTwips; }
    QString systemName() override { return system; }
    void end() override { ++ends; }

    // Helpers for tests.
    void answerNext(int result) { answers.push_back(result); }
    void advance(double seconds);
    // Boxes open now and not closed by the program: what would still stand
    // on the screen.
    int boxesStillOpen() const;
    // Runs, in order, every wake that falls due within the next `ms`
    // milliseconds, the clock moved to each, and leaves the clock `ms` on.
    void runTimersFor(long long ms);
    // Moves on to the earliest armed wake and runs it; false when nothing is
    // armed.
    bool runNextWake();
    // Milliseconds to the earliest armed wake.
    std::optional<long long> nextWakeIn() const;

private:
    class Timer;

    Timer *earliestWake(std::optional<long long> dueBy) const;
    void runWake(Timer &timer);
    void moveTimersTo(long long ms);

    std::vector<std::size_t> open_; // indices into boxes, innermost last
    std::vector<Timer *> timers_;
    unsigned long long arming_ = 0; // orders wakes that fall due together
    double clockAnchor_ = 0.0;
    long long anchorMs_ = 0;
    std::optional<double> clockFromTimers_; // the clock as the timers last left it
};
