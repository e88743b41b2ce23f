// What the program costs while a candidate looks at a question: the real
// program, brought to question 1 with xdotool's clicks, measured beside a
// bare Qt program that only runs a 1 ms timer, over the same seconds.
// Prints each one's CPU share (utime + stime from /proc/<pid>/stat) and
// wakeups per second (voluntary and involuntary context switches of the main
// thread, from /proc/<pid>/status; those of all threads beside them).
//
//   bench_clock [--seconds 15]      on an X display: tools/bench_clock.sh
//
// Targets: at most 20 wakeups a second, and at most a quarter of the bare
// timer's CPU.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

struct Sample {
    double cpuSeconds = 0;
    long long mainThreadSwitches = 0;
    long long allThreadSwitches = 0;
};

QByteArray readProc(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

long long switchesIn(const QByteArray &status)
{
    long long total = 0;
    for (const QByteArray &line : status.split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
            total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    return total;
}

std::optional<Sample> sample(qint64 pid)
{
    const QString proc = QStringLiteral("/proc/%1").arg(pid);
    const QByteArray stat = readProc(proc + QStringLiteral("/stat"));
    // The fields after the command's closing parenthesis, from field 3 on:
    // utime and stime are fields 14 and 15.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    Sample s;
    s.cpuSeconds = double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
    s.mainThreadSwitches = switchesIn(readProc(proc + QStringLiteral("/status")));
    for (const QString &task : QDir(proc + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        s.allThreadSwitches += switchesIn(readProc(proc + QStringLiteral("/task/%1/status").arg(task)));
    return s;
}

// Runs xdotool with `args`; its output, or nothing when it failed or took
// longer than `timeoutMs`.
std::optional<QString> xdotool(const QStringList &args, int timeoutMs = 15000)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(timeoutMs) || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished();
        return std::nullopt;
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

std::optional<QString> visibleWindow(const QString &title, int timeoutMs)
{
    const auto ids = xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)},
                             timeoutMs);
    if (!ids || ids->isEmpty())
        return std::nullopt;
    return ids->split(u'\n').first();
}

// The splash gives way to the intro window by itself; Start is clicked where
// the intro window's design puts it (240, 2280, 1815 x 735 twips: centre 76,
// 176 pixels).
bool bringUpQuestionOne()
{
    const auto intro = visibleWindow(QStringLiteral("GMAT/GRE INTRODUCTION"), 20000);
    if (!intro)
        return false;
    QThread::msleep(500); // laid out and taking input
    if (!xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), *intro,
                  QStringLiteral("76"), QStringLiteral("176"), QStringLiteral("click"), QStringLiteral("1")}))
        return false;
    return visibleWindow(QStringLiteral("GMAT/GRE TEST"), 10000).has_value();
}

void startProgram(QProcess &p, const QString &program, const QTemporaryDir &home)
{
    // The program's files go to a throwaway home.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, {});
    p.waitForStarted();
}

void stop(QProcess &p)
{
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    double seconds = 15;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            seconds = std::atof(argv[++i]);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("bench_clock needs an X display; run tools/bench_clock.sh\n", stderr);
        return 2;
    }

    QTemporaryDir home;
    QProcess program;
    QProcess bare;
    startProgram(program, QStringLiteral(CADENTOR_PROGRAM), home);
    startProgram(bare, QStringLiteral(BARE_TIMER_PROGRAM), home);
    const bool onQuestion = bringUpQuestionOne();
    if (!onQuestion) {
        std::fputs("could not bring the program to question 1 (is xdotool installed?)\n", stderr);
        stop(program);
        stop(bare);
        return 1;
    }
    QThread::sleep(2); // the window painted, the section's first seconds behind

    const qint64 pids[] = {program.processId(), bare.processId()};
    const auto before = std::array{sample(pids[0]), sample(pids[1])};
    QElapsedTimer wall;
    wall.start();
    QThread::msleep(static_cast<unsigned long>(seconds * 1000));
    const auto after = std::array{sample(pids[0]), sample(pids[1])};
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const bool stillRunning = program.state() == QProcess::Running && bare.state() == QProcess::Running;
    stop(program);
    stop(bare);
    if (!stillRunning || !before[0] || !before[1] || !after[0] || !after[1]) {
        std::fputs("a program ended during the measurement\n", stderr);
        return 1;
    }

    std::printf("question 1 on screen, %.1f s measured, both programs side by side\n", elapsed);
    std::printf("%-18s %8s %22s %22s\n", "", "CPU %", "wakeups/s main thread", "wakeups/s all threads");
    const char *names[] = {"cadentor", "bare 1 ms timer"};
    double cpu[2] = {};
    double wakeups[2] = {};
    for (int i = 0; i < 2; ++i) {
        cpu[i] = 100.0 * (after[i]->cpuSeconds - before[i]->cpuSeconds) / elapsed;
        wakeups[i] = double(after[i]->mainThreadSwitches - before[i]->mainThreadSwitches) / elapsed;
        const double all = double(after[i]->allThreadSwitches - before[i]->allThreadSwitches) / elapsed;
        std::printf("%-18s %8.2f %22.1f %22.1f\n", names[i], cpu[i], wakeups[i], all);
    }
    const double ratio = cpu[1] > 0 ? cpu[0] / cpu[1] : 0.0;
    std::printf("CPU against the bare timer: %.3f (target <= 0.25: %s); wakeups/s %.1f (target <= 20: %s)\n", ratio,
                ratio <= 0.25 ? "met" : "MISSED", wakeups[0], wakeups[0] <= 20 ? "met" : "MISSED");
    return 0;
}
