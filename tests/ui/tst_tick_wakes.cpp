#include "support/section_fixture.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/section/tick_schedule.h"

#include <QTest>

#include <functional>
#include <memory>

// When the section window ticks: only when its result can change, yet every
// caption, figure and box at the same millisecond as a tick every
// millisecond would show it.
class TestTickWakes : public QObject {
    Q_OBJECT
private slots:
    void sameScreenEitherWay_data();
    void sameScreenEitherWay();
    void quietClockSleeps_data();
    void quietClockSleeps();
    void clockSetForwardCaughtWithinASecond();
    void startShownTicksOnNextMillisecond();
};

namespace {

const QString kExpired = QStringLiteral("Time has expired!");
const QString kRefused = QStringLiteral("Please enter a choice before pressing 'Confirm'");
const QString kEndSection = QStringLiteral("Are you sure you want to end the test section?");
const QString kPausedPrefix = QStringLiteral("Test is now paused");

// One section on the fake desktop, its timers run by the script, and every
// change on the screen noted with the millisecond it appeared on.
class ScriptedRun {
public:
    explicit ScriptedRun(SectionWindow::TickMode mode) : f(2, 1, 12000, SkillLevel::Medium, kTwoMinutesToMidnight)
    {
        // Eight minutes instead of 45: the last five come after three.
        f.s.SectionSeconds = 479;
        f.form().setTickMode(mode);
        f.fake.afterEachWake = [this] { note(); };
        f.fake.whileBoxOpen = [this](const FakePlatform::Box &box) { inBox(box); };
        note();
    }

    SectionFixture f;
    QStringList record;

    // Runs the timers up to `ms` on the fake desktop's count, then `action`.
    void at(long long ms, const std::function<void()> &action = {})
    {
        f.fake.runTimersFor(ms - f.fake.timerMs);
        if (action) {
            action();
            note();
        }
    }
    void click(QAbstractButton *button)
    {
        button->click();
        note();
    }
    long long pauseMs = 0; // how long the next pause box stays open

    // What a candidate can see, and what CONFIRM recorded.
    void note()
    {
        SectionWindow &w = f.form();
        see(QStringLiteral("time"), child<SpokenLabel>(w, "timeLeftLabel")->text());
        see(QStringLiteral("pace"), child<SpokenLabel>(w, "paceLabel")->text());
        see(QStringLiteral("time and pace shown"),
            shown(child<SpokenLabel>(w, "timeLeftLabel")) + shown(child<SpokenLabel>(w, "paceLabel")));
        see(QStringLiteral("start note, section name shown"),
            shown(child<QLabel>(w, "startLabel")) + shown(child<QLabel>(w, "sectionNameLabel")));
        see(QStringLiteral("section name"), child<QLabel>(w, "sectionNameLabel")->text());
        see(QStringLiteral("question"), child<QLabel>(w, "questionNumberLabel")->text());
        see(QStringLiteral("flash"), child<QLabel>(w, "pauseBanner")->text());
        see(QStringLiteral("flash, help shown"),
            shown(child<QLabel>(w, "pauseBanner")) + shown(child<QPlainTextEdit>(w, "helpText")));
        see(QStringLiteral("buttons"),
            child<QPushButton>(w, "hideTimeButton")->text() + u'|' + child<QPushButton>(w, "helpButton")->text() + u'|'
                + QString::number(child<QPushButton>(w, "confirmButton")->isEnabled()));
        see(QStringLiteral("window, answer page shown"), shown(&w) + QString::number(f.answerPageShown()));
        // The stem box's text only when it was set again: reading it is slow.
        const int revision = child<QPlainTextEdit>(w, "stemBox")->document()->revision();
        if (revision != stemRevision_) {
            stemRevision_ = revision;
            see(QStringLiteral("stem"), child<QPlainTextEdit>(w, "stemBox")->toPlainText());
        }
        if (f.fake.boxes.size() != boxesSeen_) {
            boxesSeen_ = f.fake.boxes.size();
            see(QStringLiteral("box"), f.fake.boxes.back().text);
        }
        const int q = f.s.CurrentQuestion - 1;
        if (q >= 1 && q < Session::kQuestionSlots)
            see(QStringLiteral("recorded"),
                QStringLiteral("question %1 at %2 s, ratio %3")
                    .arg(q)
                    .arg(f.s.ElapsedAtAnswer[q].value())
                    .arg(f.s.TimeRatio[q].value()));
    }

private:
    static constexpr double kTwoMinutesToMidnight = 86280.5;

    static QString shown(const QWidget *w) { return w->isHidden() ? QStringLiteral("-") : QStringLiteral("+"); }

    void see(const QString &what, const QString &value)
    {
        const auto last = seen_.constFind(what);
        if (last != seen_.cend() && *last == value)
            return;
        seen_.insert(what, value);
        record << QStringLiteral("%1 ms %2: %3").arg(f.fake.timerMs).arg(what, value);
    }

    // The boxes stay open a while, the clock running behind them.
    void inBox(const FakePlatform::Box &box)
    {
        note();
        if (box.text.startsWith(kPausedPrefix)) {
            at(f.fake.timerMs + pauseMs);
        } else if (box.text == kRefused) {
            at(f.fake.timerMs + 1500);
        } else if (box.text == kEndSection) {
            at(f.fake.timerMs + 777); // and Yes
        } else if (box.text == kExpired) {
            at(f.fake.timerMs + 2000);
            click(child<QRadioButton>(f.form(), "circleA")); // a box's window takes no clicks
            at(f.fake.timerMs + 300);
        } else {
            at(f.fake.timerMs + 500); // the answer page's own note
        }
    }

    QHash<QString, QString> seen_;
    int stemRevision_ = -1;
    std::size_t boxesSeen_ = 0;
};

// Answers, a refusal, a pause, the help with a click inside, hidden time,
// midnight, the last five minutes with a pause in them, and one of the
// endings. Clicks and boxes fall on odd moments of the clock: a tenth of a
// second past a whole second used, or just before an even second of the
// time of day, when the stopped clock's flash blanks.
void runScript(ScriptedRun &r, const QString &ending)
{
    SectionWindow &w = r.f.form();
    r.at(25'300, [&] { r.click(child<QRadioButton>(w, "circleB")); });
    r.at(27'100, [&] { r.click(child<QPushButton>(w, "nextButton")); });
    r.at(31'650, [&] { r.click(child<QPushButton>(w, "confirmButton")); });
    r.at(40'250, [&] { r.click(child<QPushButton>(w, "confirmButton")); }); // no choice: refused
    r.at(50'300, [&] { r.click(child<QRadioButton>(w, "circleD")); });
    r.at(51'900, [&] { r.click(child<QPushButton>(w, "nextButton")); });
    r.at(52'100, [&] { r.click(child<QPushButton>(w, "confirmButton")); }); // a tenth of a second past a whole second
    r.pauseMs = 12'345;
    r.at(61'200, [&] { r.click(child<QPushButton>(w, "pauseButton")); });
    r.at(80'777, [&] { r.click(child<QPushButton>(w, "helpButton")); });
    r.at(85'000, [&] { r.click(child<QRadioButton>(w, "circleC")); });
    r.at(85'500, [&] { r.click(child<QPushButton>(w, "nextButton")); });
    r.at(86'001, [&] { r.click(child<QPushButton>(w, "confirmButton")); }); // refused: the clock stands
    r.at(90'900, [&] { r.click(child<QPushButton>(w, "helpButton")); });
    r.at(91'950, [&] { r.click(child<QPushButton>(w, "confirmButton")); });
    r.at(100'050, [&] { r.click(child<QPushButton>(w, "hideTimeButton")); });
    r.at(170'000, [&] { r.click(child<QPushButton>(w, "hideTimeButton")); });
    r.at(175'432, [&] { r.click(child<QRadioButton>(w, "circleA")); });
    r.at(175'433, [&] { r.click(child<QPushButton>(w, "nextButton")); });
    r.at(176'999, [&] { r.click(child<QPushButton>(w, "confirmButton")); });
    r.pauseMs = 3'210;
    r.at(230'123, [&] { r.click(child<QPushButton>(w, "pauseButton")); });
    if (ending == QLatin1String("time out")) {
        r.at(520'000); // the time runs out on the way
        return;
    }
    r.f.fake.answerNext(Platform::kYes);
    if (ending == QLatin1String("End Section"))
        r.at(240'523, [&] { r.click(child<QPushButton>(w, "endSectionButton")); });
    else
        r.at(240'523, [&] { w.close(); });
    r.at(250'000);
}

} // namespace

void TestTickWakes::sameScreenEitherWay_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("endingBox");
    QTest::newRow("time out") << "time out" << kExpired;
    QTest::newRow("End Section, Yes") << "End Section" << kEndSection;
    QTest::newRow("title bar close, Yes") << "title bar" << kEndSection;
}

void TestTickWakes::sameScreenEitherWay()
{
    QFETCH(QString, ending);
    QFETCH(QString, endingBox);

    ScriptedRun every(SectionWindow::TickMode::EveryMillisecond);
    runScript(every, ending);
    ScriptedRun onChange(SectionWindow::TickMode::OnChange);
    runScript(onChange, ending);

    QCOMPARE(onChange.record, every.record);

    // The script reached what it is there for.
    const auto noted = [&](const QString &change) {
        return std::any_of(every.record.cbegin(), every.record.cend(),
                           [&](const QString &line) { return line.endsWith(change); });
    };
    for (const QString &change :
         {QStringLiteral("time:  6: 00"), QStringLiteral("time:  4: 59"), QStringLiteral("time:  "),
          QStringLiteral("pace:  2 . 9"), QStringLiteral("pace:  2 . 0"), QStringLiteral("flash:  "),
          QStringLiteral("flash, help shown: ++"), QStringLiteral("time and pace shown: --"),
          QStringLiteral("box: ") + kRefused, QStringLiteral("box: ") + endingBox,
          QStringLiteral("window, answer page shown: -1")})
        QVERIFY2(noted(change), qPrintable(change));
    QVERIFY(every.record.join(u'\n').contains(QStringLiteral("recorded: question 3 at")));
    QCOMPARE(every.f.s.DayOffset.value(), 86400); // midnight passed
    // A small share of the every-millisecond wakes.
    QVERIFY2(onChange.f.fake.wakes * 50 < every.f.fake.wakes,
             qPrintable(QStringLiteral("%1 against %2").arg(onChange.f.fake.wakes).arg(every.f.fake.wakes)));
}

void TestTickWakes::quietClockSleeps_data()
{
    QTest::addColumn<bool>("help");
    QTest::newRow("running") << false;
    QTest::newRow("help open") << true;
}

// A minute with nothing touched: about one tick a second; the stopped
// clock's flash adds the even second and the millisecond after it.
void TestTickWakes::quietClockSleeps()
{
    QFETCH(bool, help);
    SectionFixture f;
    f.fake.runTimersFor(30'000);
    if (help)
        child<QPushButton>(f.form(), "helpButton")->click();
    const int before = f.fake.wakes;
    f.fake.runTimersFor(60'000);
    const int wakes = f.fake.wakes - before;
    QVERIFY2(wakes >= 55 && wakes <= 100, qPrintable(QString::number(wakes)));
}

// A system clock set forward is no change the schedule foresees; the safety
// wake takes it in.
void TestTickWakes::clockSetForwardCaughtWithinASecond()
{
    SectionFixture f;
    f.fake.runTimersFor(10'000);
    QCOMPARE(child<SpokenLabel>(f.form(), "timeLeftLabel")->text(), QStringLiteral(" 44: 00"));
    f.fake.clock += 600.0;
    f.fake.runTimersFor(section::kLongestSleepMs);
    QCOMPARE(child<SpokenLabel>(f.form(), "timeLeftLabel")->text(), QStringLiteral(" 34: 00"));
}

// A window that stood waiting with its clock stopped starts the clock on the
// next millisecond once the section starts and it shows.
void TestTickWakes::startShownTicksOnNextMillisecond()
{
    SectionFixture f;
    f.form().hide();
    f.s.TestRunning = 0;
    f.fake.runTimersFor(1'200); // the stopped clock's next wake is 300 ms away
    f.s.TestRunning = 1;
    f.form().show();
    f.fake.runTimersFor(1);
    QCOMPARE(f.s.StartTime.value(), f.fake.clock);
    QCOMPARE(child<SpokenLabel>(f.form(), "timeLeftLabel")->text(), QStringLiteral(" 44: 00"));
}

CADENTOR_UI_TEST_MAIN(TestTickWakes)
#include "tst_tick_wakes.moc"
