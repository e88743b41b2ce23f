// The section window's tick, which may run as often as every millisecond (after
// clicks, in the last minutes, in the every-millisecond mode). A running
// tick in which nothing visible changes must stay far below that: it sets no
// caption, text or geometry and builds no strings.
//
//   bench_tick                 the Google Benchmark figures (offscreen)
//   bench_tick --hold 20       a question on screen with the real clock for
//                              20 s, for measuring the process's CPU share
//                              (run under xvfb-run with /usr/bin/time)
//   bench_tick --hold 20 --bare   the same with a bare 1 ms timer, as baseline
//   bench_tick --shots DIR     pictures of questions 1, 2, 8 and 9 (and the
//                              small-screen layout and the help page) in DIR
#include "core/section/pace_schedules.h"
#include "core/session/session.h"
#include "platform/qt_platform.h"
#include "ui/application.h"
#include "ui/section_start.h"
#include "ui/section_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <cstring>
#include <memory>
#include <optional>

namespace {

// A timer that never falls due: only the benchmark ticks.
class StillTimer final : public PlatformTimer {
public:
    void wakeIn(int) override {}
    void repeatEvery(int) override {}
    void stop() override {}
    bool isArmed() const override { return false; }
};

// A desktop whose clock moves only when told, whose timers never fall due
// and whose boxes answer OK.
class StillPlatform final : public Platform {
public:
    double clock = 36000.5;
    int screenTwips = 12000;
    int messageBox(const QString &, BoxStyle, const QString &) override { return kOk; }
    void closeOpenBoxes() override {}
    void beep() override {}
    double timeOfDay() override { return clock; }
    std::unique_ptr<PlatformTimer> createTimer(std::function<void()>) override
    {
        return std::make_unique<StillTimer>();
    }
    bool openUrl(const QUrl &) override { return true; }
    bool printImage(const QImage &, QString *) override { return true; }
    bool printPdf(const QByteArray &, const QString &, QString *) override { return true; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
    int screenWidthTwips() override { return screenTwips; }
    QString systemName() override { return {}; }
    void end() override {}
};

// A GRE Math section started as the intro window's Start leaves it.
struct Section {
    ProgramRun program;

    explicit Section(Platform &platform) : program(platform, kDeliveredBuild)
    {
        startSection(program.windows, SkillLevel::Medium);
    }
    Session &s() { return program.session; }
    SectionWindow &form() { return program.windows.sectionWindow(); }
};

// A question on screen, its texts shown; then ticks whose clock moves a
// microsecond each, so the screen stays as it is. With the event loop turned
// once per tick, as the running window does, any repaint or layout request a
// tick leaves behind is paid too.
void BM_RunningTickUnchanged(benchmark::State &state, bool withEventLoop)
{
    StillPlatform platform;
    Section section(platform);
    SectionWindow &form = section.form();
    for (int i = 0; i < 3; ++i)
        form.tick();
    QApplication::processEvents();
    for (auto _ : state) {
        platform.clock += 1e-6;
        form.tick();
        if (withEventLoop)
            QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(BM_RunningTickUnchanged, ticks_only, false);
BENCHMARK_CAPTURE(BM_RunningTickUnchanged, with_event_loop, true);

// The stopped clock's tick while the help is open.
void BM_StoppedTick(benchmark::State &state)
{
    StillPlatform platform;
    Section section(platform);
    SectionWindow &form = section.form();
    form.tick();
    form.findChild<QPushButton *>(QStringLiteral("helpButton"))->click();
    for (auto _ : state) {
        platform.clock += 1e-6;
        form.tick();
    }
}
BENCHMARK(BM_StoppedTick);

// Ticks a millisecond of clock apart over the first ten minutes, again and
// again: the time-left caption changes every minute, the pacing figure every
// eleven seconds, so this is the average with those changes included.
void BM_TickWithSecondsChanging(benchmark::State &state)
{
    StillPlatform platform;
    Section section(platform);
    SectionWindow &form = section.form();
    form.tick();
    long i = 0;
    for (auto _ : state) {
        platform.clock = 36000.5 + double(i++ % 600000) * 0.001;
        form.tick();
    }
}
BENCHMARK(BM_TickWithSecondsChanging);

// --- CPU share and pictures, outside Google Benchmark ---

// The real desktop, counting the ticks its timers run.
class CountingPlatform final : public Platform {
public:
    QtPlatform real;
    long ticks = 0;
    int messageBox(const QString &text, BoxStyle style, const QString &title) override
    {
        return real.messageBox(text, style, title);
    }
    void closeOpenBoxes() override { real.closeOpenBoxes(); }
    void beep() override { real.beep(); }
    double timeOfDay() override { return real.timeOfDay(); }
    std::unique_ptr<PlatformTimer> createTimer(std::function<void()> action) override
    {
        return real.createTimer([this, action = std::move(action)] {
            ++ticks;
            action();
        });
    }
    bool openUrl(const QUrl &url) override { return real.openUrl(url); }
    bool printImage(const QImage &image, QString *error) override { return real.printImage(image, error); }
    bool printPdf(const QByteArray &pdf, const QString &title, QString *error) override
    {
        return real.printPdf(pdf, title, error);
    }
    QString saveFileName(const QString &caption, const QString &suggestedPath, const QString &filter) override
    {
        return real.saveFileName(caption, suggestedPath, filter);
    }
    int screenWidthTwips() override { return real.screenWidthTwips(); }
    QString systemName() override { return real.systemName(); }
    void end() override { real.end(); }
};

int hold(double seconds, bool bare)
{
    CountingPlatform platform;
    std::optional<Section> section;
    long ticks = 0;
    QWidget plain;
    QTimer bareTimer;
    if (bare) {
        // Only a window and a 1 ms timer that does nothing.
        plain.resize(697, 453);
        plain.show();
        bareTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&bareTimer, &QTimer::timeout, [&] { ++ticks; });
        bareTimer.start(1);
    } else {
        section.emplace(platform);
    }
    QElapsedTimer wall;
    wall.start();
    // exit(), not quit(): quit() closes the windows first, and closing the
    // section window asks End Section's question.
    QTimer::singleShot(int(seconds * 1000), qApp, [] { QCoreApplication::exit(0); });
    const int rc = QApplication::exec();
    const double s = wall.elapsed() / 1000.0;
    if (!bare)
        ticks = platform.ticks;
    std::printf("%s: %ld ticks in %.1f s (%.0f per second)\n", bare ? "bare 1 ms timer" : "section window", ticks, s,
                ticks / s);
    return rc;
}

int shots(const QString &dir)
{
    QDir().mkpath(dir);
    const auto grabQuestions = [&](int screenTwips, const QString &suffix, std::initializer_list<int> questions) {
        StillPlatform platform;
        platform.screenTwips = screenTwips;
        Section section(platform);
        SectionWindow &form = section.form();
        for (int q : questions) {
            section.s().CurrentQuestion = q;
            for (int i = 0; i < 60; ++i) {
                platform.clock += 1.0;
                form.tick();
            }
            QApplication::processEvents();
            form.grab().save(QStringLiteral("%1/form2_q%2%3.png").arg(dir).arg(q).arg(suffix));
        }
    };
    {
        // The start of the section, with the start-up note under the pace.
        StillPlatform platform;
        Section section(platform);
        SectionWindow &form = section.form();
        for (int i = 0; i < 6; ++i) {
            platform.clock += 1.0;
            form.tick();
        }
        QApplication::processEvents();
        form.grab().save(QStringLiteral("%1/form2_start.png").arg(dir));
    }
    grabQuestions(12000, QString(), {1, 2, 8, 9});
    grabQuestions(9600, QStringLiteral("_small"), {1, 2, 8, 9});

    StillPlatform platform;
    Section section(platform);
    SectionWindow &form = section.form();
    form.tick();
    form.tick();
    form.findChild<QPushButton *>(QStringLiteral("helpButton"))->click();
    form.tick();
    QApplication::processEvents();
    form.grab().save(QStringLiteral("%1/form2_help.png").arg(dir));
    std::printf("pictures in %s\n", qPrintable(dir));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    double holdSeconds = 0;
    bool bare = false;
    QString shotsDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--hold") == 0 && i + 1 < argc)
            holdSeconds = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--bare") == 0)
            bare = true;
        else if (std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc)
            shotsDir = QString::fromLocal8Bit(argv[++i]);
    }
    if (holdSeconds <= 0 && shotsDir.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    Application app(argc, argv);
    if (holdSeconds > 0)
        return hold(holdSeconds, bare);
    if (!shotsDir.isEmpty())
        return shots(shotsDir);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
