#include "platform/fake_platform.h"
#include "support/key_presses.h"
#include "support/played_section.h"
#include "support/program_at_intro.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/history/history_store.h"
#include "core/history/live_attempt.h"
#include "core/review/answer_page_content.h"
#include "core/review/section_results.h"
#include "core/session/session.h"
#include "ui/history_window.h"
#include "ui/intro_window.h"
#include "ui/pacing_window.h"
#include "ui/splash_window.h"
#include "ui/topics_window.h"
#include "ui/windows.h"

#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// The windows that look back at attempts, from the keyboard alone: Tab leaves
// a table and reaches every button in the order they stand on the screen,
// the arrows still move inside a table, and Escape closes the window.
class TestReportWindowKeys : public QObject {
    Q_OBJECT
private slots:
    void tabFollowsTheScreen_data();
    void tabFollowsTheScreen();
    void escapeCloses_data();
    void escapeCloses();
    void arrowsMoveInsideTheTable_data();
    void arrowsMoveInsideTheTable();
};

namespace {

// Two sections with wrong answers kept in the history, so every table has
// rows and every button of the windows is enabled.
void recordTwoAttempts(const QString &path)
{
    HistoryStore store(path);
    for (const char *answers : {"RWRRWRRRWRRRWRRRWRRRWRRRWRRR", "RRWRRRRWRR"}) {
        Session played;
        fixtures::playSection(played, SkillLevel::Medium, QLatin1String(answers), QList<int>(int(strlen(answers)), 70));
        SectionFacts facts;
        facts.level = SkillLevel::Medium;
        facts.ending = SectionEnd::Finished;
        store.record(liveAttempt(played, review::recordResults(played), facts));
    }
}

// The program at its intro window over that history.
struct Program : ProgramAtIntro {
    Program() { recordTwoAttempts(history()); }

    // Opens the window of that title as a candidate does: History from the
    // intro, with its newest attempt selected; Topics and Pacing and Path
    // from History (the second by opening the attempt).
    QWidget *open(const QString &title)
    {
        HistoryWindow &history = openHistory();
        child<QTableWidget>(history, "attemptsTable")->selectRow(0);
        if (title == QLatin1String("Topics")) {
            child<QPushButton>(history, "topicsButton")->click();
            return &w.topicsWindow();
        }
        if (title == QLatin1String("Pacing and Path")) {
            child<QPushButton>(history, "openButton")->click();
            return &w.pacingWindow();
        }
        return &history;
    }
};

QWidget *control(const QWidget *window, const QString &name)
{
    return window->findChild<QWidget *>(name);
}

QRect placeOf(const QWidget *window, const QWidget *c)
{
    return QRect(c->mapTo(window, QPoint(0, 0)), c->size());
}

} // namespace

void TestReportWindowKeys::tabFollowsTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("stops"); // every Tab stop, in the order Tab reaches them
    QTest::newRow("History") << "History" << QStringList{"attemptsTable", "openButton",   "exportButton",
                                                         "deleteButton",  "topicsButton", "closeButton"};
    QTest::newRow("Pacing and Path") << "Pacing and Path"
                                     << QStringList{"savePdfButton", "exportCsvButton", "printButton", "closeButton"};
    // The two halves side by side are read as columns: the left one down,
    // then the right one.
    QTest::newRow("Topics") << "Topics"
                            << QStringList{"attemptsChoice",     "topicsTable",        "missedTable", "explanationText",
                                           "exportTopicsButton", "exportMissedButton", "closeButton"};
}

// From the first stop, Tab visits every stop once and comes back to it;
// each stop stands below the one before or to its right; no button is left
// out.
void TestReportWindowKeys::tabFollowsTheScreen()
{
    QFETCH(QString, window);
    QFETCH(QStringList, stops);
    Program p;
    QWidget *shown = p.open(window);
    QVERIFY(activate(shown));
    control(shown, stops.front())->setFocus(Qt::TabFocusReason);

    QStringList visited{shown->focusWidget()->objectName()};
    for (int i = 0; i < int(stops.size()); ++i) {
        pressKey(shown, QStringLiteral("Tab"));
        visited << shown->focusWidget()->objectName();
    }
    QCOMPARE(visited, stops + QStringList{stops.front()});

    for (int i = 1; i < int(stops.size()); ++i) {
        const QRect before = placeOf(shown, control(shown, stops[i - 1]));
        const QRect next = placeOf(shown, control(shown, stops[i]));
        QVERIFY2(next.top() > before.bottom() || next.left() > before.right(), qPrintable(stops[i]));
    }
    for (const QPushButton *button : shown->findChildren<QPushButton *>())
        if (button->isVisible())
            QVERIFY2(button->isEnabled() && stops.contains(button->objectName()), qPrintable(button->objectName()));
}

void TestReportWindowKeys::escapeCloses_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus"); // where the focus is when Escape is pressed
    QTest::newRow("History, from its table") << "History"
                                             << "attemptsTable";
    QTest::newRow("History, from a button") << "History"
                                            << "deleteButton";
    QTest::newRow("Pacing and Path") << "Pacing and Path"
                                     << "savePdfButton";
    QTest::newRow("Topics, from the missed questions") << "Topics"
                                                       << "missedTable";
    QTest::newRow("Topics, from the explanation") << "Topics"
                                                  << "explanationText";
}

void TestReportWindowKeys::escapeCloses()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    Program p;
    QPointer<QWidget> shown = p.open(window);
    QVERIFY(activate(shown));
    control(shown, focus)->setFocus(Qt::TabFocusReason);
    QCOMPARE(shown->focusWidget()->objectName(), focus);
    const std::size_t boxes = p.fake.boxes.size();

    pressKey(shown, QStringLiteral("Escape"));
    QVERIFY(!shown || !shown->isVisible());
    QCOMPARE(p.fake.boxes.size(), boxes); // closed without a question
}

void TestReportWindowKeys::arrowsMoveInsideTheTable_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("table");
    QTest::newRow("History") << "History"
                             << "attemptsTable";
    QTest::newRow("Topics, by topic") << "Topics"
                                      << "topicsTable";
    QTest::newRow("Topics, missed questions") << "Topics"
                                              << "missedTable";
}

void TestReportWindowKeys::arrowsMoveInsideTheTable()
{
    QFETCH(QString, window);
    QFETCH(QString, table);
    Program p;
    QWidget *shown = p.open(window);
    QVERIFY(activate(shown));
    auto *rows = qobject_cast<QTableWidget *>(control(shown, table));
    QVERIFY(rows && rows->rowCount() >= 2);
    rows->setFocus(Qt::TabFocusReason);
    rows->setCurrentCell(0, 0);

    pressKey(shown, QStringLiteral("Down"));
    QCOMPARE(rows->currentRow(), 1);
    pressKey(shown, QStringLiteral("Right"));
    QCOMPARE(rows->currentColumn(), 1);
    pressKey(shown, QStringLiteral("Up"));
    QCOMPARE(rows->currentRow(), 0);
    QCOMPARE(shown->focusWidget(), rows);
}

CADENTOR_UI_TEST_MAIN(TestReportWindowKeys)
#include "tst_report_window_keys.moc"
