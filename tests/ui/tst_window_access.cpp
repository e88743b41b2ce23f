#include "platform/fake_platform.h"
#include "support/key_presses.h"
#include "support/saved_fixtures.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/bank/bank_fill.h"
#include "core/review/explanations.h"
#include "core/review/section_results.h"
#include "core/section/pace_schedules.h"
#include "core/session/session.h"
#include "ui/announcer.h"
#include "ui/answer_page.h"
#include "ui/explanation_viewer.h"
#include "ui/history_window.h"
#include "ui/intro_window.h"
#include "ui/pacing_window.h"
#include "ui/print_window.h"
#include "ui/splash_window.h"
#include "ui/topics_window.h"
#include "ui/windows.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The windows as a screen reader meets them, read through Qt's
// accessibility interfaces as the reader's bridge reads them: what each
// window is and is called, what is said when the answer page opens and
// when an explanation opens, where Tab goes, and which intro page is open.
class TestWindowAccess : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowRoles_data();
    void windowRoles();
    void scoreSaidWhenTheAnswerPageShows();
    void explanationSaidWhenItOpens();
    void viewerSaysEachExplanation();
    void answerPageTabStops_data();
    void answerPageTabStops();
    void introPageButtonsReadAsChecked();
    void introLevelsAreAControlGroup();
    void introTabStopsInScreenOrder();
};

namespace {

QAccessibleInterface *access(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// Every notification a screen reader is handed, in order, with the words it
// carries when it shows: Qt tells the reader of an object that shows, and
// the offscreen desktop of the tests has no reader to tell, so the shows are
// watched here.
class Notifications : public QObject {
public:
    Notifications() { qApp->installEventFilter(this); }
    QStringList said;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(watched);
                i && i->role() == QAccessible::Notification)
                said << i->text(QAccessible::Name);
        return false;
    }
};

// A run whose section is over: every window can be made from its record.
// Item b has key 1 + b % 5 and explanation "Xb".
struct FinishedRun {
    QTemporaryDir folder;
    Session s;
    FakePlatform fake;
    std::unique_ptr<Windows> w;
    Notifications heard;
    const QStringList &said = heard.said;

    FinishedRun()
    {
        fake.screenTwips = 1366 * 15;
        w = std::make_unique<Windows>(s, fake, BuildConfig{SectionKind::GreMath, 2});
        w->setHistoryPath(folder.filePath(QStringLiteral("history.sqlite")));
        w->start();
        chooseSkillLevel(s, SkillLevel::Medium);
        fixtures::finished(s);
        fillBank(s);
        for (int b = 1; b <= 120; ++b)
            s.Explanation[std::size_t(b)] = QStringLiteral("X%1\r\n\r\nline two").arg(b);
    }
    AnswerPage &shownPage()
    {
        review::recordResults(s);
        w->showAnswerPage();
        AnswerPage &page = w->answerPage();
        [&] { QVERIFY(activate(&page)); }();
        return page;
    }
};

// The focus's stops from `start` on, one Tab each, until it comes back.
QList<QWidget *> tabStops(QWidget *window, QWidget *start)
{
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget *> stops{start};
    for (int i = 0; i < 80; ++i) {
        pressKey(window, QStringLiteral("Tab"));
        if (window->focusWidget() == start)
            break;
        stops << window->focusWidget();
    }
    return stops;
}

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *w : widgets)
        out << w->objectName();
    return out;
}

} // namespace

void TestWindowAccess::init()
{
    savedtest::setFolder(QString());
}

void TestWindowAccess::cleanup()
{
    savedtest::setFolder(QString());
}

void TestWindowAccess::windowRoles_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name"); // empty: the window's title
    const int frame = QAccessible::Window;
    const int dialog = QAccessible::Dialog;
    QTest::newRow("splash") << "splash" << frame << "Test Cadentor";
    QTest::newRow("intro") << "intro" << frame << "GMAT/GRE INTRODUCTION";
    QTest::newRow("section") << "section" << frame << "GMAT/GRE TEST";
    QTest::newRow("answer page") << "answer page" << frame << "";
    QTest::newRow("print") << "print" << dialog << "Print Question";
    QTest::newRow("pacing") << "pacing" << dialog << "";
    QTest::newRow("history") << "history" << dialog << "History";
    QTest::newRow("topics") << "topics" << dialog << "";
    QTest::newRow("explanation viewer alone") << "viewer" << dialog << "Explanation";
    // Inside the topics window the viewer is a part of it, not a window.
    QTest::newRow("explanation viewer in topics") << "viewer in topics" << int(QAccessible::Client) << "";
}

void TestWindowAccess::windowRoles()
{
    QFETCH(QString, window);
    QFETCH(int, role);
    QFETCH(QString, name);
    FinishedRun run;
    Windows &w = *run.w;
    ExplanationViewer alone;
    alone.setWindowTitle(QStringLiteral("Explanation"));
    const std::map<QString, QWidget *> windows = {
        {QStringLiteral("splash"), w.splash()},
        {QStringLiteral("intro"), &w.introWindow()},
        {QStringLiteral("section"), &w.sectionWindow()},
        {QStringLiteral("answer page"), &w.answerPage()},
        {QStringLiteral("print"), &w.printWindow()},
        {QStringLiteral("pacing"), &w.pacingWindow()},
        {QStringLiteral("history"), &w.historyWindow()},
        {QStringLiteral("topics"), &w.topicsWindow()},
        {QStringLiteral("viewer"), &alone},
        {QStringLiteral("viewer in topics"), w.topicsWindow().findChild<ExplanationViewer *>()},
    };
    QWidget *shown = windows.at(window);
    QVERIFY(shown);
    QAccessibleInterface *i = access(shown);
    QVERIFY(i);
    QCOMPARE(int(i->role()), role);
    if (!shown->isWindow())
        return;
    const QString expected = name.isEmpty() ? shown->windowTitle() : name;
    QVERIFY(!expected.isEmpty());
    QCOMPARE(i->text(QAccessible::Name), expected);
}

// The score is said a moment after the page shows (once a screen reader is
// through the page's own changes), as a notification that carries the
// numbers the score box shows; the focus stays on the grid.
void TestWindowAccess::scoreSaidWhenTheAnswerPageShows()
{
    FinishedRun run;
    AnswerPage &page = run.shownPage();
    run.fake.runTimersFor(1000);
    QVERIFY(run.said.isEmpty());
    run.fake.runTimersFor(200);
    QCOMPARE(run.said.size(), 1);
    QStringList shown;
    const QString box = child<QPlainTextEdit>(page, "scoreBox")->toPlainText();
    for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("\\d+")).globalMatch(box))
        shown << m.captured();
    QCOMPARE(shown.size(), 4);
    QCOMPARE(run.said.front(),
             QStringLiteral("Section score: %1. Percentile: %2%. %3 of %4 correct.")
                 .arg(shown[0], shown[1], shown[3], shown[2]));
    QCOMPARE(page.focusWidget(), gridRow(page, 1).explainButton);
    // Nothing on screen: no size, no focus.
    const Announcer &announcer = page.announcer();
    QVERIFY(announcer.size().isEmpty());
    QCOMPARE(announcer.focusPolicy(), Qt::NoFocus);

    // Shown again (after the intro's review, say), it is said again.
    page.hide();
    page.show();
    run.fake.runTimersFor(1200);
    QCOMPARE(run.said.size(), 2);
    QCOMPARE(run.said.back(), run.said.front());
}

// Enter on a row says that row's explanation as one line, after the page
// has changed, and again when the same row is opened twice.
void TestWindowAccess::explanationSaidWhenItOpens()
{
    FinishedRun run;
    AnswerPage &page = run.shownPage();
    run.fake.runTimersFor(1200);
    QCOMPARE(run.said.size(), 1);
    pressKeys(&page, QStringLiteral("Down Down Return"));
    QCOMPARE(run.said.size(), 2);
    const int item = run.s.BankIndex[3];
    // The area's text as one line: its heading, then the item's explanation.
    QVERIFY2(run.said.back().startsWith(QStringLiteral("Explanation of question 3. Question # 3, ")),
             qPrintable(run.said.back()));
    QVERIFY2(run.said.back().endsWith(QStringLiteral(" X%1 line two").arg(item)), qPrintable(run.said.back()));
    QCOMPARE(page.focusWidget(), gridRow(page, 3).explainButton);
    pressKey(&page, QStringLiteral("Return"));
    QCOMPARE(run.said.size(), 3);
    QCOMPARE(run.said.back(), run.said[1]);
}

void TestWindowAccess::viewerSaysEachExplanation()
{
    FinishedRun run;
    ExplanationViewer viewer;
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.showExplanation(QStringLiteral("\r\nFirst.\r\nSecond."), explanations::FigureView());
    viewer.showPrompt(QStringLiteral("Choose a question"));
    viewer.showExplanation(QStringLiteral("Third."), explanations::FigureView());
    QCOMPARE(run.said, (QStringList{"Explanation. First. Second.", "Explanation. Third."}));
}

void TestWindowAccess::answerPageTabStops_data()
{
    QTest::addColumn<QString>("keys"); // pressed on the grid first
    QTest::addColumn<QStringList>("stops");
    // The grid is one stop at its current row; of the column help and the
    // explanation area, which share a place, only the one on top.
    const QStringList commands = {"helpButton",        "pacingButton", "historyButton",  "saveButton",
                                  "printScreenButton", "quitButton",   "printTextButton"};
    const QStringList grid = {"scoreBox", "explainButton1"};
    // The page opens with the column help over the explanation area.
    QTest::newRow("as opened") << "" << grid + commands + QStringList{"columnHelpText"};
    QTest::newRow("row 4 current") << "Down Down Down"
                                   << QStringList{"scoreBox", "explainButton4"} + commands
            + QStringList{"columnHelpText"};
    QTest::newRow("column help closed") << "F1" << grid + commands + QStringList{"explanationText"};
    QTest::newRow("column help open again") << "F1 F1" << grid + commands + QStringList{"columnHelpText"};
    QTest::newRow("closed by an explanation") << "Return" << grid + commands + QStringList{"explanationText"};
}

void TestWindowAccess::answerPageTabStops()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, stops);
    FinishedRun run;
    AnswerPage &page = run.shownPage();
    pressKeys(&page, keys);
    QCOMPARE(names(tabStops(&page, child<QPlainTextEdit>(page, "scoreBox"))), stops);
    // The score box takes the focus with a caret to read it line by line.
    QVERIFY(child<QPlainTextEdit>(page, "scoreBox")->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

// The open page's button is read as a checked radio button, the others as
// not checked, and a reader is told when that changes; pressing it through
// the reader opens its page.
void TestWindowAccess::introPageButtonsReadAsChecked()
{
    FinishedRun run;
    run.w->splash()->closeTimerElapsed();
    IntroWindow &intro = run.w->introWindow();
    const QStringList buttons = {"instructionsButton", "aboutButton", "howToBuyButton"};
    const auto checked = [&] {
        QStringList out;
        for (const QString &b : buttons) {
            QAccessibleInterface *i = access(child<QPushButton>(intro, b));
            if (i->role() != QAccessible::RadioButton || !i->state().checkable)
                return QStringList{b + QStringLiteral(" is no radio button")};
            if (i->state().checked)
                out << b;
        }
        return out;
    };
    QCOMPARE(checked(), QStringList{"instructionsButton"});
    QAccessibleInterface *about = access(child<QPushButton>(intro, "aboutButton"));
    QCOMPARE(about->text(QAccessible::Name), QStringLiteral("About the Test Cadentor"));
    QVERIFY(about->actionInterface());
    QVERIFY(about->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(checked(), QStringList{"aboutButton"});
    // The look is the colour alone: no button is drawn pressed in.
    for (const QString &b : buttons)
        QVERIFY(!child<QPushButton>(intro, b)->isCheckable());
}

// The three levels sit in one group a reader names on entering it; the
// options keep their places on the window.
void TestWindowAccess::introLevelsAreAControlGroup()
{
    FinishedRun run;
    IntroWindow &intro = run.w->introWindow();
    QWidget *group = child<QRadioButton>(intro, "mediumLevel")->parentWidget();
    QAccessibleInterface *i = access(group);
    QCOMPARE(i->role(), QAccessible::Grouping);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Skill level"));
    QCOMPARE(i->childCount(), 3);
    for (const char *name : {"highLevel", "mediumLevel", "lowLevel"})
        QCOMPARE(child<QRadioButton>(intro, name)->parentWidget(), group);
    QCOMPARE(child<QRadioButton>(intro, "highLevel")->mapTo(&intro, QPoint()), QPoint(8, 312));
    QCOMPARE(child<QRadioButton>(intro, "lowLevel")->mapTo(&intro, QPoint()), QPoint(8, 360));
}

// Top to bottom, left column before the page: History beside the title
// first, the levels one stop at the chosen one, the practice tests last.
void TestWindowAccess::introTabStopsInScreenOrder()
{
    FinishedRun run;
    run.w->splash()->closeTimerElapsed();
    IntroWindow &intro = run.w->introWindow();
    QVERIFY(activate(&intro));
    // How to buy shows for GMAT Quantitative's first test only; the practice
    // tests' strip comes last, one stop.
    QStringList stops = names(tabStops(&intro, intro.findChild<QPushButton *>(QStringLiteral("historyButton"))));
    QVERIFY(stops.size() == 8 && stops.back().startsWith(QLatin1String("practiceTest")));
    stops.removeLast();
    QCOMPARE(stops,
             (QStringList{"historyButton", "instructionsButton", "aboutButton", "startButton", "reviewButton",
                          "mediumLevel", "pageText"}));
}

CADENTOR_UI_TEST_MAIN(TestWindowAccess)
#include "tst_window_access.moc"
