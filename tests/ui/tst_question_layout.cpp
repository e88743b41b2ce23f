/*
 * Checks the section window's layout in twips for five question kinds (0 to 4), two screen widths
 * and several test numbers, through SectionFixture, which builds the window and shows questions
 * one at a time. placement compares a control's twips rect, its visibility and its pixel geometry.
 * figureColour checks the fill of the two figure shapes after the set offset moves, and loadStep
 * the fonts, line breaks and shape lefts set before the first question. passageBox checks the
 * passage text composed for a question. insideTheWindow checks that every shown control fits the
 * window on every question of a set.
 */
#include "support/section_fixture.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "ui/shape.h"
#include "ui/twips.h"

#include <QTest>

// Where the section window puts its controls, question by question, on large
// (12000 twips) and small (9600 twips) screens. Each case walks the section
// from question 1, since the figure questions keep what the question before
// them set.
class TestQuestionLayout : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void figureColour_data();
    void figureColour();
    void loadStep_data();
    void loadStep();
    void passageBox_data();
    void passageBox();
    void insideTheWindow_data();
    void insideTheWindow();
};

namespace {
// Screen widths in twips; row names mark them L and S.
constexpr int kLarge = 12000;
constexpr int kSmall = 9600;
} // namespace

void TestQuestionLayout::placement_data()
{
    // kind picks the section type the fixture builds; each row's name says which one it copies.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("testNumber");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("rect"); // twips
    QTest::addColumn<bool>("shown");

    // One row per control and question; the rect is checked even for hidden controls, so a hidden
    // control must still be where it was last put.
    const auto row = [](const char *name, int kind, int number, int screen, int q, const char *control, QRect r,
                        bool shown) {
        QTest::newRow(name) << kind << number << screen << q << QString::fromLatin1(control) << r << shown;
    };
    // GRE Math test 1, large screen
    row("GRE L q1 stem", 2, 1, kLarge, 1, "stemBox", {2280, 600, 7100, 2100}, true);
    // Large screen, kind 2, test 1: the stem box at left 2280, each answer box 340 twips right of
    // its circle's left (2840 against 2500).
    row("GRE L q1 answer A", 2, 1, kLarge, 1, "choiceBoxA", {2840, 2780, 7000, 600}, true);
    row("GRE L q1 answer C is wider", 2, 1, kLarge, 1, "choiceBoxC", {2840, 4000, 7500, 600}, true);
    row("GRE L q1 answer E keeps its height", 2, 1, kLarge, 1, "choiceBoxE", {2840, 5200, 7000, 840}, true);
    row("GRE L q1 circle A", 2, 1, kLarge, 1, "circleA", {2500, 2780, 255, 255}, true);
    row("GRE L q1 circle E", 2, 1, kLarge, 1, "circleE", {2500, 5200, 255, 255}, true);
    // The comparison box stays hidden at its design rect until question 8 uses it.
    row("GRE L q1 second stem box not moved", 2, 1, kLarge, 1, "comparisonStemBox", {1920, 600, 7695, 1815}, false);
    row("GRE L q1 CONFIRM at design left", 2, 1, kLarge, 1, "confirmButton", {2640, 6120, 1215, 495}, true);
    row("GRE L q1 Help at design left", 2, 1, kLarge, 1, "helpButton", {8040, 6120, 1215, 495}, true);
    row("GRE L q1 quit never shown", 2, 1, kLarge, 1, "quitButton", {5400, 6120, 1215, 495}, false);
    row("GRE L q1 no passage box", 2, 1, kLarge, 1, "passageBox", {60, 600, 4335, 5325}, false);
    // The rectangle ends at 840 + 495 = 1335 and the semicircle at 360 + 975 = 1335, so the stem
    // moved down to 1400 and cut to 1300 twips high clears both.
    row("GRE L q2 stem below the figure", 2, 1, kLarge, 2, "stemBox", {2280, 1400, 7100, 1300}, true);
    row("GRE L q2 rectangle", 2, 1, kLarge, 2, "figureRectangle", {5140, 840, 855, 495}, true);
    row("GRE L q2 circle", 2, 1, kLarge, 2, "figureSemicircle", {5140, 360, 855, 975}, true);
    row("GRE L q2 keeps answer C", 2, 1, kLarge, 2, "choiceBoxC", {2840, 4000, 7500, 600}, true);
    // The rect is kept after the figure hides; only its visibility changes.
    row("GRE L q3 hides the figure", 2, 1, kLarge, 3, "figureRectangle", {5140, 840, 855, 495}, false);
    row("GRE L q3 stem back", 2, 1, kLarge, 3, "stemBox", {2280, 600, 7100, 2100}, true);
    // Question 8 is a comparison here: the second stem box shows and the first hides, keeping its
    // rect.
    row("GRE L q8 comparison box", 2, 1, kLarge, 8, "comparisonStemBox", {1920, 600, 7695, 1815}, true);
    row("GRE L q8 first stem box steps aside", 2, 1, kLarge, 8, "stemBox", {2280, 600, 7100, 2100}, false);
    // Question 9 puts the stem at the lower position again, not question 1's, since the chart
    // takes the space above it.
    row("GRE L q9 first stem box back", 2, 1, kLarge, 9, "stemBox", {2280, 1400, 7100, 1300}, true);
    // A comparison has four answers: circle E hides while choice box E stays shown.
    row("GRE L q8 no option E", 2, 1, kLarge, 8, "circleE", {2500, 5200, 255, 255}, false);
    row("GRE L q8 fifth answer box stays", 2, 1, kLarge, 8, "choiceBoxE", {2840, 5200, 7000, 840}, true);
    // The chart box holds the whole picture and ends above the stem box.
    row("GRE L q9 chart", 2, 1, kLarge, 9, "chartPicture", {3960, 165, 2295, 1230}, true);
    row("GRE L q9 stem below the chart", 2, 1, kLarge, 9, "stemBox", {2280, 1400, 7100, 1300}, true);
    row("GRE L q9 comparison box gone", 2, 1, kLarge, 9, "comparisonStemBox", {1920, 600, 7695, 1815}, false);
    row("GRE L q9 option E back", 2, 1, kLarge, 9, "circleE", {2500, 5200, 255, 255}, true);
    row("GRE L q10 chart gone", 2, 1, kLarge, 10, "chartPicture", {3960, 165, 2295, 1230}, false);
    // GRE Math test 1, small screen
    row("GRE S q1 stem", 2, 1, kSmall, 1, "stemBox", {1100, 600, 7100, 2100}, true);
    // On the small screen controls shift left by different amounts: the stem 1180 twips (2280 to
    // 1100), the circles 1200, the figure 1000; answer C also narrows from 7500 to 7000.
    row("GRE S q1 answer C", 2, 1, kSmall, 1, "choiceBoxC", {1640, 4000, 7000, 600}, true);
    row("GRE S q1 circle A", 2, 1, kSmall, 1, "circleA", {1300, 2780, 255, 255}, true);
    // The button row is respaced rather than shifted as one: CONFIRM moves only 20 twips and Help
    // 80.
    row("GRE S q1 CONFIRM moved", 2, 1, kSmall, 1, "confirmButton", {2620, 6120, 1215, 495}, true);
    row("GRE S q1 Pause moved", 2, 1, kSmall, 1, "pauseButton", {4060, 6120, 1215, 495}, true);
    row("GRE S q1 End Section moved", 2, 1, kSmall, 1, "endSectionButton", {6660, 6120, 1215, 495}, true);
    row("GRE S q1 Help moved", 2, 1, kSmall, 1, "helpButton", {7960, 6120, 1215, 495}, true);
    row("GRE S q2 figure at design left", 2, 1, kSmall, 2, "figureRectangle", {4140, 840, 855, 495}, true);
    row("GRE S q2 stem", 2, 1, kSmall, 2, "stemBox", {1100, 1400, 7100, 1300}, true);
    // On the small screen the comparison box takes the first stem box's rect, 1100, 600, 7100,
    // 2100.
    row("GRE S q8 comparison box", 2, 1, kSmall, 8, "comparisonStemBox", {1100, 600, 7100, 2100}, true);
    row("GRE S q8 first stem box steps aside", 2, 1, kSmall, 8, "stemBox", {1100, 600, 7100, 2100}, false);
    row("GRE S q9 keeps the button row", 2, 1, kSmall, 9, "helpButton", {7960, 6120, 1215, 495}, true);
    // Other test numbers of the quantitative kinds
    row("GMAT Q t2 q2 rectangle only", 0, 2, kLarge, 2, "figureRectangle", {5140, 840, 855, 495}, true);
    // Kind 0 test 2 shows only the rectangle on question 2 and a stem below it on 9; its question
    // 8 keeps five answers since it is no comparison there.
    row("GMAT Q t2 q2 no circle", 0, 2, kLarge, 2, "figureSemicircle", {5140, 360, 855, 975}, false);
    row("GMAT Q t2 q9 rectangle", 0, 2, kLarge, 9, "figureRectangle", {5140, 840, 855, 495}, true);
    row("GMAT Q t2 q9 stem below the rectangle", 0, 2, kLarge, 9, "stemBox", {2280, 1400, 7100, 1300}, true);
    row("GMAT Q q8 is no comparison", 0, 2, kLarge, 8, "circleE", {2500, 5200, 255, 255}, true);
    row("GMAT Q q8 second stem hidden", 0, 2, kLarge, 8, "comparisonStemBox", {1920, 600, 7695, 1815}, false);
    // Test 5 shows the full stem on question 2 with no semicircle; test 3 keeps question 1's stem
    // rect on question 2 with the figure hidden.
    row("GRE t5 q2 full stem", 2, 5, kSmall, 2, "stemBox", {1100, 600, 7100, 2100}, true);
    row("GRE t5 q2 no circle", 2, 5, kSmall, 2, "figureSemicircle", {4140, 360, 855, 975}, false);
    row("GRE t3 q2 keeps question 1's stem", 2, 3, kLarge, 2, "stemBox", {2280, 600, 7100, 2100}, true);
    row("GRE t3 q2 no figure", 2, 3, kLarge, 2, "figureRectangle", {5140, 840, 855, 495}, false);
    // GRE Analytical
    row("Analytical S q13 passage box", 4, 1, kSmall, 13, "passageBox", {60, 600, 4335, 5325}, true);
    // Kind 4 on question 13 has the passage on the left, 60 to 4395, and the stem, circles and
    // answers narrowed to its right from 4450.
    row("Analytical S q13 stem beside it", 4, 1, kSmall, 13, "stemBox", {4450, 450, 4900, 2300}, true);
    row("Analytical S q13 circle keeps its top", 4, 1, kSmall, 13, "circleA", {4450, 2900, 255, 255}, true);
    row("Analytical S q13 answer A", 4, 1, kSmall, 13, "choiceBoxA", {4810, 2880, 4500, 600}, true);
    row("Analytical S q13 answer E", 4, 1, kSmall, 13, "choiceBoxE", {4810, 5280, 4500, 840}, true);
    // Without a passage, kind 4 places the stem across from 980 with answers 8000 wide, and the q5
    // L row shows the same stem rect on the large screen.
    row("Analytical S q5 no passage", 4, 1, kSmall, 5, "passageBox", {60, 600, 4335, 5325}, false);
    row("Analytical S q5 stem across", 4, 1, kSmall, 5, "stemBox", {980, 450, 7485, 2235}, true);
    row("Analytical S q5 circle", 4, 1, kSmall, 5, "circleA", {980, 2900, 255, 255}, true);
    row("Analytical S q5 answer", 4, 1, kSmall, 5, "choiceBoxA", {1300, 2880, 8000, 600}, true);
    row("Analytical S q5 Help moved", 4, 1, kSmall, 5, "helpButton", {7960, 6120, 1215, 495}, true);
    row("Analytical L q5 stem", 4, 1, kLarge, 5, "stemBox", {980, 450, 7485, 2235}, true);
    row("Analytical L q5 Help", 4, 1, kLarge, 5, "helpButton", {8040, 6120, 1215, 495}, true);
    row("Analytical L q2 passage", 4, 1, kLarge, 2, "passageBox", {60, 600, 4335, 5325}, true);
    // GMAT Verbal
    row("GMAT V L q3 wider stem", 1, 1, kLarge, 3, "stemBox", {4450, 450, 5000, 2300}, true);
    // Kind 1 without a passage: stem and circles from 1080 and answers 8000 wide from 1400; with
    // one, as on question 3, the stem starts at 4450, 5000 wide on the large screen and 4900 on
    // the small.
    row("GMAT V L q5 stem", 1, 1, kLarge, 5, "stemBox", {1080, 480, 7485, 2230}, true);
    row("GMAT V L q5 answer", 1, 1, kLarge, 5, "choiceBoxB", {1400, 3480, 8000, 600}, true);
    row("GMAT V L q5 circle", 1, 1, kLarge, 5, "circleB", {1080, 3500, 255, 255}, true);
    row("GMAT V S q3 stem", 1, 1, kSmall, 3, "stemBox", {4450, 450, 4900, 2300}, true);
    row("GMAT V S q12 passage", 1, 1, kSmall, 12, "passageBox", {60, 600, 4335, 5325}, true);
    // GRE Verbal
    row("GRE V L q8 passage", 3, 1, kLarge, 8, "passageBox", {60, 600, 4335, 5325}, true);
    // Kind 3 shows the passage box on questions 8 and 10 but not on 11 or 2, and 11's stem then
    // spans the width.
    row("GRE V L q10 passage", 3, 1, kLarge, 10, "passageBox", {60, 600, 4335, 5325}, true);
    row("GRE V L q11 no passage", 3, 1, kLarge, 11, "passageBox", {60, 600, 4335, 5325}, false);
    row("GRE V L q11 stem across", 3, 1, kLarge, 11, "stemBox", {1080, 480, 7485, 2230}, true);
    row("GRE V L q2 no passage", 3, 1, kLarge, 2, "passageBox", {60, 600, 4335, 5325}, false);
    // Kind 3 on the small screen shows circle E at 4450, 5300, so its question 8 keeps five
    // answers.
    row("GRE V S q8 is no comparison", 3, 1, kSmall, 8, "circleE", {4450, 5300, 255, 255}, true);
}

void TestQuestionLayout::placement()
{
    QFETCH(int, kind);
    QFETCH(int, testNumber);
    QFETCH(int, screen);
    QFETCH(int, question);
    QFETCH(QString, control);
    QFETCH(QRect, rect);
    QFETCH(bool, shown);

    SectionFixture f(kind, testNumber, screen);
    // For question 9 this shows 1 through 9 in turn, so whatever the comparison on 8 set must be
    // undone by 9's own placement.
    for (int q = 1; q <= question; ++q)
        f.showQuestion(q);
    // Looked up by object name; a missing control fails here instead of crashing on the next line.
    const QWidget *w = child(f.form(), control);
    QVERIFY(w);
    QCOMPARE(twips::rect(w), rect);
    // isHidden reads the control's own flag, so it works whether or not the form itself is shown;
    // isVisible would also depend on the parent.
    QCOMPARE(!w->isHidden(), shown);
    // The pixels follow the twips.
    QCOMPARE(w->geometry(),
             QRect(twips::toPixels(rect.x()), twips::toPixels(rect.y()), twips::toPixels(rect.width()),
                   twips::toPixels(rect.height())));
}

void TestQuestionLayout::figureColour_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("testNumber");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("sets"); // SetOffset in set sizes when question 2 is shown
    QTest::addColumn<int>("question");
    QTest::addColumn<unsigned>("rectangle");
    QTest::addColumn<unsigned>("circle");

    // Compared as raw unsigned values against Shape::fillColor; the names only label them.
    constexpr unsigned green = 0xC0FFC0;
    constexpr unsigned blue = 0xFF8080;
    // Kind 2 test 1 gives both shapes green only on the small screen in the middle set. The lowest
    // set, the large screen or test 2 give blue. Kind 0 colours only the rectangle green in its
    // lowest set, and both green on the large screen in the middle set. Question 3 hides the
    // figure but keeps its colour.
    QTest::newRow("GRE small") << 2 << 1 << kSmall << 1 << 2 << green << green;
    QTest::newRow("GRE small stays green on question 3") << 2 << 1 << kSmall << 1 << 3 << green << green;
    QTest::newRow("GRE large") << 2 << 1 << kLarge << 1 << 2 << blue << blue;
    QTest::newRow("GRE small, lowest set") << 2 << 1 << kSmall << 0 << 2 << blue << blue;
    QTest::newRow("GRE test 2 small") << 2 << 2 << kSmall << 1 << 2 << blue << blue;
    QTest::newRow("GMAT Q small, lowest set: rectangle only") << 0 << 1 << kSmall << 0 << 2 << green << blue;
    QTest::newRow("GMAT Q small, middle set") << 0 << 1 << kSmall << 1 << 2 << blue << blue;
    QTest::newRow("GMAT Q large, middle set") << 0 << 1 << kLarge << 1 << 2 << green << green;
}

void TestQuestionLayout::figureColour()
{
    QFETCH(int, kind);
    QFETCH(int, testNumber);
    QFETCH(int, screen);
    QFETCH(int, sets);
    QFETCH(int, question);
    QFETCH(unsigned, rectangle);
    QFETCH(unsigned, circle);

    SectionFixture f(kind, testNumber, screen);
    f.showQuestion(1);
    // Set after question 1 and before 2, counted in whole sets: sets 1 gives an offset of one
    // SetSize.
    f.s.SetOffset = sets * f.s.SetSize;
    for (int q = 2; q <= question; ++q)
        f.showQuestion(q);
    QCOMPARE(child<Shape>(f.form(), "figureRectangle")->fillColor(), rectangle);
    QCOMPARE(child<Shape>(f.form(), "figureSemicircle")->fillColor(), circle);
    // The semicircle widget is expected to be of kind Circle.
    QCOMPARE(child<Shape>(f.form(), "figureRectangle")->kind(), Shape::Kind::Rectangle);
    QCOMPARE(child<Shape>(f.form(), "figureSemicircle")->kind(), Shape::Kind::Circle);
}

void TestQuestionLayout::loadStep_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("screen");
    QTest::addColumn<double>("answerPoints");
    QTest::addColumn<bool>("bold"); // stems and answers
    QTest::addColumn<QString>("blankLine");
    QTest::addColumn<int>("shapeLeft");

    // Kinds 2 and 0 expect two CRLFs for a blank line, kinds 1, 3 and 4 one.
    const QString two = QStringLiteral("\r\n\r\n");
    const QString one = QStringLiteral("\r\n");
    // Answers are 8.25 points bold on the large screen and 6 points plain on the small for kinds 2
    // and 0; kinds 3 and 4 use 8.0 on the large screen. Shape lefts are 5140 large and 4140 small.
    QTest::newRow("GRE Math large") << 2 << kLarge << 8.25 << true << two << 5140;
    QTest::newRow("GRE Math small") << 2 << kSmall << 6.0 << false << two << 4140;
    QTest::newRow("GMAT Quant large") << 0 << kLarge << 8.25 << true << two << 5140;
    QTest::newRow("GMAT Verbal small") << 1 << kSmall << 6.0 << false << one << 4140;
    QTest::newRow("GRE Verbal large") << 3 << kLarge << 8.0 << true << one << 5140;
    QTest::newRow("GRE Analytical large") << 4 << kLarge << 8.0 << true << one << 5140;
}

void TestQuestionLayout::loadStep()
{
    QFETCH(int, kind);
    QFETCH(int, screen);
    QFETCH(double, answerPoints);
    QFETCH(bool, bold);
    QFETCH(QString, blankLine);
    QFETCH(int, shapeLeft);

    SectionFixture f(kind, 1, screen);
    SectionWindow &form = f.form();
    // Before any tick the line break is a bare CR; CRLF comes only with the first tick.
    QCOMPARE(f.s.LineBreak, QStringLiteral("\r"));
    QCOMPARE(f.s.BlankLine, blankLine);
    // Every answer box takes the row's size and weight; the stem boxes share the weight but keep
    // 9.75 points on either screen.
    for (QPlainTextEdit *box : choiceBoxes(form)) {
        QCOMPARE(box->font().pointSizeF(), answerPoints);
        QCOMPARE(box->font().bold(), bold);
    }
    QCOMPARE(child<QPlainTextEdit>(form, "stemBox")->font().bold(), bold);
    QCOMPARE(child<QPlainTextEdit>(form, "comparisonStemBox")->font().bold(), bold);
    QCOMPARE(child<QPlainTextEdit>(form, "stemBox")->font().pointSizeF(), 9.75);
    // Both figure shapes share one left before any question is shown.
    QCOMPARE(twips::rect(child<Shape>(form, "figureRectangle")).x(), shapeLeft);
    QCOMPARE(twips::rect(child<Shape>(form, "figureSemicircle")).x(), shapeLeft);

    f.tick(); // every running tick puts the test's line break in force before the fill
    QCOMPARE(f.s.LineBreak, QStringLiteral("\r\n"));
}

void TestQuestionLayout::passageBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("text");

    // Kind 4 prefixes a question range and a blank line; kind 1 on the small screen adds a range
    // and one line break; the large screen, or question 13, shows the passage alone.
    QTest::newRow("Analytical small q13") << 4 << kSmall << 13 << "Questions 12 - 15\n\nPassage 12";
    QTest::newRow("Analytical large q33") << 4 << kLarge << 33 << "Questions 32 - 34\n\nPassage 32";
    QTest::newRow("GMAT Verbal small q3") << 1 << kSmall << 3 << "Questions 2 - 4\nPassage 2";
    QTest::newRow("GMAT Verbal small q13") << 1 << kSmall << 13 << "Passage 12";
    QTest::newRow("GMAT Verbal large q3") << 1 << kLarge << 3 << "Passage 2";
    QTest::newRow("GRE Verbal small q9") << 3 << kSmall << 9 << "Passage 8";
}

void TestQuestionLayout::passageBox()
{
    QFETCH(int, kind);
    QFETCH(int, screen);
    QFETCH(int, question);
    QFETCH(QString, text);

    SectionFixture f(kind, 1, screen);
    // Only these passage slots are filled; each case expects the slot below its question: 13 shows
    // 12, 33 shows 32, 3 shows 2.
    for (int n : {2, 8, 12, 22, 32})
        f.s.PassageText[std::size_t(n)] = QStringLiteral("Passage %1").arg(n);
    // Only the target question is shown here, unlike placement's walk from 1.
    f.showQuestion(question);
    QCOMPARE(shownText(child<QPlainTextEdit>(f.form(), "passageBox")), text);
    QVERIFY(!child<QPlainTextEdit>(f.form(), "passageBox")->isHidden());
}

void TestQuestionLayout::insideTheWindow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("screen");
    // Five kinds by two screens give ten rows.
    for (int kind = 0; kind <= 4; ++kind)
        for (int screen : {kLarge, kSmall})
            QTest::addRow("kind %d, %d twips", kind, screen) << kind << screen;
}

void TestQuestionLayout::insideTheWindow()
{
    QFETCH(int, kind);
    QFETCH(int, screen);

    // On every question the visible controls, and the help page, stand
    // inside the window, and the window fits the screen.
    SectionFixture f(kind, 1, screen);
    SectionWindow &form = f.form();
    const QRect client = twips::rect(&form);
    // For 9600 twips the client may be at most 9480 wide.
    QVERIFY(client.width() <= screen - 2 * 60); // room for a window frame
    // Walks one whole set, 1 to SetSize, so each layout the kind uses on those questions is
    // checked.
    for (int q = 1; q <= f.s.SetSize; ++q) {
        f.showQuestion(q);
        // Only direct children: a control inside another widget is checked through its parent's
        // rect.
        for (const QWidget *w : form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // helpText is checked even while hidden, so the help page fits whenever it opens.
            if (w->isHidden() && w != child<QPlainTextEdit>(form, "helpText"))
                continue;
            if (w->size().isEmpty()) // shows nothing, as what is told to a screen reader
                continue;
            if (w == child<SpokenLabel>(form, "timeLeftLabel")) // designed to start left of the edge
                continue;
            // Compared in twips; the message names the question and the control's object name.
            QVERIFY2(client.contains(twips::rect(w)),
                     qPrintable(QStringLiteral("question %1: %2").arg(q).arg(w->objectName())));
        }
    }
}

CADENTOR_UI_TEST_MAIN(TestQuestionLayout)
#include "tst_question_layout.moc"
