// Deterministic screenshots of every window of the program, to show that a
// change (a rename, moved files) leaves every pixel as it was.
//
//   cadentor_screenshots OUTDIR             writes the PNGs listed in kShots
//   cadentor_screenshots --compare A B      compares the PNGs of two folders
//
// Every window is driven on the fake desktop the tests use (FakePlatform):
// a fixed screen width, a clock that moves only when told, message boxes
// answered at once, no real timer ever firing (each window's timer is stopped
// and the event loop never runs), Fusion with Arial 8.25 pt as the program
// uses. Each picture is QWidget::grab() of the window.
//
// Every name of the program's windows, their controls and their headers is
// in the WINDOW ADAPTER section below; the rest of the file only uses Qt, the
// program's Application and that section's functions.

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

// ============================================================================
// BEGIN WINDOW ADAPTER. The only place that names the window classes
// (IntroWindow, SectionWindow, AnswerPage, PrintWindow, SplashWindow,
// PacingWindow, HistoryWindow, TopicsWindow, Windows), the design names of
// their controls and their header files. After a rename or a move, update
// this section only.
// ============================================================================
#include "core/history/history_store.h"
#include "core/saved/saved_test_location.h"
#include "core/section/pace_schedules.h"
#include "core/session/session.h"
#include "platform/fake_platform.h"
#include "ui/answer_page.h"
#include "ui/application.h"
#include "ui/history_window.h"
#include "ui/intro_window.h"
#include "ui/pacing_window.h"
#include "ui/print_window.h"
#include "ui/section_start.h"
#include "ui/section_window.h"
#include "ui/splash_window.h"
#include "ui/topics_window.h"
#include "ui/windows.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace program {

// Files the runs write (saved test, history) go into this folder, never the
// user's own; each run keeps its history apart unless told to share one.
QString scratchFolder()
{
    static QTemporaryDir folder;
    static const bool once = (savedtest::setFolder(folder.path()), true);
    (void)once;
    return folder.path();
}

// One run on the fake desktop: the delivered build (GRE Math, test 1), or
// GRE Math built for another practice test, as `--test N` starts it.
struct Run {
    FakePlatform platform;
    ProgramRun program; // destroyed first
    Session &session = program.session;
    Windows *const windows = &program.windows;

    Run(int screenTwips, double clock, int testNumber = kDeliveredBuild.testNumber)
        : program(platform, BuildConfig{kDeliveredBuild.testKind, testNumber})
    {
        static int runs = 0;
        platform.screenTwips = screenTwips;
        platform.clock = clock;
        windows->setHistoryPath(scratchFolder() + QStringLiteral("/history-%1.sqlite").arg(++runs));
    }
};

void keepHistoryIn(Run &r, const QString &fileName)
{
    r.windows->setHistoryPath(scratchFolder() + QLatin1Char('/') + fileName);
}

// Copies every attempt of one history into another, dated one after the
// other from `first` a day apart, so pictures of the history do not change
// with the day they are taken; from attempt `secondTestFrom` on (oldest
// first) they count as practice test 2.
void copyHistoryDated(const QString &from, const QString &to, const QDateTime &first, int secondTestFrom = 1 << 30)
{
    HistoryStore source(scratchFolder() + QLatin1Char('/') + from);
    HistoryStore target(scratchFolder() + QLatin1Char('/') + to);
    const auto all = source.attempts();
    if (!all)
        return;
    QDateTime at = first;
    int copied = 0;
    for (auto a = all.value->readable.rbegin(); a != all.value->readable.rend(); ++a) {
        auto full = source.attempt(a->id);
        if (!full)
            continue;
        full.value->recordedAt = at;
        if (copied++ >= secondTestFrom)
            full.value->testNumber = 2;
        target.record(*full.value);
        at = at.addDays(2).addSecs(3 * 3600 + 17 * 60);
    }
}

// Program start: the splash, its 5.5 s timer stopped.
QWidget *startProgram(Run &r)
{
    r.windows->start();
    SplashWindow *splash = r.windows->splash();
    if (splash)
        splash->findChild<QTimer *>(QStringLiteral("closeTimer"))->stop();
    return splash;
}

// The splash gives way (its timer's tick): the intro window, Medium in force.
QWidget *leaveSplash(Run &r)
{
    r.windows->splash()->closeTimerElapsed();
    return &r.windows->introWindow();
}

// A started section as the window tests start one: the record as the
// intro window leaves it after Start at the level given; the fake desktop's
// timers never run, so only tick() ticks.
QWidget *startSection(Run &r, int level = 1)
{
    ::startSection(*r.windows, SkillLevel(level)); // 0 Low, 1 Medium, 2 High
    return &r.windows->sectionWindow();
}

void tick(Run &r)
{
    r.windows->sectionWindow().tick();
}

void advanceClock(Run &r, double seconds)
{
    r.platform.advance(seconds);
}

// Moves the clock on in steps of at most 7 s, ticking after each.
void runFor(Run &r, double seconds)
{
    for (double done = 0; done < seconds - 1e-9;) {
        const double step = std::min(7.0, seconds - done);
        advanceClock(r, step);
        done += step;
        tick(r);
    }
}

// The right answer of the question on the screen, 1..5 for A..E.
int rightChoice(Run &r)
{
    const Session &s = r.session;
    return s.CorrectAnswer[s.BankIndex[s.CurrentQuestion]];
}

// A circle, 1..5 for A..E.
void choose(Run &r, int choice)
{
    r.windows->sectionWindow()
        .findChild<QRadioButton *>(QStringLiteral("circle") + QLatin1Char(char('A' + choice - 1)))
        ->click();
}

// NEXT, then CONFIRM.
void confirm(Run &r)
{
    r.windows->sectionWindow().findChild<QPushButton *>(QStringLiteral("nextButton"))->click();    // NEXT
    r.windows->sectionWindow().findChild<QPushButton *>(QStringLiteral("confirmButton"))->click(); // CONFIRM
}

// End Section, answered Yes: the answer page (its own notice answered OK).
QWidget *endSection(Run &r)
{
    r.platform.answerNext(Platform::kYes);
    r.windows->sectionWindow().findChild<QPushButton *>(QStringLiteral("endSectionButton"))->click();
    return r.windows->hasAnswerPage() ? &r.windows->answerPage() : nullptr;
}

// The answer page's help button ("Clear Help" / "How to use this page").
void pressHelpButton(Run &r)
{
    r.windows->answerPage().findChild<QPushButton *>(QStringLiteral("helpButton"))->click();
}

// The answer page's green explanation button of question q.
void pressExplanation(Run &r, int q)
{
    r.windows->answerPage().findChild<QPushButton *>(QStringLiteral("explainButton%1").arg(q))->click();
}

// Print Text Area: the print window.
QWidget *pressPrintTextArea(Run &r)
{
    r.windows->answerPage().findChild<QPushButton *>(QStringLiteral("printTextButton"))->click();
    return r.windows->hasPrintWindow() ? &r.windows->printWindow() : nullptr;
}

// The answer page's Pacing and Path button: the window.
QWidget *pressPacingAndPath(Run &r)
{
    r.windows->answerPage().findChild<QPushButton *>(QStringLiteral("pacingButton"))->click();
    return r.windows->hasPacingWindow() ? &r.windows->pacingWindow() : nullptr;
}

// The answer page's Save Test.
void pressSaveTest(Run &r)
{
    r.windows->answerPage().findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
}

// Review Prior Test on the intro window, answered Yes: the answer page.
QWidget *reviewPriorTest(Run &r)
{
    r.platform.answerNext(Platform::kYes);
    r.windows->introWindow().findChild<QPushButton *>(QStringLiteral("reviewButton"))->click();
    return r.windows->hasAnswerPage() ? &r.windows->answerPage() : nullptr;
}

// The intro window's option of practice test `testNumber`, clicked.
void choosePracticeTest(Run &r, int testNumber)
{
    r.windows->introWindow().findChild<QRadioButton *>(QStringLiteral("practiceTest%1").arg(testNumber))->click();
}

// The intro window's History button: the History window.
QWidget *pressIntroHistory(Run &r)
{
    r.windows->introWindow().findChild<QPushButton *>(QStringLiteral("historyButton"))->click();
    return r.windows->hasHistoryWindow() ? &r.windows->historyWindow() : nullptr;
}

// Selects a row of the History window's table.
void selectAttempt(Run &r, int row)
{
    r.windows->historyWindow().findChild<QTableWidget *>(QStringLiteral("attemptsTable"))->selectRow(row);
}

// The History window's Open: the attempt's answer page (its Pacing and
// Path window opens with it).
QWidget *openAttempt(Run &r)
{
    r.windows->historyWindow().findChild<QPushButton *>(QStringLiteral("openButton"))->click();
    return r.windows->hasAnswerPage() ? &r.windows->answerPage() : nullptr;
}

QWidget *pacingWindow(Run &r)
{
    return r.windows->hasPacingWindow() ? &r.windows->pacingWindow() : nullptr;
}

// Topics of the pictures' own, by bank index, so the pictures do not change
// when the bank's tags do.
void useOwnTopics(Run &r)
{
    r.windows->topicOf = [](int, int bankIndex) {
        return std::optional(bank::kTopics[std::size_t((bankIndex / 2 + bankIndex / 5) % 4)]);
    };
}

// The History window's Topics: the Topics window.
QWidget *pressTopics(Run &r)
{
    r.windows->historyWindow().findChild<QPushButton *>(QStringLiteral("topicsButton"))->click();
    return r.windows->hasTopicsWindow() ? &r.windows->topicsWindow() : nullptr;
}

// The explanation of a missed question of the Topics window, as Enter on its
// row shows it: the first wrong answer to `question` of practice test
// `testNumber`.
void explainMissed(Run &r, int testNumber, int question)
{
    TopicsWindow &window = r.windows->topicsWindow();
    for (std::size_t row = 0; row < window.missed().size(); ++row) {
        const report::QuestionOutcome &o = window.missed()[row].outcome;
        if (o.testNumber == testNumber && o.question == question) {
            window.explainRow(int(row));
            return;
        }
    }
}

} // namespace program
// ============================================================================
// END WINDOW ADAPTER
// ============================================================================

namespace {

// The fixed desktop.
constexpr int kScreenTwips = 15 * 1024; // a 1024-pixel-wide screen
constexpr double kClock = 36000.5;      // 10:00:00.5

// The practice tests beyond the first, each shown at the section window's
// two layouts: a screen at least 800 pixels wide, and a 640-pixel one.
const QList<int> kOtherPracticeTests = {2, 3};
struct ScreenLayout {
    QString name;
    int screenTwips;
};
const QList<ScreenLayout> kLayouts = {{QStringLiteral("large"), kScreenTwips}, {QStringLiteral("small"), 15 * 640}};
// Questions 2 and 9 carry test 2's figure; question 8 is a comparison.
const QList<int> kPracticeTestQuestionShots = {2, 8, 9};

// "test2_small_question8".
QString practiceTestShot(int testNumber, const ScreenLayout &layout, int q)
{
    return QStringLiteral("test%1_%2_question%3").arg(testNumber).arg(layout.name).arg(q);
}

// Every picture, in the order taken.
QStringList shotsInOrder()
{
    QStringList shots = {
        QStringLiteral("splash"),
        QStringLiteral("intro"),
        QStringLiteral("question1"),
        QStringLiteral("question2"),
        QStringLiteral("question8"),
        QStringLiteral("question9"),
        QStringLiteral("answer_page"),
        QStringLiteral("answer_page_help"),
        QStringLiteral("explanation"),
        QStringLiteral("print_window"),
        QStringLiteral("pacing_window"),
        QStringLiteral("pacing_window_review"),
        QStringLiteral("history_window"),
        QStringLiteral("past_attempt"),
        QStringLiteral("past_attempt_pacing"),
        QStringLiteral("topics_window"),
        QStringLiteral("missed_explanation"),
        QStringLiteral("intro_practice_tests"),
    };
    for (const int testNumber : kOtherPracticeTests)
        for (const ScreenLayout &layout : kLayouts)
            for (const int q : kPracticeTestQuestionShots)
                shots << practiceTestShot(testNumber, layout, q);
    return shots;
}

// The fixed section: questions 1..20 answered, question 21 on the screen with
// a choice not confirmed when End Section is pressed.
constexpr int kAnswered = 20;
constexpr int kUnconfirmedChoice = 3;
const QSet<int> kQuestionShots = {1, 2, 8, 9};

// Seconds on question q: a quarter second over a whole number; question 5
// takes more than twice its share (a blue cell on the answer page).
double secondsOn(int q)
{
    return q == 5 ? 240.25 : 50 + 3 * q + 0.25;
}

// The choice for question q, 1..5; the comparisons (every eighth) have no E.
int choiceFor(int q)
{
    const int choice = (q * 3) % 5 + 1;
    return q % 8 == 0 && choice == 5 ? 4 : choice;
}

// A whole section: seconds on question q, a quarter second over a whole
// number; question 3 takes more than twice its share and puts the candidate
// behind the guide.
double wholeSectionSecondsOn(int q)
{
    return q == 3 ? 260.25 : 70 + (q * 7) % 30 + 0.25;
}

// The whole sections' pattern: every fourth question wrong, and two more in
// a row at 10 and 11; a wrong choice is the next letter of A..D, which every
// question has.
int wholeSectionChoice(int q, int right)
{
    const bool wrong = q % 4 == 0 || q == 10 || q == 11;
    return wrong ? right % 4 + 1 : right;
}

class Camera {
public:
    explicit Camera(QString folder) : folder_(std::move(folder)) {}

    void shoot(const QString &name, QWidget *window)
    {
        if (!window || !window->isVisible()) {
            std::fprintf(stderr, "%s: the window is not shown\n", qPrintable(name));
            failed_ = true;
            return;
        }
        const QPixmap pixmap = window->grab();
        if (pixmap.devicePixelRatio() != scale_)
            std::fprintf(stderr, "%s: warning: device pixel ratio %g, not the %g asked for\n", qPrintable(name),
                         pixmap.devicePixelRatio(), scale_);
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
        if (image.isNull() || !image.save(path, "PNG")) {
            std::fprintf(stderr, "%s: could not write %s\n", qPrintable(name), qPrintable(path));
            failed_ = true;
            return;
        }
        taken_ << name;
        std::printf("%-22s %4d x %-4d %s\n", qPrintable(name + QStringLiteral(".png")), image.width(), image.height(),
                    qPrintable(path));
    }

    bool allTaken() const { return !failed_ && taken_ == shotsInOrder(); }

private:
    QString folder_;
    // tools/screenshots.sh --scale N runs the windows at N device pixels to
    // the logical pixel through QT_SCALE_FACTOR.
    double scale_ =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    QStringList taken_;
    bool failed_ = false;
};

// Answers questions 1..`last` of a started section with the fixed choices
// and times, taking a picture of each question of `shots` as it shows.
void answerQuestions(Camera &camera, program::Run &run, int last, const std::function<QString(int)> &shotOf)
{
    QWidget *sectionWindow = &run.windows->sectionWindow();
    for (int q = 1; q <= last; ++q) {
        program::tick(run); // shows question q
        program::runFor(run, secondsOn(q));
        if (const QString name = shotOf(q); !name.isEmpty())
            camera.shoot(name, sectionWindow);
        program::choose(run, choiceFor(q));
        program::confirm(run);
    }
}

void shootEverything(Camera &camera)
{
    {
        program::Run run(kScreenTwips, kClock);
        camera.shoot(QStringLiteral("splash"), program::startProgram(run));
        camera.shoot(QStringLiteral("intro"), program::leaveSplash(run));
    }
    {
        program::Run run(kScreenTwips, kClock);
        QWidget *sectionWindow = program::startSection(run);
        program::tick(run); // starts the clock, fills the bank
        answerQuestions(camera, run, kAnswered, [](int q) {
            return kQuestionShots.contains(q) ? QStringLiteral("question%1").arg(q) : QString();
        });
        program::tick(run);
        program::runFor(run, 30.25);
        program::choose(run, kUnconfirmedChoice);

        QWidget *page = program::endSection(run);
        if (sectionWindow->isVisible())
            std::fprintf(stderr, "the section window is still shown after End Section\n");
        camera.shoot(QStringLiteral("answer_page"), page); // as it opens: the help over the explanation area
        program::pressHelpButton(run);                     // Clear Help
        program::pressHelpButton(run);                     // How to use this page
        camera.shoot(QStringLiteral("answer_page_help"), page);
        program::pressExplanation(run, 2); // question 2 shows its figure
        camera.shoot(QStringLiteral("explanation"), page);
        camera.shoot(QStringLiteral("print_window"), program::pressPrintTextArea(run));
    }

    // Three whole sections, at the Low, Medium and High levels, answered
    // with the fixed pattern, 12 seconds slower a question at Low (the time
    // runs out on question 27) and 10 faster at High; the Medium one is
    // saved.
    for (const int level : {0, 1, 2}) {
        program::Run run(kScreenTwips, kClock);
        program::keepHistoryIn(run, QStringLiteral("three-sections.sqlite"));
        program::startSection(run, level);
        program::tick(run);
        for (int q = 1; q <= 28; ++q) {
            program::tick(run);
            program::runFor(run, wholeSectionSecondsOn(q) + (level == 0 ? 12 : level == 2 ? -10 : 0));
            program::choose(run, wholeSectionChoice(q, program::rightChoice(run)));
            program::confirm(run); // the last one hands over to the answer page
        }
        if (level == 1) {
            program::pressSaveTest(run);
            camera.shoot(QStringLiteral("pacing_window"), program::pressPacingAndPath(run));
        }
    }
    {
        program::Run run(kScreenTwips, kClock);
        program::startProgram(run);
        program::leaveSplash(run);
        program::reviewPriorTest(run);
        camera.shoot(QStringLiteral("pacing_window_review"), program::pressPacingAndPath(run));
    }
    {
        program::Run run(kScreenTwips, kClock);
        program::copyHistoryDated(QStringLiteral("three-sections.sqlite"), QStringLiteral("dated.sqlite"),
                                  QDateTime(QDate(2024, 5, 1), QTime(18, 5), Qt::OffsetFromUTC, 7200));
        program::keepHistoryIn(run, QStringLiteral("dated.sqlite"));
        program::startProgram(run);
        program::leaveSplash(run);
        QWidget *history = program::pressIntroHistory(run);
        program::selectAttempt(run, 1);
        camera.shoot(QStringLiteral("history_window"), history);
        camera.shoot(QStringLiteral("past_attempt"), program::openAttempt(run));
        camera.shoot(QStringLiteral("past_attempt_pacing"), program::pacingWindow(run));
    }
    // The same three sections, the High one counted as practice test 2.
    {
        program::Run run(kScreenTwips, kClock);
        program::copyHistoryDated(QStringLiteral("three-sections.sqlite"), QStringLiteral("two-tests.sqlite"),
                                  QDateTime(QDate(2024, 5, 1), QTime(18, 5), Qt::OffsetFromUTC, 7200), 2);
        program::keepHistoryIn(run, QStringLiteral("two-tests.sqlite"));
        program::useOwnTopics(run);
        program::startProgram(run);
        program::leaveSplash(run);
        program::pressIntroHistory(run);
        QWidget *topics = program::pressTopics(run);
        camera.shoot(QStringLiteral("topics_window"), topics);
        program::explainMissed(run, 1, 10);
        camera.shoot(QStringLiteral("missed_explanation"), topics);
    }
    // The intro's choice of practice test after those three sections (two of
    // test 1, one of test 2), test 2 chosen.
    {
        program::Run run(kScreenTwips, kClock);
        program::keepHistoryIn(run, QStringLiteral("two-tests.sqlite"));
        program::startProgram(run);
        QWidget *intro = program::leaveSplash(run);
        program::choosePracticeTest(run, 2);
        camera.shoot(QStringLiteral("intro_practice_tests"), intro);
    }
    // The questions of the other practice tests with a figure or a
    // comparison, at both layouts, in the fixed section's answers.
    for (const int testNumber : kOtherPracticeTests)
        for (const ScreenLayout &layout : kLayouts) {
            program::Run run(layout.screenTwips, kClock, testNumber);
            program::startSection(run);
            program::tick(run);
            answerQuestions(camera, run, kPracticeTestQuestionShots.back(), [&](int q) {
                return kPracticeTestQuestionShots.contains(q) ? practiceTestShot(testNumber, layout, q) : QString();
            });
        }
}

// --- the comparison ---

QStringList pngNames(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

// Prints one line per PNG of either folder; 0 when every pair is identical.
int compareFolders(const QString &a, const QString &b)
{
    for (const QString &folder : {a, b})
        if (!QFileInfo(folder).isDir()) {
            std::fprintf(stderr, "not a folder: %s\n", qPrintable(folder));
            return 2;
        }
    QStringList names = pngNames(a) + pngNames(b);
    names.removeDuplicates();
    names.sort();
    if (names.isEmpty()) {
        std::fprintf(stderr, "no PNG in %s or %s\n", qPrintable(a), qPrintable(b));
        return 2;
    }
    int different = 0;
    for (const QString &name : names) {
        const QString pathA = QDir(a).filePath(name);
        const QString pathB = QDir(b).filePath(name);
        QString verdict;
        if (!QFileInfo::exists(pathA) || !QFileInfo::exists(pathB)) {
            verdict = QStringLiteral("differs (missing in %1)").arg(QFileInfo::exists(pathA) ? b : a);
        } else {
            const QImage imageA = QImage(pathA).convertToFormat(QImage::Format_ARGB32);
            const QImage imageB = QImage(pathB).convertToFormat(QImage::Format_ARGB32);
            if (imageA.isNull() || imageB.isNull()) {
                verdict = QStringLiteral("differs (unreadable)");
            } else if (imageA.size() != imageB.size()) {
                verdict = QStringLiteral("differs (size %1x%2 against %3x%4)")
                              .arg(imageA.width())
                              .arg(imageA.height())
                              .arg(imageB.width())
                              .arg(imageB.height());
            } else {
                long long pixels = 0;
                for (int y = 0; y < imageA.height(); ++y) {
                    const auto *rowA = reinterpret_cast<const QRgb *>(imageA.constScanLine(y));
                    const auto *rowB = reinterpret_cast<const QRgb *>(imageB.constScanLine(y));
                    for (int x = 0; x < imageA.width(); ++x)
                        pixels += rowA[x] != rowB[x];
                }
                verdict = pixels == 0 ? QStringLiteral("identical") : QStringLiteral("differs (%1 pixels)").arg(pixels);
            }
        }
        if (verdict != QLatin1String("identical"))
            ++different;
        std::printf("%-22s %s\n", qPrintable(name), qPrintable(verdict));
    }
    std::printf("%lld files, %d differ\n", static_cast<long long>(names.size()), different);
    return different == 0 ? 0 : 1;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: cadentor_screenshots OUTDIR\n"
                 "       cadentor_screenshots --compare DIR_A DIR_B\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && QLatin1String(argv[1]) == QLatin1String("--compare")) {
        if (argc != 4)
            return usage();
        QCoreApplication app(argc, argv);
        return compareFolders(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc != 2 || argv[1][0] == '-')
        return usage();

    // In the program's own style and font.
    Application app(argc, argv);

    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(folder));
        return 1;
    }
    std::printf("platform %s, font %s %g pt (%s)\n", qPrintable(QGuiApplication::platformName()),
                qPrintable(QApplication::font().family()), QApplication::font().pointSizeF(),
                qPrintable(QFontInfo(QApplication::font()).family()));

    Camera camera(folder);
    shootEverything(camera);
    if (!camera.allTaken()) {
        std::fprintf(stderr, "not every screenshot was taken\n");
        return 1;
    }
    return 0;
}
