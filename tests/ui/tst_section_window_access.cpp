#include "support/key_presses.h"
#include "support/section_fixture.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/access/spoken.h"
#include "core/bank/bank_content.h"
#include "ui/announcer.h"
#include "ui/reading_box.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>

// The section window as a screen reader meets it, read through Qt's
// accessibility interfaces: what it is told when a question arrives and
// when the time is asked for, the pictures' texts, the clock's text and
// value, the focus after each answer and under the help page, and the Tab
// order.
class TestSectionWindowAccess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void picturesDescribed_data();
    void picturesDescribed();
    void clockAsTextAndValue();
    void timeLeftOnDemand();
    void questionsAnnouncedOnArrival();
    void chosenAnswerTakesTheFocus_data();
    void chosenAnswerTakesTheFocus();
    void stemReadFromItsFirstWords();
    void helpTakesTheFocus();
    void tabOrderFollowsTheScreen_data();
    void tabOrderFollowsTheScreen();
};

namespace {

// What the notifications said, in order: a reader speaks an object of
// the notification role when it appears. (Qt sends no accessibility events
// on the offscreen platform, so the showing itself is watched.)
QStringList g_said;

class NotificationWatch : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(watched);
            if (iface && iface->role() == QAccessible::Notification)
                g_said << iface->text(QAccessible::Name);
        }
        return false;
    }
};

QAccessibleInterface *accessible(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// The section window shown and active, so keys reach it and the focus moves.
struct ActiveSection : SectionFixture {
    explicit ActiveSection(int testNumber = 1, int question = 1) : SectionFixture(2, testNumber)
    {
        showQuestion(question);
        QVERIFY(activate(&form()));
        tick(); // the question is said now
    }
    void press(const QString &keys)
    {
        fake.advance(2.0);
        tick();
        pressKeys(&form(), keys);
        tick();
    }
    QWidget *control(const char *name) { return child(form(), QLatin1String(name)); }
    // Every stop of one Tab round from the focus on.
    QStringList tabRound()
    {
        QStringList stops;
        QWidget *first = nullptr;
        for (int i = 0; i < 40; ++i) {
            pressKey(&form(), QStringLiteral("Tab"));
            QWidget *now = QApplication::focusWidget();
            if (!now || now == first)
                break;
            if (!first)
                first = now;
            stops << now->objectName();
        }
        return stops;
    }
};

} // namespace

void TestSectionWindowAccess::initTestCase()
{
    static NotificationWatch watch;
    qApp->installEventFilter(&watch);
}

void TestSectionWindowAccess::init()
{
    g_said.clear();
}

void TestSectionWindowAccess::picturesDescribed_data()
{
    QTest::addColumn<int>("testNumber");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("picture"); // the design name of the picture shown, if any
    QTest::addColumn<QString>("name");
    QTest::newRow("test 1, question 2: rectangle and semicircle") << 1 << 2 << "figureRectangle"
                                                                  << "Figure";
    QTest::newRow("test 1, question 9: chart") << 1 << 9 << "chartPicture"
                                               << "Chart";
    QTest::newRow("test 2, question 9: rectangle") << 2 << 9 << "figureRectangle"
                                                   << "Figure";
    QTest::newRow("test 3, question 9: none") << 3 << 9 << ""
                                              << "";
}

// The picture shown is a named image described by its question's figure
// text, a Tab stop, and said with the question; the semicircle, a part of
// the rectangle's figure, is not there for the reader.
void TestSectionWindowAccess::picturesDescribed()
{
    QFETCH(int, testNumber);
    QFETCH(int, question);
    QFETCH(QString, picture);
    QFETCH(QString, name);
    ActiveSection f(testNumber, question);
    const QString figure = bank::figureOf(testNumber, f.s.SetOffset + question);
    QCOMPARE(figure.isEmpty(), picture.isEmpty());
    g_said.clear();
    f.showQuestion(question - 1);
    f.showQuestion(question);
    QCOMPARE(g_said.size(), 2);
    QCOMPARE(g_said.last().contains(QStringLiteral("Figure: ") + figure.simplified()), !picture.isEmpty());
    if (picture.isEmpty())
        return;

    QWidget *shown = f.control(qPrintable(picture));
    QVERIFY(shown->isVisible());
    QAccessibleInterface *iface = accessible(shown);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), figure);
    QVERIFY(iface->state().focusable);
    QVERIFY(f.tabRound().contains(picture));
    QAccessibleInterface *semicircle = accessible(f.control("figureSemicircle"));
    QVERIFY(semicircle->state().invisible);
}

// Readers over AT-SPI read a label's text and value only through the text
// and value interfaces: the clock's are the time it says, never the blink.
void TestSectionWindowAccess::clockAsTextAndValue()
{
    ActiveSection f;
    const auto textOf = [](QAccessibleInterface *iface) {
        QAccessibleTextInterface *text = iface->textInterface();
        return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
    };
    QAccessibleInterface *clock = accessible(f.control("timeLeftLabel"));
    QCOMPARE(textOf(clock), QStringLiteral("44 minutes"));
    QVERIFY(clock->valueInterface());
    QCOMPARE(clock->valueInterface()->currentValue().toDouble(), 44.0);
    QCOMPARE(clock->valueInterface()->minimumValue().toDouble(), 0.0);
    QCOMPARE(clock->valueInterface()->maximumValue().toDouble(), double((f.s.SectionSeconds + 1) / 60));

    f.runFor(f.s.SectionSeconds - 4 * 60 - 30.5, 60.0); // 4:30.5 left, in the blinking minutes
    f.runFor(0.5, 0.5);
    QCOMPARE(textOf(clock), QStringLiteral("4 minutes 30 seconds"));
    QCOMPARE(clock->valueInterface()->currentValue().toDouble(), 4.0);

    QAccessibleInterface *pace = accessible(f.control("paceLabel"));
    QCOMPARE(textOf(pace), spoken::paceFigure(f.s.PaceQuestion, f.s.PaceTenths));
    QCOMPARE(pace->valueInterface()->currentValue().toDouble(), f.s.PaceQuestion + f.s.PaceTenths / 10.0);
}

// L says the time and the pace guide wherever the focus is, with the time
// hidden and under the help page too.
void TestSectionWindowAccess::timeLeftOnDemand()
{
    ActiveSection f;
    g_said.clear();
    const auto expected = [&f] {
        return spoken::timeOnDemand(spoken::timeLeftInputs(f.s.DisplayMinutes, f.s.DisplaySeconds), f.s.PaceQuestion,
                                    f.s.PaceTenths);
    };
    f.press(QStringLiteral("L"));
    QCOMPARE(g_said, QStringList{expected()});
    QVERIFY(QRegularExpression(QStringLiteral("^Time left: \\d+ minutes\\. Pace guide: question \\d+\\.\\d\\.$"))
                .match(g_said.last())
                .hasMatch());
    f.press(QStringLiteral("L")); // the same words again are said again
    QCOMPARE(g_said.size(), 2);

    f.press(QStringLiteral("T"));
    QVERIFY(f.control("timeLeftLabel")->isHidden());
    f.press(QStringLiteral("L"));
    QCOMPARE(g_said.size(), 3);
    QCOMPARE(g_said.last(), expected());
    f.press(QStringLiteral("H"));
    f.press(QStringLiteral("L"));
    QCOMPARE(g_said.size(), 4);
    QCOMPARE(g_said.last(), expected());

    // Nothing of it shows.
    auto *announcer = f.form().findChild<Announcer *>();
    QVERIFY(announcer);
    QCOMPARE(announcer->size(), QSize(0, 0));
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
}

// Each question is said as it arrives, from the keys or the mouse, and only
// once; the focus is never left on a control that cannot take it.
void TestSectionWindowAccess::questionsAnnouncedOnArrival()
{
    SectionFixture f;
    f.form().hide();
    f.s.CurrentQuestion = 1;
    f.tick();
    f.tick();
    QVERIFY(g_said.isEmpty()); // not while the window is hidden
    f.form().show();
    f.tick();
    QVERIFY(g_said.isEmpty()); // nor before it is active: a reader would not hear it
    QVERIFY(activate(&f.form()));
    f.tick();
    // Test 1 shows its figure on question 2.
    const auto announcement = [&f](int q) {
        const int item = f.s.SetOffset + q;
        return spoken::questionAnnouncement(q, 28, f.s.QuestionText[std::size_t(item)],
                                            q == 2 ? bank::figureOf(1, item) : QString());
    };
    QCOMPARE(g_said, QStringList{announcement(1)});
    QVERIFY(g_said.last().startsWith(QStringLiteral("Question 1 of 28. ")));

    pressKeys(&f.form(), QStringLiteral("B N Return"));
    f.tick();
    f.tick();
    QCOMPARE(g_said.size(), 2);
    QCOMPARE(g_said.last(), announcement(2));

    // CONFIRM pressed with Space where Tab put the focus: the focus goes to
    // the question, not along to Pause.
    circle(f.form(), 3)->click();
    child<QPushButton>(f.form(), "nextButton")->click();
    QPushButton *confirm = child<QPushButton>(f.form(), "confirmButton");
    confirm->setFocus();
    pressKey(&f.form(), QStringLiteral("Space"));
    f.tick();
    QCOMPARE(g_said.size(), 3);
    QCOMPARE(g_said.last(), announcement(3));
    QCOMPARE(QApplication::focusWidget(), child(f.form(), "stemBox"));
    f.tick();
    QCOMPARE(g_said.size(), 3);
}

void TestSectionWindowAccess::chosenAnswerTakesTheFocus_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("choice");
    QTest::newRow("letter") << "D" << 4;
    QTest::newRow("digit") << "2" << 2;
    QTest::newRow("arrow from the focused circle") << "A Down" << 2;
}

// A reader says a circle's state only when it has the focus: the chosen
// circle takes it, checked.
void TestSectionWindowAccess::chosenAnswerTakesTheFocus()
{
    QFETCH(QString, keys);
    QFETCH(int, choice);
    ActiveSection f;
    f.press(keys);
    QRadioButton *chosen = circle(f.form(), choice);
    QCOMPARE(QApplication::focusWidget(), chosen);
    QCOMPARE(f.s.Answers[1], choice);
    const QAccessible::State state = accessible(chosen)->state();
    QVERIFY(state.focused);
    QVERIFY(state.checked);
}

// The stem box's text starts with the stem's first words, and a caret walks
// it; the blank lines the bank sets above the stem stay as room, so the
// words stand where they always stood.
void TestSectionWindowAccess::stemReadFromItsFirstWords()
{
    ActiveSection f;
    auto *stem = static_cast<ReadingBox *>(f.control("stemBox"));
    const QString composed = f.s.QuestionText[std::size_t(f.s.SetOffset + 1)];
    const spoken::OpeningBlankLines opening = spoken::openingBlankLines(composed);
    QVERIFY(opening.count > 0);
    QCOMPARE(stem->roomLines(), opening.count);
    QAccessibleTextInterface *text = accessible(stem)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), asShown(composed.mid(opening.textStart)));
    QVERIFY(stem->textInteractionFlags() & Qt::TextSelectableByKeyboard);

    // The first words where a box with the blank lines shows them.
    QPlainTextEdit plain(stem->parentWidget());
    plain.setFont(stem->font());
    plain.setGeometry(stem->geometry());
    plain.setWordWrapMode(stem->wordWrapMode());
    plain.setPlainText(composed);
    plain.show();
    QTextCursor first(plain.document());
    first.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, opening.count);
    const QRect before = plain.cursorRect(first);
    const QRect after = stem->cursorRect(QTextCursor(stem->document()));
    QCOMPARE(stem->viewport()->mapTo(stem, after.topLeft()), plain.viewport()->mapTo(&plain, before.topLeft()));
}

// The help page takes the focus; what it covers leaves the Tab order and
// comes back, with the focus, when it closes.
void TestSectionWindowAccess::helpTakesTheFocus()
{
    ActiveSection f;
    f.press(QStringLiteral("B"));
    QWidget *help = f.control("helpText");
    f.press(QStringLiteral("H"));
    QCOMPARE(QApplication::focusWidget(), help);
    QVERIFY(help->hasFocus());
    QCOMPARE(
        f.tabRound(),
        QStringList({"nextButton", "pauseButton", "hideTimeButton", "endSectionButton", "helpButton", "helpText"}));
    for (const char *covered :
         {"stemBox", "circleA", "circleB", "circleC", "circleD", "circleE", "choiceBoxA", "choiceBoxB"})
        QVERIFY2(!f.control(covered)->isVisible(), covered);
    f.press(QStringLiteral("H"));
    QVERIFY(help->isHidden());
    QCOMPARE(QApplication::focusWidget(), f.control("circleB"));
    for (const char *back :
         {"stemBox", "circleA", "circleB", "circleC", "circleD", "circleE", "choiceBoxA", "choiceBoxB"})
        QVERIFY2(f.control(back)->isVisible(), back);
}

void TestSectionWindowAccess::tabOrderFollowsTheScreen_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QStringList>("stops"); // from the stem on
    // The circles are one stop, walked with the arrows; the choices' texts
    // are read with their circles; Confirm waits for Next.
    QTest::newRow("question 1") << 1 << QStringList{"stemBox",        "circleA",          "nextButton", "pauseButton",
                                                    "hideTimeButton", "endSectionButton", "helpButton"};
    // A comparison: its own stem box, and no stop at the empty fifth choice.
    QTest::newRow("question 8, a comparison")
        << 8 << QStringList{"comparisonStemBox", "circleA",          "nextButton", "pauseButton",
                            "hideTimeButton",    "endSectionButton", "helpButton"};
    QTest::newRow("question 9, the chart before the question")
        << 9 << QStringList{"stemBox",        "circleA",          "nextButton", "pauseButton",
                            "hideTimeButton", "endSectionButton", "helpButton", "chartPicture"};
}

void TestSectionWindowAccess::tabOrderFollowsTheScreen()
{
    QFETCH(int, question);
    QFETCH(QStringList, stops);
    ActiveSection f(1, question);
    QWidget *stem = f.control(question == 8 ? "comparisonStemBox" : "stemBox");
    stem->setFocus();
    // The round starts after the stem and ends on it.
    QStringList round = f.tabRound();
    QVERIFY(!round.isEmpty());
    round.prepend(round.takeLast());
    QCOMPARE(round, stops);
}

CADENTOR_UI_TEST_MAIN(TestSectionWindowAccess)
#include "tst_section_window_access.moc"
