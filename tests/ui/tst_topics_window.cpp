/*
 * Drives the Topics window through the program's own windows. A Program builds a session, a fake
 * platform and the Windows over a history file in a temporary folder, can record three played
 * attempts into it, then starts the program and closes the splash so the intro window is up.
 * openTopics reaches the Topics window the way a candidate does, and each test checks what the
 * window shows against the report functions run on the same kept attempts. The window's figures,
 * missed rows and CSV files must therefore match the core's own. Small helpers flatten tables and
 * combo boxes to strings, find a missed row and deliver a double click.
 */
#include "platform/fake_platform.h"
#include "support/played_section.h"
#include "support/saved_fixtures.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/history/history_store.h"
#include "core/history/live_attempt.h"
#include "core/report/attempt_bank.h"
#include "core/report/missed_questions.h"
#include "core/review/answer_page_content.h"
#include "core/review/section_results.h"
#include "core/session/session.h"
#include "ui/explanation_viewer.h"
#include "ui/history_window.h"
#include "ui/intro_window.h"
#include "ui/shape.h"
#include "ui/splash_window.h"
#include "ui/topics_window.h"
#include "ui/windows.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Topics by bank index, so every topic turns up in a section.
std::optional<bank::Topic> topicByIndex(int, int bankIndex)
{
    // The first argument is ignored, and the topic cycles with the bank index through the first
    // four entries of bank::kTopics: bank index 7 gives 7 % 4 = 3 and kTopics[3]. This is why the
    // topics table has four topic rows.
    return bank::kTopics[std::size_t(bankIndex % 4)];
}

// A GRE Math section played on the delivered bank, kept as the history
// keeps it, under another test number where asked.
Attempt playedAttempt(const char *recordedAt, int testNumber, SkillLevel level, const QString &answers,
                      SectionEnd ending)
{
    // Each call plays on a fresh Session, so the three attempts share no state. The section is
    // played with `answers` and with a list of the same length whose every entry is 75.
    Session s;
    fixtures::playSection(s, level, answers, QList<int>(answers.size(), 75));
    SectionFacts facts;
    facts.level = level;
    facts.ending = ending;
    // The attempt is built from the results recorded on the played session. Its time and test
    // number are then overwritten, since the windows order and label attempts by them.
    Attempt a = liveAttempt(s, review::recordResults(s), facts);
    a.recordedAt = QDateTime::fromString(QString::fromLatin1(recordedAt), Qt::ISODate);
    a.testNumber = testNumber;
    return a;
}

// The program at its intro window with three attempts kept: two of test 1
// (the second ended early with questions 2 and 9 wrong), one of test 2.
struct Program {
    // The folder comes first so the history file's directory outlives everything that uses it. s
    // and fake are declared before w, so they are built before w is handed them and destroyed
    // after it.
    QTemporaryDir folder;
    Session s;
    FakePlatform fake;
    Windows w{s, fake};

    Program(bool withAttempts = true)
    {
        // The path is set before anything is written, so the windows and the HistoryStore below
        // use the same file inside the temporary folder.
        w.setHistoryPath(history());
        // The windows use the same topic rule that the tests pass to report::bankItems for their
        // expected figures, so both sides agree.
        w.topicOf = topicByIndex;
        if (withAttempts) {
            // Attempts are written before start, so the history is complete whenever a window
            // first reads it. With withAttempts false the file holds none, which emptyHistory
            // relies on.
            HistoryStore store(history());
            store.record(playedAttempt("2024-05-01T09:00:00+02:00", 1, SkillLevel::Medium,
                                       QStringLiteral("RRRWRRRRWRRRWWRWWRRWRRRRWRRW"), SectionEnd::Finished));
            store.record(playedAttempt("2024-05-02T09:00:00+02:00", 1, SkillLevel::Low, QStringLiteral("RWRRRRRRWR"),
                                       SectionEnd::EndedEarly));
            store.record(playedAttempt("2024-05-03T09:00:00+02:00", 2, SkillLevel::High, QStringLiteral("RWRRWRRRRRRW"),
                                       SectionEnd::TimeOut));
        }
        // Starting shows the splash; firing its close timer by hand leaves the program at the
        // intro window without waiting.
        w.start();
        w.splash()->closeTimerElapsed();
    }
    QString history() const { return folder.filePath(QStringLiteral("history.sqlite")); }

    TopicsWindow &openTopics()
    {
        // The intro's History button opens the History window, and only then can its Topics button
        // be clicked.
        w.introWindow().findChild<QPushButton *>(QStringLiteral("historyButton"))->click();
        child<QPushButton>(w.historyWindow(), "topicsButton")->click();
        return w.topicsWindow();
    }
    std::vector<Attempt> kept() const
    {
        // A second store on the same file reads back what was recorded.
        // missedQuestionsOpenTheirExplanation takes entry 1 as the ended-early attempt of test 1,
        // so it relies on the recording order.
        HistoryStore store(history());
        return *store.attemptsWithQuestions().value;
    }
};

// Flattens a table to one string per row, with cells joined by " | ". The tests join
// report::missedCells with the same separator, so rows compare as plain string lists. Every cell
// must hold an item.
QStringList rowTexts(const QTableWidget *t)
{
    QStringList rows;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c)
            cells << t->item(r, c)->text();
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

QStringList comboTexts(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Returns the index into window.missed() of the Wrong outcome for that test and question, or -1.
// The tests use it as a table row, since the missed table lists window.missed() in the same order.
// Not-reached entries never match.
int rowOfMissed(const TopicsWindow &window, int testNumber, int question)
{
    for (std::size_t i = 0; i < window.missed().size(); ++i) {
        const report::QuestionOutcome &o = window.missed()[i].outcome;
        if (o.testNumber == testNumber && o.question == question && o.outcome == report::Outcome::Wrong)
            return int(i);
    }
    return -1;
}

// A double click as the desktop delivers one: the second press comes as a
// press and then a double click.
void doubleClick(QWidget *w, QPoint at)
{
    // The full click makes the first press and release, so the view sees two presses, as from a
    // real double click.
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

} // namespace

// The Topics window: results by topic over the attempts chosen, the missed
// questions with their explanations, and both as CSV.
class TestTopicsWindow : public QObject {
    Q_OBJECT
private slots:
    void topicsAfterAttemptsOfTwoTests();
    void missedQuestionsOpenTheirExplanation();
    void bothViewsExportCsv();
    void emptyHistory();
};

void TestTopicsWindow::topicsAfterAttemptsOfTwoTests()
{
    Program p;
    TopicsWindow &window = p.openTopics();
    QVERIFY(window.isVisible());
    QCOMPARE(comboTexts(child<QComboBox>(window, "attemptsChoice")),
             (QStringList{QStringLiteral("All attempts (3)"), QStringLiteral("GRE Math, test 1 (2)"),
                          QStringLiteral("GRE Math, test 2 (1)")}));

    // Every attempt: the core's figures, a row a topic and one for every
    // question; 28 + 11 + 13 questions were shown.
    const report::ItemLookup items = report::bankItems(topicByIndex);
    // The expected figures come from the core run on the kept attempts, apart from the window. A
    // mismatch therefore points at how the window gathers or shows them.
    const report::TopicResults all = report::topicResults(report::outcomesOf(p.kept(), items));
    QCOMPARE(window.results().all, all.all);
    QCOMPARE(all.all.seen, 28 + 11 + 13);
    // Four topic rows, and a fifth at row 4 for every question together.
    QCOMPARE(child<QTableWidget>(window, "topicsTable")->rowCount(), 5);
    for (int row = 0; row < 4; ++row) {
        const report::TopicResult &t = all.topics[std::size_t(row)];
        QCOMPARE(child<QTableWidget>(window, "topicsTable")->item(row, TopicsWindow::Topic)->text(),
                 report::topicLabel(t));
        QCOMPARE(child<QTableWidget>(window, "topicsTable")->item(row, TopicsWindow::Seen)->text(),
                 QString::number(t.figures.seen));
        // The Share column shows the topic's own percentage, with the others' percentage in
        // brackets.
        QCOMPARE(child<QTableWidget>(window, "topicsTable")->item(row, TopicsWindow::Share)->text(),
                 QStringLiteral("%1 (%2)").arg(report::percentText(t.figures.sharePercent),
                                               report::percentText(t.others.sharePercent)));
        QCOMPARE(child<QTableWidget>(window, "topicsTable")->item(row, TopicsWindow::Recent)->text(),
                 report::recentText(t));
        // Each topic's recent list has three entries, as many as the attempts kept.
        QCOMPARE(int(t.recent.size()), 3);
    }
    QCOMPARE(child<QTableWidget>(window, "topicsTable")->item(4, TopicsWindow::Topic)->text(),
             QStringLiteral("every question"));
    // The bars are painted: the share colour is there.
    const QImage bars = child<QWidget>(window, "topicsChart")->grab().toImage();
    // Counts the pixels of the grabbed chart that exactly match the share colour; more than 200 is
    // taken to mean the bars were painted.
    int blue = 0;
    for (int y = 0; y < bars.height(); ++y)
        for (int x = 0; x < bars.width(); ++x)
            blue += bars.pixel(x, y) == QColor::fromRgba(0xFF0072B2).rgb();
    QVERIFY(blue > 200);

    // Test 2 alone: its one attempt, and only its missed questions.
    child<QComboBox>(window, "attemptsChoice")->setCurrentIndex(2);
    QCOMPARE(window.results().attempts, 1);
    QCOMPARE(window.results().all.seen, 13);
    QCOMPARE(child<QTableWidget>(window, "topicsTable")->item(4, TopicsWindow::Seen)->text(), QStringLiteral("13"));
    for (const report::MissedQuestion &m : window.missed())
        QCOMPARE(m.test, QStringLiteral("GRE Math, test 2"));
    QCOMPARE(child<QTableWidget>(window, "missedTable")->rowCount(), int(window.missed().size()));
    // Read again (the window shown once more), the choice stays.
    p.w.showTopicsWindow();
    QCOMPARE(child<QComboBox>(window, "attemptsChoice")->currentIndex(), 2);
}

void TestTopicsWindow::missedQuestionsOpenTheirExplanation()
{
    Program p;
    TopicsWindow &window = p.openTopics();
    const std::vector<Attempt> kept = p.kept();
    // The expected rows are built by the core from the kept attempts, so row order and cell text
    // are checked in one comparison.
    const auto missed = report::missedQuestions(report::outcomesOf(kept, report::bankItems(topicByIndex)));
    QStringList expected;
    for (const report::MissedQuestion &m : missed)
        expected << report::missedCells(m).join(QStringLiteral(" | "));
    QCOMPARE(rowTexts(child<QTableWidget>(window, "missedTable")), expected);
    // The attempt recorded last comes first, and the one recorded first comes last, with its
    // question 28 as the final row.
    QVERIFY(expected.front().startsWith(QStringLiteral("2024-05-03 09:00 | GRE Math, test 2 | 2 | ")));
    QVERIFY(expected.back().startsWith(QStringLiteral("2024-05-01 09:00 | GRE Math, test 1 | 28 | ")));
    QVERIFY(child<QPlainTextEdit>(window, "explanationText")
                ->toPlainText()
                .startsWith(QStringLiteral("Select a missed question")));

    // Enter on question 2 of the test 1 attempt of 2 May: its explanation,
    // with question 2's figure over the lowered text, as on the answer page.
    const Attempt &secondOfMay = kept[1];
    const int row2 = rowOfMissed(window, 1, 2);
    QVERIFY(row2 >= 0);
    // Focus and a current cell make Return act on that row, as keyboard use would.
    child<QTableWidget>(window, "missedTable")->setFocus();
    child<QTableWidget>(window, "missedTable")->setCurrentCell(row2, 0);
    QTest::keyClick(child<QTableWidget>(window, "missedTable"), Qt::Key_Return);
    // QPlainTextEdit hands back line breaks as \n, so the explanation's \r\n pairs are turned into
    // \n before comparing.
    QCOMPARE(child<QPlainTextEdit>(window, "explanationText")->toPlainText(),
             report::explanationOf(secondOfMay, 2).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(child(window, "figureBand")->isVisible());
    QVERIFY(child(window, "figureRectangle")->isVisible() && child(window, "figureSemicircle")->isVisible());
    QVERIFY(!child<QLabel>(window, "chartPicture")->isVisible());

    // A double click on question 9 of the same attempt: its chart.
    const int row9 = rowOfMissed(window, 1, 9);
    QVERIFY(row9 >= 0);
    const QModelIndex index = child<QTableWidget>(window, "missedTable")->model()->index(row9, 0);
    // Scrolling first puts the row in the viewport, so visualRect gives a point the double click
    // actually lands on.
    child<QTableWidget>(window, "missedTable")->scrollTo(index);
    const QRect cell = child<QTableWidget>(window, "missedTable")->visualRect(index);
    doubleClick(child<QTableWidget>(window, "missedTable")->viewport(), cell.center());
    QVERIFY(child<QPlainTextEdit>(window, "explanationText")
                ->toPlainText()
                .startsWith(QStringLiteral("Question # 9, your answer = ")));
    QVERIFY(child<QLabel>(window, "chartPicture")->isVisible());
    QVERIFY(!child(window, "figureRectangle")->isVisible());

    // A question never reached has no item to explain.
    const auto notReached = std::find_if(missed.begin(), missed.end(), [](const report::MissedQuestion &m) {
        return m.outcome.outcome == report::Outcome::NotReached;
    });
    QVERIFY(notReached != missed.end());
    // The index into the missed list doubles as the row number. explainRow is called directly
    // because rowOfMissed, which matches Wrong only, cannot find a not-reached entry.
    window.explainRow(int(notReached - missed.begin()));
    QVERIFY(child<QPlainTextEdit>(window, "explanationText")
                ->toPlainText()
                .endsWith(QStringLiteral("was not reached, so no item was "
                                         "chosen for it.")));
    QVERIFY(!child(window, "figureBand")->isVisible());
}

void TestTopicsWindow::bothViewsExportCsv()
{
    Program p;
    TopicsWindow &window = p.openTopics();
    const QTemporaryDir out;
    // The fake platform answers the two save dialogs in order, so the first path goes to the
    // topics export and the second to the missed export, as clicked below.
    p.fake.savePaths = {out.filePath(QStringLiteral("topics.csv")), out.filePath(QStringLiteral("missed.csv"))};
    child<QPushButton>(window, "exportTopicsButton")->click();
    // The missed export is made after narrowing to test 1 (index 1), so its suggested name and
    // content carry that choice, while the topics file still covers all attempts.
    child<QComboBox>(window, "attemptsChoice")->setCurrentIndex(1);
    child<QPushButton>(window, "exportMissedButton")->click();

    QCOMPARE(p.fake.saveDialogs.size(), std::size_t(2));
    QCOMPARE(QFileInfo(p.fake.saveDialogs[0].suggestedPath).fileName(),
             QStringLiteral("Test Cadentor topics, all attempts.csv"));
    QCOMPARE(QFileInfo(p.fake.saveDialogs[1].suggestedPath).fileName(),
             QStringLiteral("Test Cadentor missed questions, GRE Math, test 1.csv"));
    const QString missedCsv = QString::fromUtf8(fixtures::readAll(out.filePath(QStringLiteral("missed.csv"))));
    QCOMPARE(missedCsv, report::missedCsv(window.missed()));
    // One \r\n-ended line for each missed question, plus the header.
    QCOMPARE(missedCsv.count(QStringLiteral("\r\n")), 1 + int(window.missed().size()));
    QVERIFY(!missedCsv.contains(QStringLiteral("test 2")));
    const QString topicsCsv = QString::fromUtf8(fixtures::readAll(out.filePath(QStringLiteral("topics.csv"))));
    QVERIFY(topicsCsv.startsWith(QStringLiteral("Topic,Seen,Right,")));
    // The header, four topic rows and the every-question row.
    QCOMPARE(topicsCsv.count(QStringLiteral("\r\n")), 1 + 4 + 1);
    QVERIFY(p.fake.boxes.empty()); // both written
}

void TestTopicsWindow::emptyHistory()
{
    // With no attempts the window still opens, showing only the all entry, a status note and
    // nothing to export.
    Program p(false);
    TopicsWindow &window = p.openTopics();
    QCOMPARE(comboTexts(child<QComboBox>(window, "attemptsChoice")), QStringList{QStringLiteral("All attempts (0)")});
    QCOMPARE(child<QLabel>(window, "statusLabel")->text(),
             QStringLiteral("No attempt is kept yet: each section you finish is added here."));
    QCOMPARE(child<QTableWidget>(window, "missedTable")->rowCount(), 0);
    QVERIFY(!child<QPushButton>(window, "exportTopicsButton")->isEnabled());
    QVERIFY(!child<QPushButton>(window, "exportMissedButton")->isEnabled());
}

CADENTOR_UI_TEST_MAIN(TestTopicsWindow)
#include "tst_topics_window.moc"
