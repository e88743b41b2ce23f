/*
 * Tests the history of attempts as the windows use it, with no real file dialogs or message boxes.
 * Attempts reach the store in two ways: written directly through HistoryStore by the helpers, or
 * played as a whole section, either without windows by fixtures::playSection or on a live
 * SectionFixture. The tests then drive a ProgramAtIntro or SectionFixture through its FakePlatform
 * and read the store again with kept. The FakePlatform holds the shared test state: answerNext and
 * savePaths are set before the click that needs them, and boxes records every box shown, which
 * boxesTitled and the checks count afterwards.
 */
#include "platform/fake_platform.h"
#include "support/page_snapshot.h"
#include "support/path_csv.h"
#include "support/played_section.h"
#include "support/program_at_intro.h"
#include "support/saved_fixtures.h"
#include "support/section_fixture.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/history/history_store.h"
#include "core/history/live_attempt.h"
#include "core/review/answer_page_content.h"
#include "core/review/section_results.h"
#include "core/saved/saved_test_file.h"
#include "core/session/session.h"
#include "ui/answer_page.h"
#include "ui/history_window.h"
#include "ui/intro_window.h"
#include "ui/pacing_window.h"
#include "ui/score_trend_chart.h"
#include "ui/splash_window.h"
#include "ui/topics_window.h"
#include "ui/twips.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

QDateTime at(const char *text)
{
    // A text that is not ISO gives an invalid QDateTime. A text with an offset keeps that offset,
    // so an attempt recorded with +02:00 is later shown at its own clock time.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// A past GRE Math attempt as the history keeps it.
Attempt pastAttempt(const char *recordedAt, std::optional<SkillLevel> level, int score)
{
    // Only the score, date and level vary. The other values are derived or fixed. For score 520,
    // sectionScore is (520 - 200) / 10 = 32 and percentile is 52; for 700 they are 50 and 70.
    Attempt a;
    a.recordedAt = at(recordedAt);
    a.testKind = int(SectionKind::GreMath);
    a.testNumber = 1;
    a.level = level;
    a.displayedScore = score;
    a.sectionScore = (score - 200) / 10;
    a.percentile = score / 10;
    a.rightAnswers = 20;
    // 2400 seconds is the 40:00 that attemptsNewestFirst expects in the Time Used column.
    a.secondsUsed = 2400;
    a.AbilityScore = Tenths::fromCount(350);
    a.SetSize = 28;
    a.CurrentQuestion = 29;
    return a;
}

qint64 record(const QString &path, const Attempt &a)
{
    // Each call opens its own store on the path. The path may already hold attempts, and each new
    // record is added to them.
    HistoryStore store(path);
    const HistoryResult<qint64> id = store.record(a);
    // 0 stands for a failed record, because the value is read only when the result holds one.
    // Callers test for id > 0 where the write matters.
    return id ? *id.value : 0;
}

// A whole section played without windows, `secondsEach` on every question,
// and recorded in the history at `path` as finished: its answer page's
// content and its id (0 when it could not be recorded).
struct RecordedSection {
    review::AnswerPageContent content;
    qint64 id;
};
// The attempt is always marked Finished, whatever the number of answers. For 28 answers at 85
// seconds each, ElapsedSeconds is 2380.
RecordedSection recordFinished(const QString &path, Session &played, SkillLevel level, const QString &answers,
                               int secondsEach, BuildConfig config = kDeliveredBuild)
{
    // The list gives one time per answer, all equal to secondsEach.
    fixtures::playSection(played, level, answers, QList<int>(answers.size(), secondsEach), config);
    review::recordResults(played);
    const review::AnswerPageContent content = review::buildAnswerPage(played);
    SectionFacts facts;
    facts.level = level;
    facts.ending = SectionEnd::Finished;
    // ElapsedSeconds is set after the page content is built but before liveAttempt reads the
    // session, so it reaches the recorded attempt.
    played.ElapsedSeconds = int(answers.size()) * secondsEach;
    return {content, record(path, liveAttempt(played, content.result, facts))};
}

std::vector<Attempt> kept(const QString &path)
{
    HistoryStore store(path);
    HistoryResult<AttemptList> all = store.attempts();
    // A history that cannot be listed looks empty here. Tests that expect no attempts cannot tell
    // a missing file from an unreadable one.
    return all ? all.value->readable : std::vector<Attempt>{};
}

using Program = ProgramAtIntro;

void selectRow(HistoryWindow &window, int row)
{
    // The table is looked up by its object name on every call, so the helpers keep no pointer into
    // the window.
    child<QTableWidget>(window, "attemptsTable")->selectRow(row);
}

QStringList column(const HistoryWindow &window, int column)
{
    // Each row's text is taken from the given column index, top to bottom, in the order the window
    // sorted the rows.
    QStringList out;
    for (int row = 0; row < child<QTableWidget>(window, "attemptsTable")->rowCount(); ++row)
        out << child<QTableWidget>(window, "attemptsTable")->item(row, column)->text();
    return out;
}

// A short section on the section window: two questions answered, a pause of
// 30 seconds on the second, 20 seconds in the help, then End Section.
void playShortSection(SectionFixture &f)
{
    // The hook runs while a box is open. Moving the fake clock 30 seconds inside the Pause box
    // gives the pauseSeconds of 30 that liveSectionIsRecordedOnce expects.
    f.fake.whileBoxOpen = [&f](const FakePlatform::Box &box) {
        if (box.title == QLatin1String("Pause"))
            f.fake.advance(30);
    };
    f.tick();
    f.tick();
    // The runFor spans are 61, 20, 15, 25 and 10. Together they make the 131 seconds expected as
    // secondsUsed; the 30 paused seconds and the 20 help seconds are not counted.
    f.runFor(61);
    f.answer(2);
    f.tick();
    f.runFor(20);
    child<QPushButton>(f.form(), "pauseButton")->click();
    f.runFor(15);
    child<QPushButton>(f.form(), "helpButton")->click();
    // The clock moves between the two Help clicks, which is the 20 help seconds recorded.
    f.fake.advance(20);
    child<QPushButton>(f.form(), "helpButton")->click();
    f.runFor(25);
    f.answer(3);
    f.tick();
    f.runFor(10);
    // A Yes reply is queued for the question End Section raises, so the section ends early instead
    // of running on.
    f.fake.answerNext(Platform::kYes);
    child<QPushButton>(f.form(), "endSectionButton")->click();
    // The hook is cleared so that later Pause boxes in the same fixture do not move the clock.
    f.fake.whileBoxOpen = nullptr;
}

int boxesTitled(const FakePlatform &fake, const QString &title)
{
    // The count is by exact title. The tests use it to check that the History box appeared never,
    // or just once.
    return int(std::count_if(fake.boxes.begin(), fake.boxes.end(),
                             [&](const FakePlatform::Box &b) { return b.title == title; }));
}

} // namespace

// The history as the windows use it: a live section recorded once, the
// History window's table, trend, Open, Delete and export, its buttons, and
// a history that cannot be written.
class TestHistoryWindow : public QObject {
    Q_OBJECT
private slots:
    void liveSectionIsRecordedOnce();
    void reviewOfASavedTestIsNotRecorded();
    void attemptsNewestFirst();
    void openShowsThePastAttempt();
    void pastAttemptOpensCleanEveryTime();
    void attemptOfAnotherTestOpensWithItsItems();
    void topicsButtonOpensTheTopicsWindow();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void exportWritesTheTable();
    void unreadableAttemptsAreLeftOutAndCounted();
    void damagedHistoryIsSetAsideAndTold();
    void unusableHistoryCostsNothing_data();
    void unusableHistoryCostsNothing();
    void buttonsCoverNothingDesigned_data();
    void buttonsCoverNothingDesigned();
};

void TestHistoryWindow::liveSectionIsRecordedOnce()
{
    SectionFixture f(2, 1, 12000, SkillLevel::High);
    const QString path = f.historyFolder.filePath(QStringLiteral("history.sqlite"));
    playShortSection(f);
    QVERIFY(f.answerPageShown());
    // No History box means the record went through without telling the candidate anything.
    QCOMPARE(boxesTitled(f.fake, QStringLiteral("History")), 0);

    std::vector<Attempt> all = kept(path);
    QCOMPARE(all.size(), std::size_t(1));
    HistoryStore store(path);
    const Attempt a = *store.attempt(all[0].id).value;
    QCOMPARE(a.testKind, int(SectionKind::GreMath));
    QCOMPARE(a.level, std::optional(SkillLevel::High));
    QCOMPARE(a.ending, SectionEnd::EndedEarly);
    QCOMPARE(a.pauseCount.value(), 1);
    QCOMPARE(a.pauseSeconds.value(), 30);
    QCOMPARE(a.helpSeconds.value(), 20);
    QCOMPARE(a.secondsUsed, 61 + 20 + 15 + 25 + 10); // the clock stood still in the pause and the help
    // The recorded time must lie within ten minutes of now, which leaves room for a slow run.
    QVERIFY(std::abs(a.recordedAt.secsTo(QDateTime::currentDateTime())) < 600);
    // The result as the page shows it, and the page's values.
    const review::AnswerPageContent content = review::buildAnswerPage(f.s);
    QCOMPARE(a.rightAnswers, content.right.total());
    QCOMPARE(a.percentile, content.result.percentile);
    QVERIFY(child<QPlainTextEdit>(f.windows->answerPage(), "scoreBox")
                ->toPlainText()
                .contains(QString::number(a.displayedScore)));
    // The stored attempt holds enough to rebuild the saved test of the section it came from.
    QVERIFY(toSavedTest(a).sameAs(savedTestOf(f.s)));

    // The page built again, from the same record or from an attempt opened
    // in the History window, adds nothing.
    f.windows->showPastAttempt();
    // Building the page again from the same session must not add a second record.
    QCOMPARE(kept(path).size(), std::size_t(1));
    QTest::mouseClick(f.windows->answerPage().findChild<QPushButton *>(QStringLiteral("historyButton")),
                      Qt::LeftButton);
    HistoryWindow &history = f.windows->historyWindow();
    QCOMPARE(child<QTableWidget>(history, "attemptsTable")->rowCount(), 1);
    selectRow(history, 0);
    child<QPushButton>(history, "openButton")->click();
    QVERIFY(f.windows->answerPage().isVisible());
    QCOMPARE(kept(path).size(), std::size_t(1));
}

// A saved test opened for review shows its answer page but writes no attempt and raises no History
// box.
void TestHistoryWindow::reviewOfASavedTestIsNotRecorded()
{
    fixtures::SaveFolder saved;
    Session played;
    fixtures::playSection(played, SkillLevel::Medium, QStringLiteral("RRWRR"), {60, 60, 60, 60, 60});
    QVERIFY(fixtures::writeAll(saved.file(), encodeSavedTest(savedTestOf(played))));

    Program p;
    // The Yes is queued for the box that the Review click raises.
    p.fake.answerNext(Platform::kYes);
    QTest::mouseClick(child<QPushButton>(p.w.introWindow(), "reviewButton"), Qt::LeftButton);
    QVERIFY(p.w.answerPage().isVisible());
    QVERIFY(kept(p.history()).empty());
    QCOMPARE(boxesTitled(p.fake, QStringLiteral("History")), 0);
}

void TestHistoryWindow::attemptsNewestFirst()
{
    Program p;
    record(p.history(), pastAttempt("2024-05-01T09:00:00+02:00", SkillLevel::Low, 520));
    record(p.history(), pastAttempt("2024-05-03T09:00:00+02:00", SkillLevel::High, 700));
    // This is 01:30 UTC on 3 May, so the instant falls between the 2 May and 3 May 09:00 attempts.
    // The table therefore lists it as the third newest.
    record(p.history(), pastAttempt("2024-05-02T21:30:00-04:00", SkillLevel::Medium, 610)); // 3 May, 01:30 UTC
    Attempt gmat = pastAttempt("2024-05-04T09:00:00+02:00", std::nullopt, 45);
    gmat.testKind = int(SectionKind::GmatQuant);
    gmat.sectionScore = 45; // GMAT shows the section score itself
    record(p.history(), gmat);

    HistoryWindow &window = p.openHistory();
    QVERIFY(window.isVisible());
    // The GMAT attempt has no level and comes first, being the newest, so it shows "not known".
    QCOMPARE(column(window, HistoryWindow::Level),
             (QStringList{QStringLiteral("not known"), QStringLiteral("High"), QStringLiteral("Medium"),
                          QStringLiteral("Low")}));
    QCOMPARE(column(window, HistoryWindow::Score),
             (QStringList{QStringLiteral("45"), QStringLiteral("700"), QStringLiteral("610"), QStringLiteral("520")}));
    // The date is shown at the clock time written with its own +02:00 offset.
    QCOMPARE(column(window, HistoryWindow::Date).front(), QStringLiteral("2024-05-04 09:00"));
    QCOMPARE(column(window, HistoryWindow::Ending).front(), QStringLiteral("Finished"));
    QCOMPARE(column(window, HistoryWindow::TimeUsed).front(), QStringLiteral("40:00"));

    // The trend holds this build's section only, oldest first, each score
    // painted at its height.
    const ScoreTrend &trend = child<ScoreTrendChart>(window, "trendChart")->trend();
    // The GMAT attempt is left out of the trend, and the rest run oldest first. The 610 of 3 May
    // 01:30 UTC therefore comes before the 700 of 3 May 07:00 UTC.
    QCOMPARE(trend.points.size(), std::size_t(3));
    QCOMPARE(trend.points[0].score, 520);
    QCOMPARE(trend.points[1].score, 610);
    QCOMPARE(trend.points[2].score, 700);
    const QImage image = child<ScoreTrendChart>(window, "trendChart")->grab().toImage();
    // Each point's centre is computed from the chart's current size with the same pointAt the
    // chart uses. The pixel there must be the point colour, compared without alpha through rgb().
    for (int i = 0; i < 3; ++i) {
        const QPoint c = ScoreTrendChart::pointAt(child<ScoreTrendChart>(window, "trendChart")->size(), trend, i,
                                                  trend.points[std::size_t(i)].score)
                             .toPoint();
        QCOMPARE(image.pixel(c), QColor::fromRgba(ScoreTrendChart::kPointColour).rgb());
    }

    // Only an attempt of this build's section opens here.
    QVERIFY(!child<QPushButton>(window, "openButton")->isEnabled());
    selectRow(window, 0);
    QVERIFY(!child<QPushButton>(window, "openButton")->isEnabled());
    QVERIFY(child<QPushButton>(window, "deleteButton")->isEnabled());
    selectRow(window, 1);
    QVERIFY(child<QPushButton>(window, "openButton")->isEnabled());
}

void TestHistoryWindow::openShowsThePastAttempt()
{
    Program p;
    Session played;
    const auto [content, id] =
        recordFinished(p.history(), played, SkillLevel::Low, QStringLiteral("RRRWRRRRWRRRWRRRWRRRWRRRWRRR"), 85);
    QVERIFY(id > 0);

    HistoryWindow &window = p.openHistory();
    selectRow(window, 0);
    child<QPushButton>(window, "openButton")->click();

    // Opening an attempt from the History window hides the intro window and shows the answer page.
    QVERIFY(p.w.introWindow().isHidden());
    AnswerPage &page = p.w.answerPage();
    QVERIFY(page.isVisible());
    QCOMPARE(child<QPlainTextEdit>(page, "scoreBox")->toPlainText(), asShown(content.result.scoreBox));
    for (const review::AnswerRow &row : content.rows) {
        QCOMPARE(gridRow(page, row.question).yourAnswer->text(), row.yourAnswer);
        QCOMPARE(gridRow(page, row.question).rightAnswer->text(), row.rightAnswer);
        QCOMPARE(gridRow(page, row.question).time->text(), row.time);
    }
    // With its Pacing and Path, which knows the level and the ending.
    QVERIFY(p.w.hasPacingWindow() && p.w.pacingWindow().isVisible());
    const review::PacingReplay &r = p.w.pacingWindow().replay();
    QCOMPARE(r.level, std::optional(SkillLevel::Low));
    QCOMPARE(r.ending, review::ReplayEnding::Finished);
    // The Path the window replays must match a replay built directly from the session that was
    // played, at the same level.
    QCOMPARE(pathCsv(r), pathCsv(review::pacingReplay(played, SkillLevel::Low, std::nullopt, std::nullopt)));
    // An opened attempt is not recorded again.
    QCOMPARE(kept(p.history()).size(), std::size_t(1));
}

// The program runs test 1; an attempt of test 2 opens with test 2's items
// and keys, not with the items test 1 has at the same bank indices.
void TestHistoryWindow::attemptOfAnotherTestOpensWithItsItems()
{
    Program p;
    Session played;
    const auto [content, id] =
        recordFinished(p.history(), played, SkillLevel::High, QStringLiteral("RWRRWRRRWRRRWRRRWRRRWRRRWRRR"), 90,
                       {SectionKind::GreMath, 2});
    QVERIFY(id > 0);

    HistoryWindow &window = p.openHistory();
    selectRow(window, 0);
    QVERIFY(child<QPushButton>(window, "openButton")->isEnabled());
    child<QPushButton>(window, "openButton")->click();

    QCOMPARE(p.s.TestNumber.value(), 2);
    AnswerPage &page = p.w.answerPage();
    QCOMPARE(child<QPlainTextEdit>(page, "scoreBox")->toPlainText(), asShown(content.result.scoreBox));
    for (const review::AnswerRow &row : content.rows)
        QCOMPARE(gridRow(page, row.question).rightAnswer->text(), row.rightAnswer);
    // Opening the attempt loads test 2's question texts at every bank index the played section
    // used, from question 1 to question 28.
    for (int q = 1; q <= 28; ++q)
        QCOMPARE(p.s.QuestionText[played.BankIndex[q]], played.QuestionText[played.BankIndex[q]]);
}

// An attempt opened again after other pages (its help shut, an explanation
// shown, another attempt opened with its help left open) shows the very
// same pixels, under a title that names it.
void TestHistoryWindow::pastAttemptOpensCleanEveryTime()
{
    Program p;
    // The first attempt has 28 answers and is recorded as Finished. The second has 10 answers and
    // is recorded as EndedEarly.
    for (const auto &[when, level, answers] :
         {std::tuple{"2024-05-01T09:00:00+02:00", SkillLevel::Low, QStringLiteral("RRRWRRRRWRRRWRRRWRRRWRRRWRRR")},
          std::tuple{"2024-05-01T15:30:00+02:00", SkillLevel::Medium, QStringLiteral("RWRWRWRWRW")}}) {
        Session played;
        fixtures::playSection(played, level, answers, QList<int>(answers.size(), 85));
        SectionFacts facts;
        facts.level = level;
        facts.ending = answers.size() == 28 ? SectionEnd::Finished : SectionEnd::EndedEarly;
        Attempt a = liveAttempt(played, review::recordResults(played), facts);
        // The recorded time is replaced by a fixed one, so the window titles checked below do not
        // depend on when the test runs.
        a.recordedAt = at(when);
        QVERIFY(record(p.history(), a) > 0);
    }
    HistoryWindow &window = p.openHistory();
    auto open = [&](int row) {
        selectRow(window, row);
        child<QPushButton>(window, "openButton")->click();
        return &p.w.answerPage();
    };

    // The rows run newest first, so row 1 is the older 09:00 attempt.
    AnswerPage *page = open(1);
    QCOMPARE(page->windowTitle(), QStringLiteral("ANSWER PAGE: 2024-05-01 09:00, GRE Math test 1, Low level"));
    QCOMPARE(p.w.pacingWindow().windowTitle(),
             QStringLiteral("Pacing and Path: 2024-05-01 09:00, GRE Math test 1, Low level"));
    // The page's pixels, the Pacing chart's pixels and the page's control texts are kept, to
    // compare after the other pages have changed the windows.
    const QImage firstPage = page->grab().toImage();
    const QImage firstChart = child(p.w.pacingWindow(), "chart")->grab().toImage();
    const QMap<QString, QString> firstControls = pageOf(page);

    child<QPushButton>(*page, "helpButton")->click();
    gridRow(*page, 3).explainButton->click();
    page = open(0);
    QCOMPARE(page->windowTitle(), QStringLiteral("ANSWER PAGE: 2024-05-01 15:30, GRE Math test 1, Medium level"));
    child<QPushButton>(*page, "helpButton")->click();
    child<QPushButton>(*page, "helpButton")->click();

    // The first attempt, opened again, must look exactly as it did the first time, with no trace
    // of the help, the explanation or the other attempt.
    page = open(1);
    QCOMPARE(pageOf(page), firstControls);
    QCOMPARE(page->grab().toImage(), firstPage);
    QCOMPARE(child(p.w.pacingWindow(), "chart")->grab().toImage(), firstChart);
    QCOMPARE(page->windowTitle(), QStringLiteral("ANSWER PAGE: 2024-05-01 09:00, GRE Math test 1, Low level"));
}

// The History window's Topics button stands clear of its other controls
// and opens the Topics window.
void TestHistoryWindow::topicsButtonOpensTheTopicsWindow()
{
    Program p;
    HistoryWindow &window = p.openHistory();
    QVERIFY(child<QPushButton>(window, "topicsButton")->isVisible());
    // Every visible widget is checked against the button in window coordinates. Ancestors and
    // descendants are skipped, because they contain the button or lie inside it.
    for (QWidget *other : window.findChildren<QWidget *>()) {
        if (other == child<QPushButton>(window, "topicsButton") || !other->isVisible()
            || other->isAncestorOf(child<QPushButton>(window, "topicsButton"))
            || child<QPushButton>(window, "topicsButton")->isAncestorOf(other))
            continue;
        const QRect mine(child<QPushButton>(window, "topicsButton")->mapTo(&window, QPoint(0, 0)),
                         child<QPushButton>(window, "topicsButton")->size());
        const QRect theirs(other->mapTo(&window, QPoint(0, 0)), other->size());
        QVERIFY2(!mine.intersects(theirs), qPrintable(other->objectName()));
    }
    child<QPushButton>(window, "topicsButton")->click();
    QVERIFY(p.w.hasTopicsWindow() && p.w.topicsWindow().isVisible());
}

void TestHistoryWindow::deleteAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("left");
    // No keeps both attempts, and Yes deletes the selected one.
    QTest::newRow("no keeps it") << int(Platform::kNo) << 2;
    QTest::newRow("yes deletes it") << int(Platform::kYes) << 1;
}

void TestHistoryWindow::deleteAsksFirst()
{
    QFETCH(int, answer);
    Program p;
    record(p.history(), pastAttempt("2024-05-01T09:00:00+02:00", SkillLevel::Low, 520));
    const qint64 newer = record(p.history(), pastAttempt("2024-05-03T09:00:00+02:00", SkillLevel::High, 700));
    HistoryWindow &window = p.openHistory();
    // Row 0 is the newer 700 attempt of 3 May, whose date the question must name.
    selectRow(window, 0);
    p.fake.answerNext(answer);
    child<QPushButton>(window, "deleteButton")->click();

    QCOMPARE(p.fake.boxes.size(), std::size_t(1));
    QCOMPARE(p.fake.boxes[0].style, Platform::BoxStyle::Question);
    QVERIFY2(p.fake.boxes[0].text.contains(QStringLiteral("2024-05-03 09:00")), qPrintable(p.fake.boxes[0].text));
    const std::vector<Attempt> left = kept(p.history());
    QTEST(int(left.size()), "left");
    QTEST(child<QTableWidget>(window, "attemptsTable")->rowCount(), "left");
    // The newer attempt is still in the store exactly when the answer was No.
    QCOMPARE(std::any_of(left.begin(), left.end(), [&](const Attempt &a) { return a.id == newer; }),
             answer == Platform::kNo);
}

void TestHistoryWindow::exportWritesTheTable()
{
    Program p;
    record(p.history(), pastAttempt("2024-05-01T09:00:00+02:00", SkillLevel::Low, 520));
    record(p.history(), pastAttempt("2024-05-03T09:00:00+02:00", std::nullopt, 700));
    const QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("history.csv"));
    HistoryWindow &window = p.openHistory();
    // The queued path answers the save dialog that Export opens.
    p.fake.savePaths.push_back(csv);
    child<QPushButton>(window, "exportButton")->click();

    // The file must hold exactly what attemptsCsv makes of the window's attempts.
    QCOMPARE(QString::fromUtf8(fixtures::readAll(csv)), attemptsCsv(window.attempts()));
    const QStringList lines = QString::fromUtf8(fixtures::readAll(csv)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 4);
    // After the header comes the newest attempt, with its date in stored ISO form and offset, the
    // test's name, an empty level field for the unknown level, and score 700.
    QVERIFY(lines[1].startsWith(QStringLiteral("2024-05-03T09:00:00+02:00,GRE Math,,700,")));
}

// A history file that is no database is moved aside under a dated name;
// the candidate is told once where it went, and the section goes into the
// new history.
void TestHistoryWindow::unreadableAttemptsAreLeftOutAndCounted()
{
    // An attempt edited into values no section gives (a percentile of 1000)
    // is neither listed nor drawn; the window says it could not be read.
    Program p;
    record(p.history(), pastAttempt("2024-05-01T09:00:00+02:00", SkillLevel::Low, 520));
    const qint64 edited = record(p.history(), pastAttempt("2024-05-02T09:00:00+02:00", SkillLevel::High, 700));
    record(p.history(), pastAttempt("2024-05-03T09:00:00+02:00", SkillLevel::Medium, 610));
    {
        // A separate named connection edits the file outside the store. It is opened in a scope so
        // that the handle is gone before removeDatabase, which Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("editor"));
        db.setDatabaseName(p.history());
        QVERIFY(db.open());
        QSqlQuery q(db);
        // A percentile of 1000 is a value no section produces.
        QVERIFY(q.exec(QStringLiteral("UPDATE attempts SET percentile = 1000 WHERE id = %1").arg(edited)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("editor"));

    HistoryWindow &window = p.openHistory();
    // Only the two untouched attempts are listed, still newest first.
    QCOMPARE(column(window, HistoryWindow::Score), (QStringList{QStringLiteral("610"), QStringLiteral("520")}));
    QCOMPARE(child<QLabel>(window, "statusLabel")->text(),
             QStringLiteral("2 attempts; 1 attempt could not be read: the history file was damaged or edited."));
    QCOMPARE(child<ScoreTrendChart>(window, "trendChart")->trend().points.size(), std::size_t(2));
    QVERIFY(std::none_of(window.attempts().begin(), window.attempts().end(),
                         [&](const Attempt &a) { return a.id == edited; }));
}

void TestHistoryWindow::damagedHistoryIsSetAsideAndTold()
{
    SectionFixture f;
    const QString path = f.historyFolder.filePath(QStringLiteral("history.sqlite"));
    // 300 copies of a CSV header line make a file that is not a SQLite database.
    const QByteArray damaged = QByteArray("Date,Section,Level\r\n").repeated(300);
    QVERIFY(fixtures::writeAll(path, damaged));
    playShortSection(f);

    QVERIFY(f.answerPageShown());
    QCOMPARE(boxesTitled(f.fake, QStringLiteral("History")), 1);
    const QStringList aside =
        QDir(f.historyFolder.path()).entryList({QStringLiteral("history-damaged-*.sqlite")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(fixtures::readAll(f.historyFolder.filePath(aside[0])), damaged);
    const auto told = std::find_if(f.fake.boxes.begin(), f.fake.boxes.end(),
                                   [](const FakePlatform::Box &b) { return b.title == QLatin1String("History"); });
    QVERIFY2(told->text.contains(aside[0]), qPrintable(told->text));
    // The section played afterwards goes into a new history at the original path.
    QCOMPARE(kept(path).size(), std::size_t(1));
}

void TestHistoryWindow::unusableHistoryCostsNothing_data()
{
    // Root writes into a read-only folder whatever its bits say; a file
    // where the folder should be stops everyone.
    QTest::addColumn<QString>("place");
    // Each row makes the history path unusable in a different way.
    QTest::newRow("a file in the folder's place") << QStringLiteral("file");
    QTest::newRow("read-only folder") << QStringLiteral("read-only");
}

void TestHistoryWindow::unusableHistoryCostsNothing()
{
    QFETCH(QString, place);
    if (place == QLatin1String("read-only") && ::geteuid() == 0)
        QSKIP("root writes into a read-only folder; the other row stands for it");

    // The same section is played with a working history first, as the baseline to compare against.
    SectionFixture good;
    playShortSection(good);
    QCOMPARE(kept(good.historyFolder.filePath(QStringLiteral("history.sqlite"))).size(), std::size_t(1));

    SectionFixture bad;
    QString path;
    if (place == QLatin1String("file")) {
        // A plain file where the folder should be means no path inside it can be created.
        QVERIFY(fixtures::writeAll(bad.historyFolder.filePath(QStringLiteral("not-a-folder")), "x"));
        path = bad.historyFolder.filePath(QStringLiteral("not-a-folder/history.sqlite"));
    } else {
        const QString locked = bad.historyFolder.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        // The owner keeps read and search rights but loses write, so no file can be created
        // inside.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        path = locked + QStringLiteral("/history.sqlite");
    }
    // The path is changed before the section is played, so the record made at its end goes there.
    bad.windows->setHistoryPath(path);
    playShortSection(bad);

    QVERIFY(bad.answerPageShown());
    QCOMPARE(boxesTitled(bad.fake, QStringLiteral("History")), 1);
    const auto told = std::find_if(bad.fake.boxes.begin(), bad.fake.boxes.end(),
                                   [](const FakePlatform::Box &b) { return b.title == QLatin1String("History"); });
    QVERIFY2(told->text.startsWith(QStringLiteral("The history could not be saved: ")), qPrintable(told->text));
    // The page the candidate sees is the same as in the run that had a working history.
    QCOMPARE(pageOf(&bad.windows->answerPage()), pageOf(&good.windows->answerPage()));
    // The boxes of the section and the page are the same as with a history.
    QStringList others = bad.boxTexts();
    others.removeAll(told->text);
    // The History box is the only box added. Every other box of the section and the page stays the
    // same.
    QCOMPARE(others, good.boxTexts());
}

void TestHistoryWindow::buttonsCoverNothingDesigned_data()
{
    QTest::addColumn<bool>("onIntro");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("opens");
    // The rectangles are in twips: the button's position and size in its window's design.
    QTest::newRow("answer page: Pacing and Path")
        << false << QStringLiteral("pacingButton") << QStringLiteral("Pacing and Path") << QRect(2340, 2400, 1995, 375)
        << QStringLiteral("PacingWindow");
    QTest::newRow("answer page: History") << false << QStringLiteral("historyButton") << QStringLiteral("History")
                                          << QRect(2340, 2880, 1995, 375) << QStringLiteral("HistoryWindow");
    QTest::newRow("intro window: History") << true << QStringLiteral("historyButton") << QStringLiteral("History")
                                           << QRect(7080, 45, 1815, 375) << QStringLiteral("HistoryWindow");
}

void TestHistoryWindow::buttonsCoverNothingDesigned()
{
    QFETCH(bool, onIntro);
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, opens);
    Program p;
    // The cast gives both branches of the conditional one type.
    QWidget *window = onIntro ? static_cast<QWidget *>(&p.w.introWindow()) : &p.w.answerPage();
    window->show();
    auto *button = window->findChild<QPushButton *>(name);
    QVERIFY(button);
    // The button must sit exactly at its designed rectangle.
    QCOMPARE(twips::rect(button), twips);
    QTEST(button->text(), "caption");
    QVERIFY(button->isVisible());
    // Clear of every designed control, shown or not, and inside the window.
    QVERIFY(twips::rect(window).contains(twips));
    // Only direct children are compared. Those whose twips rectangle is null are skipped.
    for (QWidget *other : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == button || twips::rect(other).isNull())
            continue;
        QVERIFY2(!twips::rect(other).intersects(twips), qPrintable(other->objectName()));
    }
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget *opened = nullptr;
    // The click must have shown a top-level window with the expected object name.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == opens && top->isVisible())
            opened = top;
    QVERIFY(opened);
}

CADENTOR_UI_TEST_MAIN(TestHistoryWindow)
#include "tst_history_window.moc"
