/*
 * Drives the answer page through a Windows object on a FakePlatform, whose recorded boxes,
 * launched URLs, printed images and end count the tests read back. Each test calls run() to build
 * a fresh Session, fake and Windows for one build and push the record past its last question,
 * writes the fields it checks, and only then calls page(), which records the results and builds
 * the page once. cleanup() drops the three, Windows first, and resets the saved-test folder so no
 * test carries state into the next.
 */
#include "platform/fake_platform.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/bank/bank_fill.h"
#include "core/review/answer_page_help.h"
#include "core/review/explanations.h"
#include "core/review/section_results.h"
#include "core/saved/saved_test_location.h"
#include "core/section/pace_schedules.h"
#include "core/session/maker.h"
#include "core/session/session.h"
#include "ui/answer_page.h"
#include "ui/intro_window.h"
#include "ui/look.h"
#include "ui/print_window.h"
#include "ui/shape.h"
#include "ui/twips.h"
#include "ui/windows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The answer page as the candidate meets it after a section: the page
// build, the grid, the explanations with their figure band, the column
// help, the link, Quit, and the save and print buttons.
class TestAnswerPage : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void pageBuild_data();
    void pageBuild();
    void designOfTheControls();
    void gridCells_data();
    void gridCells();
    void scoreOnThePage();
    void narrowScreen_data();
    void narrowScreen();
    void helpToggle();
    void pageBuiltWithHelpShownClosesIt();
    void figureBand();
    void explanationOfTheRealBank();
    void getmoreOpensTheMakersPage_data();
    void getmoreOpensTheMakersPage();
    void quit_data();
    void quit();
    void saveTest();
    void printButtons();

private:
    // A run of the given build up to the end of a section at the Medium
    // level; the test then writes the record fields it needs.
    Session &run(int kind, int number);
    AnswerPage &page();

    // w_ is built from *s_ and *fake_, so cleanup resets it before them.
    std::unique_ptr<Session> s_;
    std::unique_ptr<FakePlatform> fake_;
    std::unique_ptr<Windows> w_;
};

namespace {

// "\r\n" as a text box hands it back.
QString shown(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QList<QWidget *> rowControls(const GridRow &r)
{
    // The five cells in GridRow's order, so pageBuild can check every cell of a row the same way.
    return {r.number, r.yourAnswer, r.rightAnswer, r.time, r.explainButton};
}

// Every item b of the bank: key 1 + b % 5, texts marked with b.
void markerBank(Session &s)
{
    // Covers items 1 to 120; the texts Q<b> and X<b> let a test tell which item a shown text came
    // from, and the key cycles through 1..5, e.g. item 36 has 2.
    for (int b = 1; b <= 120; ++b) {
        const auto i = std::size_t(b);
        s.QuestionText[i] = QStringLiteral("Q%1").arg(b);
        s.Explanation[i] = QStringLiteral("X%1").arg(b);
        s.CorrectAnswer[i] = 1 + b % 5;
    }
}

} // namespace

Session &TestAnswerPage::run(int kind, int number)
{
    s_ = std::make_unique<Session>();
    fake_ = std::make_unique<FakePlatform>();
    // 1366 pixels at 15 twips each, a screen 20490 twips wide.
    fake_->screenTwips = 1366 * 15;
    w_ = std::make_unique<Windows>(*s_, *fake_, BuildConfig{SectionKind(kind), number});
    w_->start();
    chooseSkillLevel(*s_, SkillLevel::Medium);
    // One past SetSize puts the record beyond its last question, as fixtures::finished leaves a
    // finished section.
    s_->CurrentQuestion = s_->SetSize + 1;
    markerBank(*s_);
    return *s_;
}

AnswerPage &TestAnswerPage::page()
{
    // The page is made from a record whose section has ended.
    if (!w_->hasAnswerPage())
        review::recordResults(*s_);
    return w_->answerPage();
}

void TestAnswerPage::cleanup()
{
    w_.reset();
    fake_.reset();
    s_.reset();
    // saveTest points the saved-test folder into a temporary directory that is deleted when that
    // test ends; an empty path puts the default back, as SaveFolder's destructor does.
    savedtest::setFolder(QString());
}

void TestAnswerPage::pageBuild_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("explanationsBox");
    QTest::addColumn<QString>("getmore"); // empty: hidden

    // rows is the section's question count and so the number of grid rows left visible; getmore is
    // empty where the download button stays hidden.
    QTest::newRow("GRE Math test 1") << 2 << 1 << 28 << true << "Download more GRE tests and interpret your score";
    QTest::newRow("GRE Math test 2") << 2 << 2 << 28 << false << "";
    QTest::newRow("GMAT Quant test 1") << 0 << 1 << 37 << true << "Download more GMAT tests and interpret your score";
    QTest::newRow("GMAT Verbal test 1") << 1 << 1 << 41 << true << "";
    QTest::newRow("GRE Verbal test 1") << 3 << 1 << 30 << true << "";
    QTest::newRow("GRE Analytical test 3") << 4 << 3 << 35 << false << "";
}

void TestAnswerPage::pageBuild()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(int, rows);
    QFETCH(bool, explanationsBox);
    QFETCH(QString, getmore);

    Session &s = run(kind, number);
    // Boxes raised during run() are counted off, so only the ones the page build raises are
    // checked.
    const std::size_t boxesBefore = fake_->boxes.size();
    bool pageShownDuringBox = true;
    // The fake calls this while a box is open; it records whether the page was already visible,
    // and the test wants it not, so the explanations box comes before the page appears.
    fake_->whileBoxOpen = [&](const FakePlatform::Box &) { pageShownDuringBox = page().isVisible(); };
    AnswerPage &f = page();
    f.show();

    QCOMPARE(f.windowTitle(), QStringLiteral("ANSWER PAGE: Click \"How to..\" for column explanations."));
    QCOMPARE(fake_->boxes.size() - boxesBefore, std::size_t(explanationsBox ? 1 : 0));
    if (explanationsBox) {
        const FakePlatform::Box &box = fake_->boxes.back();
        QCOMPARE(box.text, QStringLiteral("Press the green buttons to view each question's explanation"));
        QCOMPARE(box.title, QStringLiteral("Explanations"));
        QCOMPARE(box.style, Platform::BoxStyle::Information);
        QVERIFY(!pageShownDuringBox);
    }
    QCOMPARE(s.BlankLine, QStringLiteral("\r\n"));
    QCOMPARE(s.LineBreak, QStringLiteral("\r\n"));
    QVERIFY(!child<QPushButton>(f, "printTextButton")->isHidden());
    QVERIFY(!child<QPushButton>(f, "printScreenButton")->isHidden());
    QCOMPARE(child<QPushButton>(f, "getMoreButton")->isHidden(), getmore.isEmpty());
    if (!getmore.isEmpty())
        QCOMPARE(child<QPushButton>(f, "getMoreButton")->text(), getmore);
    QCOMPARE(child<QLabel>(f, "verbalBreakdownLabel")->isHidden(), kind != 1);

    // The page opens with the help, in the page build's wording.
    QVERIFY(!child<QPlainTextEdit>(f, "columnHelpText")->isHidden());
    QCOMPARE(child<QPlainTextEdit>(f, "columnHelpText")->toPlainText(),
             shown(answerpagehelp::helpText(answerpagehelp::Wording::PageBuild, QStringLiteral("\r\n"))));
    QCOMPARE(child<QPushButton>(f, "helpButton")->text(), QStringLiteral("Clear Help"));
    QCOMPARE(look::background(child<QPushButton>(f, "helpButton")), 0x80FFFFu);
    QCOMPARE(int(s.HelpShown), 1);

    // Every row up to kRows exists; the ones past the section's size are hidden, so a 28-question
    // section hides rows 29 onward.
    for (int q = 1; q <= AnswerPage::kRows; ++q)
        for (QWidget *control : rowControls(gridRow(f, q)))
            QVERIFY2(control->isHidden() == (q > rows), qPrintable(control->objectName()));
}

void TestAnswerPage::designOfTheControls()
{
    run(2, 1);
    AnswerPage &f = page();
    // Rows spread over the grid, up to 41, must exist with their number and tooltips even though
    // this section has only 28 questions.
    for (const int q : {1, 17, 18, 19, 22, 23, 41}) {
        const GridRow &r = gridRow(f, q);
        QVERIFY(r.number && r.yourAnswer && r.rightAnswer && r.time && r.explainButton);
        QCOMPARE(r.number->text(), QString::number(q));
        QCOMPARE(r.yourAnswer->toolTip(), QStringLiteral("Your answer"));
        QCOMPARE(r.rightAnswer->toolTip(), QStringLiteral("Right answer"));
        QCOMPARE(r.time->toolTip(), QStringLiteral("Time taken to answer this question"));
        QCOMPARE(r.explainButton->toolTip(), QStringLiteral("Click for explanation"));
        QCOMPARE(look::background(r.explainButton), look::kLightGreen);
    }

    QStringList headings;
    for (const char *name : {"numberHeading", "yourAnswerHeading", "rightAnswerHeading", "timeHeading", "paceHeading",
                             "explanationHeading"})
        headings << child<QLabel>(f, QLatin1String(name))->text();
    QCOMPARE(headings, QStringList({"#", "Yr", "Ri", "Ti", "TC", "Ex"}));

    QCOMPARE(child<QPushButton>(f, "quitButton")->text(), QStringLiteral("Quit "));
    QCOMPARE(child<QPushButton>(f, "saveButton")->text(), QStringLiteral("Save Test"));
    QCOMPARE(child<QPushButton>(f, "printTextButton")->text(), QStringLiteral("Print Text Area"));
    QCOMPARE(look::background(child<QPushButton>(f, "printTextButton")), 0xC0FFFFu);
    // twips::rect gives x, y, width and height in twips: this button sits at the explanation
    // area's left edge, 4440, on the top line.
    QCOMPARE(twips::rect(child<QPushButton>(f, "printTextButton")), QRect(4440, 0, 1455, 255));
    QCOMPARE(child<QPushButton>(f, "printScreenButton")->text(), QStringLiteral("Print Screen"));
    QCOMPARE(twips::rect(child<QPushButton>(f, "printScreenButton")), QRect(3240, 5880, 1095, 255));
    QCOMPARE(twips::rect(child<QPlainTextEdit>(f, "explanationText")), QRect(4440, 240, 5415, 6615));
    QCOMPARE(twips::rect(child<QPlainTextEdit>(f, "columnHelpText")),
             twips::rect(child<QPlainTextEdit>(f, "explanationText")));
    QCOMPARE(child<QPlainTextEdit>(f, "explanationText")->font().family(), QStringLiteral("Arial"));
    QCOMPARE(child<QPlainTextEdit>(f, "columnHelpText")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(child<QPlainTextEdit>(f, "explanationText")->toPlainText(),
             QStringLiteral("Press \"How to use this page\" for column explanations.\n"));
    // The help lies over the explanation area; the figure band under both.
    const QObjectList order = f.children();
    QVERIFY(order.indexOf(child<QPlainTextEdit>(f, "columnHelpText"))
            > order.indexOf(child<QPlainTextEdit>(f, "explanationText")));
    for (QWidget *figure : {static_cast<QWidget *>(child<Shape>(f, "figureRectangle")),
                            static_cast<QWidget *>(child<Shape>(f, "figureSemicircle")),
                            static_cast<QWidget *>(child<QLabel>(f, "chartPicture"))}) {
        QVERIFY(order.indexOf(figure) < order.indexOf(child<QPlainTextEdit>(f, "explanationText")));
        const QRect r = twips::rect(figure);
        // QRect::bottom() is top + height - 1, so bottom() < 1740 keeps each figure inside the
        // band from 240 to 1740, the y where figureBand's lowered explanation area starts.
        QVERIFY2(r.top() >= 240 && r.bottom() < 1740 && r.left() >= 4440 && r.right() < 4440 + 5415,
                 qPrintable(figure->objectName()));
    }
    // The chart's pixmap must already be loaded when the page is built, not only when a question
    // shows it.
    QVERIFY(!child<QLabel>(f, "chartPicture")->pixmap().isNull());
}

void TestAnswerPage::gridCells_data()
{
    QTest::addColumn<IntField>("bankIndex");
    QTest::addColumn<IntField>("answer");
    QTest::addColumn<IntField>("minutes");
    QTest::addColumn<IntField>("seconds");
    QTest::addColumn<RealField>("ratio");
    QTest::addColumn<QString>("ans");
    QTest::addColumn<QString>("rans");
    QTest::addColumn<QString>("sec");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("blue");

    // Item 33 has key D (1 + 33 % 5 = 4).
    const IntField none;
    const RealField noRatio;
    // Ratios are built as 0.1 * n, the way the section computes them, and must still print as
    // short decimals such as 0.8 and 2.
    QTest::newRow("answered right") << IntField(33) << IntField(4) << IntField(1) << IntField(5) << RealField(0.1 * 8)
                                    << "D"
                                    << "D"
                                    << "1:05   0.8" << false << false;
    // A confirmed choice that differs from the key, B against D, turns the answer cell red; the
    // time cell reads m:ss, three spaces, then the ratio.
    QTest::newRow("answered wrong, 12:30")
        << IntField(33) << IntField(2) << IntField(12) << IntField(30) << RealField(0.1 * 12) << "B"
        << "D"
        << "12:30   1.2" << true << false;
    QTest::newRow("0:07 at twice the time")
        << IntField(33) << IntField(4) << IntField(0) << IntField(7) << RealField(0.1 * 20) << "D"
        << "D"
        << "0:07   2" << false << false;
    // Exactly twice the allotted time stays white; only a ratio above 2, here 2.1, turns the time
    // cell blue.
    QTest::newRow("0:07 at 2.1") << IntField(33) << IntField(4) << IntField(0) << IntField(7) << RealField(0.1 * 21)
                                 << "D"
                                 << "D"
                                 << "0:07   2.1" << false << true;
    // A reached question without a confirmed choice is red whether or not a circle was picked;
    // unset minutes, seconds and ratio leave the time cell as ":0   ".
    QTest::newRow("on screen at the end, no choice") << IntField(33) << none << none << none << noRatio << ""
                                                     << "D"
                                                     << ":0   " << true << false;
    QTest::newRow("on screen at the end, choice not confirmed")
        << IntField(33) << IntField(1) << none << none << noRatio << "A"
        << "D"
        << ":0   " << true << false;
    // With no bank index there is no key to show and the answer cell stays white.
    QTest::newRow("never reached") << none << none << none << none << noRatio << ""
                                   << ""
                                   << ":0   " << false << false;
}

void TestAnswerPage::gridCells()
{
    QFETCH(IntField, bankIndex);
    QFETCH(IntField, answer);
    QFETCH(IntField, minutes);
    QFETCH(IntField, seconds);
    QFETCH(RealField, ratio);
    QFETCH(QString, ans);
    QFETCH(QString, rans);
    QFETCH(QString, sec);
    QFETCH(bool, red);
    QFETCH(bool, blue);

    Session &s = run(2, 1);
    // One fixed row is enough; the cells depend only on that row's fields.
    constexpr int q = 5;
    s.BankIndex[q] = bankIndex;
    s.Answers[q] = answer;
    s.SpentMinutes[q] = minutes;
    s.SpentSeconds[q] = seconds;
    s.TimeRatio[q] = ratio;
    const GridRow &r = gridRow(page(), q);
    QCOMPARE(r.yourAnswer->text(), ans);
    QCOMPARE(r.rightAnswer->text(), rans);
    QCOMPARE(r.time->text(), sec);
    QCOMPARE(look::background(r.yourAnswer), red ? look::kRed : look::kWhite);
    QCOMPARE(look::background(r.time), blue ? look::kBlue : look::kWhite);
    QCOMPARE(look::background(r.rightAnswer), look::kWhite);
}

void TestAnswerPage::scoreOnThePage()
{
    // GRE Math: 20 of 28 right at 50.2 give 45, shown as 650 at 76%.
    Session &s = run(2, 1);
    // A count of 502 tenths, so the score is 50.2.
    s.AbilityScore = Tenths::fromCount(502);
    for (int q = 1; q <= 28; ++q) {
        const auto i = std::size_t(q);
        s.BankIndex[i] = 28 + q;
        // The first 20 questions take their item's key and the rest the next letter round, key % 5
        // + 1 (5 becomes 1), so exactly 20 are right.
        s.Answers[i] = q <= 20 ? int(s.CorrectAnswer[i + 28]) : s.CorrectAnswer[i + 28] % 5 + 1;
    }
    AnswerPage &f = page();
    QCOMPARE(child<QPlainTextEdit>(f, "scoreBox")->toPlainText(),
             QStringLiteral("SECTION SCORE:  650\nPercentile:  76%\nOut of  28,  20 correct"));
    // SectionScore indexes PercentileTable, which gives the 76% shown.
    QCOMPARE(int(s.SectionScore), 45);
    QCOMPARE(int(s.PercentileTable[45]), 76);
    // The correct count is split over three counters, whose sum is the 20 on the page.
    QCOMPARE(int(s.ReasoningCorrect + s.ReadingCompCorrect + s.GrammarCorrect), 20);

    // GMAT Verbal shows its breakdown; nothing right: zeros everywhere.
    Session &v = run(1, 1);
    v.AbilityScore = Tenths::fromCount(200);
    AnswerPage &g = page();
    // 14 + 12 + 15 is the 41 questions of this build, each count 0 since no question was answered.
    QCOMPARE(child<QLabel>(g, "verbalBreakdownLabel")->text(),
             QStringLiteral("Reading Comp:  0 of 14\n\rGrammar:  0 of 12\n\rReasoning: 0 of 15"));
    QCOMPARE(child<QPlainTextEdit>(g, "scoreBox")->toPlainText(),
             QStringLiteral("SECTION SCORE:  15\nPercentile:  7%\nOut of  41,  0 correct"));
    QCOMPARE(int(v.PercentileTable[60]), 99);
}

void TestAnswerPage::narrowScreen_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("points");
    // The cut is at 11000 twips: below it both text areas narrow to 5000 and 10-point type, from
    // it they keep the designed 5415 and 10.5 points.
    QTest::newRow("10999 twips: narrow") << 10999 << 5000 << 10.0;
    QTest::newRow("11000 twips: as designed") << 11000 << 5415 << 10.5;
}

void TestAnswerPage::narrowScreen()
{
    QFETCH(int, screenWidth);
    QFETCH(int, width);
    QFETCH(double, points);
    Session &s = run(2, 1);
    // Written on the record before page(), since the page reads it when built.
    s.ScreenWidth = screenWidth;
    AnswerPage &f = page();
    for (QPlainTextEdit *area :
         {child<QPlainTextEdit>(f, "explanationText"), child<QPlainTextEdit>(f, "columnHelpText")}) {
        QCOMPARE(twips::rect(area), QRect(4440, 240, width, 6615));
        QCOMPARE(area->font().pointSizeF(), points);
    }
}

void TestAnswerPage::helpToggle()
{
    Session &s = run(2, 1);
    AnswerPage &f = page();
    f.show();
    // The help's visibility, HelpShown and the button's caption and colour are checked together
    // because each click changes all four.
    auto expectHelp = [&](bool shown, const QString &caption, unsigned colour) {
        QCOMPARE(!child<QPlainTextEdit>(f, "columnHelpText")->isHidden(), shown);
        QCOMPARE(int(s.HelpShown), shown ? 1 : 0);
        QCOMPARE(child<QPushButton>(f, "helpButton")->text(), caption);
        QCOMPARE(look::background(child<QPushButton>(f, "helpButton")), colour);
    };
    expectHelp(true, "Clear Help", 0x80FFFF);

    QTest::mouseClick(child<QPushButton>(f, "helpButton"), Qt::LeftButton);
    expectHelp(false, "How to use this page", 0x0000FF);

    QTest::mouseClick(child<QPushButton>(f, "helpButton"), Qt::LeftButton);
    expectHelp(true, "Clear Help", 0x80FFFF);
    // The help brought back by the button uses the HelpButton wording, unlike the PageBuild
    // wording shown when the page opens.
    QCOMPARE(child<QPlainTextEdit>(f, "columnHelpText")->toPlainText(),
             shown(answerpagehelp::helpText(answerpagehelp::Wording::HelpButton, QStringLiteral("\r\n"))));

    // 19 and 20 write their explanation under the help and leave it up.
    QTest::mouseClick(gridRow(f, 19).explainButton, Qt::LeftButton);
    expectHelp(true, "Clear Help", 0x80FFFF);
    QCOMPARE(child<QPlainTextEdit>(f, "explanationText")->toPlainText(), shown(explanations::text(s, 19)));

    // Any other row's explanation clears the help, and the button then takes a colour different
    // from the one a help-button click gives.
    QTest::mouseClick(gridRow(f, 5).explainButton, Qt::LeftButton);
    expectHelp(false, "How to use this page", 0xC0C0C0);
    QCOMPARE(child<QPlainTextEdit>(f, "explanationText")->toPlainText(), shown(explanations::text(s, 5)));
    QCOMPARE(s.BlankLine, QStringLiteral("\r\n"));
}

void TestAnswerPage::pageBuiltWithHelpShownClosesIt()
{
    Session &s = run(2, 1);
    // HelpShown already 1 at build turns the page's opening help off and the button red, the
    // reverse of a build with it at 0 as in pageBuild.
    s.HelpShown = 1;
    AnswerPage &f = page();
    QVERIFY(child<QPlainTextEdit>(f, "columnHelpText")->isHidden());
    QCOMPARE(look::background(child<QPushButton>(f, "helpButton")), look::kRed);
    QCOMPARE(child<QPushButton>(f, "helpButton")->text(), QStringLiteral("How to use this page"));
}

void TestAnswerPage::figureBand()
{
    run(2, 1);
    AnswerPage &f = page();
    f.show();
    // Both areas end at 6855 (240 + 6615 and 1740 + 5115); lowered starts under the figure band
    // and is 1500 twips shorter.
    const QRect full(4440, 240, 5415, 6615);
    const QRect lowered(4440, 1740, 5415, 5115);
    // isVisible is used because it needs the page shown as well, which is why the test calls
    // f.show().
    auto expect = [&](const QRect &area, bool figures, bool picture) {
        QCOMPARE(twips::rect(child<QPlainTextEdit>(f, "explanationText")), area);
        QCOMPARE(child<Shape>(f, "figureRectangle")->isVisible(), figures);
        QCOMPARE(child<Shape>(f, "figureSemicircle")->isVisible(), figures);
        QCOMPARE(child<QLabel>(f, "chartPicture")->isVisible(), picture);
    };
    auto press = [&](int q) { QTest::mouseClick(gridRow(f, q).explainButton, Qt::LeftButton); };

    // Each press changes only what that question sets; the picture and figures otherwise keep the
    // state the press before left.
    press(9);
    expect(lowered, false, true);
    press(5); // leaves the picture
    expect(full, false, true);
    press(2); // only question 2 hides the picture
    expect(lowered, true, false);
    press(16); // leaves the figures, under the full area
    expect(full, true, false);
    press(24);
    expect(full, false, false);
}

void TestAnswerPage::explanationOfTheRealBank()
{
    Session &s = run(2, 1);
    s.BlankLine = separators::kDoubleCrLf; // a live test's fill
    // fillBank writes the bank's real texts over markerBank's, so the explanation built below is a
    // live one.
    fillBank(s);
    // Rows 1 to 28 point at items 29 to 56, so question 8 shows item 36.
    for (int q = 1; q <= 28; ++q)
        s.BankIndex[std::size_t(q)] = 28 + q;
    s.Answers[8] = 2;
    AnswerPage &f = page();
    f.show();
    QTest::mouseClick(gridRow(f, 8).explainButton, Qt::LeftButton);
    const QString text = child<QPlainTextEdit>(f, "explanationText")->toPlainText();
    // The text opens with the question number and the letter of choice 2; it holds choice D, a
    // blank line and the explanation, and ends with the explanation.
    QVERIFY(text.startsWith(QLatin1String("Question # 8, your answer = B\n")));
    QVERIFY(text.contains(shown(s.ChoiceD[36] + "\r\n\r\n" + s.Explanation[36])));
    // No "E) " line is expected for this item.
    QVERIFY(!text.contains(QLatin1String("E) ")));
    QVERIFY(text.endsWith(shown(s.Explanation[36])));
}

void TestAnswerPage::getmoreOpensTheMakersPage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("browserStarts");
    // Each kind opens its own path under maker::kSite; the launch is attempted even when the
    // browser fails.
    QTest::newRow("GRE Math") << 2 << "/gre" << true;
    QTest::newRow("GMAT Quant") << 0 << "/gmat" << true;
    QTest::newRow("no browser: the address in a box") << 2 << "/gre" << false;
}

void TestAnswerPage::getmoreOpensTheMakersPage()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(bool, browserStarts);
    run(kind, 1);
    AnswerPage &f = page();
    f.show();
    // Set after the page shows, so only the click's launch is made to fail.
    fake_->browserFails = !browserStarts;
    const std::size_t boxes = fake_->boxes.size();
    QTest::mouseClick(child<QPushButton>(f, "getMoreButton"), Qt::LeftButton);
    QCOMPARE(fake_->launched.size(), std::size_t(1));
    QCOMPARE(fake_->launched.front(), QUrl(maker::kSite + path));
    // Only a failed launch raises a box, which ends with the address so the candidate can type it.
    QCOMPARE(fake_->boxes.size(), boxes + (browserStarts ? 0 : 1));
    if (!browserStarts) {
        const FakePlatform::Box &box = fake_->boxes.back();
        QCOMPARE(box.style, Platform::BoxStyle::Information);
        QCOMPARE(box.title, QStringLiteral("Page not opened"));
        QVERIFY2(box.text.startsWith(QStringLiteral("The page could not be opened")), qPrintable(box.text));
        QVERIFY2(box.text.endsWith(maker::kSite + path), qPrintable(box.text));
    }
    // The page stays up whether or not the browser started.
    QVERIFY(f.isVisible());
}

void TestAnswerPage::quit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("offer");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("secondQuestion"); // empty: asked once
    QTest::addColumn<QString>("launched");
    QTest::addColumn<bool>("ends");

    const QString gre =
        QStringLiteral(" Would you like to get more GRE resources and find out how to interpret your score? ");
    const QString gmat =
        QStringLiteral(" Would you like to get more GMAT resources and find out how to interpret your score? ");
    // offer is OfferMoreOnQuit; answers are the replies queued for the boxes, first the quit
    // question, then the offer.
    QTest::newRow("No: nothing happens") << 2 << 0 << QList<int>{Platform::kNo} << ""
                                         << "" << false;
    QTest::newRow("Yes: the program ends") << 2 << 0 << QList<int>{Platform::kYes} << ""
                                           << "" << true;
    // With the offer on, kinds 2 and 0 ask a second question and a Yes opens their page; a No to
    // it still ends the program.
    QTest::newRow("offer GRE, Yes") << 2 << 1 << QList<int>{Platform::kYes, Platform::kYes} << gre << "/gretest.html"
                                    << true;
    QTest::newRow("offer GMAT, Yes") << 0 << 1 << QList<int>{Platform::kYes, Platform::kYes} << gmat << "/gmattest.html"
                                     << true;
    QTest::newRow("offer GRE, No") << 2 << 1 << QList<int>{Platform::kYes, Platform::kNo} << gre << "" << true;
    // Kind 3 asks no second question even with the offer on.
    QTest::newRow("offer, GRE Verbal: none") << 3 << 1 << QList<int>{Platform::kYes} << ""
                                             << "" << true;
    // The title bar's close button asks the same question.
    QTest::newRow("title bar close, No") << 2 << 0 << QList<int>{Platform::kNo} << ""
                                         << "title bar" << false;
    QTest::newRow("title bar close, Yes") << 2 << 0 << QList<int>{Platform::kYes} << ""
                                          << "title bar" << true;
}

void TestAnswerPage::quit()
{
    QFETCH(int, kind);
    QFETCH(int, offer);
    QFETCH(QList<int>, answers);
    QFETCH(QString, secondQuestion);
    QFETCH(QString, launched);
    QFETCH(bool, ends);

    Session &s = run(kind, 1);
    s.OfferMoreOnQuit = offer;
    AnswerPage &f = page();
    f.show();
    const std::size_t before = fake_->boxes.size();
    // answerNext queues the reply the fake gives the next question box, in order.
    for (int a : answers)
        fake_->answerNext(a);
    // "title bar" in the launched column picks the close path; it is cleared so no launch is
    // expected.
    const bool titleBar = launched == QLatin1String("title bar");
    if (titleBar) {
        launched.clear();
        QVERIFY(!f.close()); // the page itself never closes; Quit's path ends the program
    } else {
        QTest::mouseClick(child<QPushButton>(f, "quitButton"), Qt::LeftButton);
    }

    // Only boxes after `before` belong to the quit, so those the page build raised are left out.
    const std::vector<FakePlatform::Box> asked(fake_->boxes.begin() + std::ptrdiff_t(before), fake_->boxes.end());
    QCOMPARE(asked.size(), std::size_t(secondQuestion.isEmpty() ? 1 : 2));
    QCOMPARE(asked[0].text, QStringLiteral("Are you sure you want to quit?"));
    for (const FakePlatform::Box &box : asked) {
        QCOMPARE(box.title, QStringLiteral("Quit?"));
        QCOMPARE(box.style, Platform::BoxStyle::Question);
    }
    if (!secondQuestion.isEmpty())
        QCOMPARE(asked[1].text, secondQuestion);
    QCOMPARE(fake_->launched.size(), std::size_t(launched.isEmpty() ? 0 : 1));
    if (!launched.isEmpty())
        QCOMPARE(fake_->launched.front(), QUrl(maker::kSite + launched));
    QCOMPARE(fake_->ends, ends ? 1 : 0);
    // When the program ends the page hides and the intro window shows; after No both stay as they
    // were.
    QCOMPARE(f.isVisible(), !ends);
    QCOMPARE(w_->introWindow().isVisible(), ends);
    // No leaves the page as it was.
    QVERIFY(!child<QPlainTextEdit>(f, "columnHelpText")->isHidden());
    QCOMPARE(child<QPushButton>(f, "helpButton")->text(), QStringLiteral("Clear Help"));
}

void TestAnswerPage::saveTest()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Session &s = run(2, 1);
    s.AbilityScore = Tenths::fromCount(316);
    AnswerPage &f = page();
    f.show();

    // A folder that cannot be made (a file stands in its place): nothing saved.
    const QString blocked = folder.filePath(QStringLiteral("blocked"));
    {
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // blocked is a regular file, so no folder can be made under it and the save fails: the caption
    // stays and one box is raised.
    savedtest::setFolder(blocked + QStringLiteral("/inside"));
    const std::size_t before = fake_->boxes.size();
    QTest::mouseClick(child<QPushButton>(f, "saveButton"), Qt::LeftButton);
    QCOMPARE(child<QPushButton>(f, "saveButton")->text(), QStringLiteral("Save Test"));
    QCOMPARE(fake_->boxes.size(), before + 1);

    // A folder that exists: the save writes the file and the caption and colour change.
    savedtest::setFolder(folder.path());
    QTest::mouseClick(child<QPushButton>(f, "saveButton"), Qt::LeftButton);
    QCOMPARE(child<QPushButton>(f, "saveButton")->text(), QStringLiteral("Test Saved"));
    QCOMPARE(look::background(child<QPushButton>(f, "saveButton")), 0x80FFFFu);
    QVERIFY(QFile::exists(savedtest::path()));
}

void TestAnswerPage::printButtons()
{
    run(2, 1);
    AnswerPage &f = page();
    f.show();

    // The help is up: Print Text Area takes its text.
    QTest::mouseClick(child<QPushButton>(f, "printTextButton"), Qt::LeftButton);
    // Print Text Area takes the text of whichever area is showing, here the help.
    QCOMPARE(s_->PrintText, child<QPlainTextEdit>(f, "columnHelpText")->toPlainText());
    QVERIFY(w_->printWindow().isVisible());

    // Help cleared: the explanation area, still with its first text.
    QTest::mouseClick(child<QPushButton>(f, "helpButton"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(f, "printTextButton"), Qt::LeftButton);
    QCOMPARE(s_->PrintText, child<QPlainTextEdit>(f, "explanationText")->toPlainText());
    QVERIFY(s_->PrintText.startsWith(QLatin1String("Press \"How to use this page\"")));

    QTest::mouseClick(child<QPushButton>(f, "printScreenButton"), Qt::LeftButton);
    QCOMPARE(fake_->printed.size(), std::size_t(1));
    // Print Screen prints one image the size of the page's grab, the whole window.
    QCOMPARE(fake_->printed.front().size(), f.grab().size());
}

// This test runs as its own executable under the program's Application, not through the shared
// registry main.
CADENTOR_UI_TEST_MAIN(TestAnswerPage)
#include "tst_answer_page.moc"
