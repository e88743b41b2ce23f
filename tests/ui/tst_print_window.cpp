/*
 * Checks the answer page's Print Screen and Print Text Area buttons and the print window they
 * open, with the fake platform recording printed images in printed and message boxes in boxes.
 * Each test builds a Page, which puts a finished, marked section on the answer page, then clicks
 * through and reads what the fake recorded. The print window keeps its design text until Print is
 * clicked. At that point it takes the session's PrintText, prints itself and hides again. A failed
 * job leaves it open.
 */
#include "platform/fake_platform.h"
#include "support/pixel_counts.h"
#include "support/saved_fixtures.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/bank/bank_fill.h"
#include "core/review/section_results.h"
#include "core/session/session.h"
#include "ui/answer_page.h"
#include "ui/intro_window.h"
#include "ui/look.h"
#include "ui/print_window.h"
#include "ui/splash_window.h"
#include "ui/twips.h"
#include "ui/windows.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The answer page at the end of a finished GRE Math section.
struct Page {
    // Member order matters: s and fake are built before w, which is given both by reference.
    Session s;
    FakePlatform fake;
    Windows w{s, fake};

    // The default 15 * 1024 = 15360 twips matches the 1024-pixel row of
    // buttonsStayInsideTheWindow, where the print buttons sit at 6750 twips.
    explicit Page(int screenTwips = 15 * 1024)
    {
        // Set before start so the session's ScreenWidth takes it; buttonsStayInsideTheWindow reads
        // it back from s.ScreenWidth.
        fake.screenTwips = screenTwips;
        w.start();
        // Runs the splash's timer step directly, so the intro window comes up without waiting on a
        // real timer.
        w.splash()->closeTimerElapsed();
        // Fills the session with a finished attempt, marks no test as running, fills the bank and
        // records the results, so the answer page has scores and explanations to show.
        fixtures::finished(s);
        s.TestRunning = 0;
        fillBank(s);
        review::recordResults(s);
        // Swaps the intro for the answer page by hand instead of clicking through a whole section.
        w.introWindow().hide();
        w.answerPage().show();
    }
    AnswerPage &f3() { return w.answerPage(); }
    PrintWindow &f4() { return w.printWindow(); }
};

} // namespace

// Print Screen, Print Text Area and the print window, printing through the
// platform double.
class TestPrintWindow : public QObject {
    Q_OBJECT
private slots:
    void design();
    void buttonsStayInsideTheWindow_data();
    void buttonsStayInsideTheWindow();
    void printTextArea_data();
    void printTextArea();
    void newerTextReplacesTheOlderWhileOpen();
    void cancelPrintsNothing();
    void printScreenPrintsThePageAsShown();
    void failedPrintSaysWhy();
    void closedPrintWindowIsMadeAgain();
};

void TestPrintWindow::design()
{
    Page p;
    PrintWindow &f = p.f4();
    QCOMPARE(f.windowTitle(), QStringLiteral("Print Question"));
    // Both rects are checked: 9405 by 8565 twips come out as 627 by 571 pixels, 15 twips to a
    // pixel.
    QCOMPARE(twips::rect(&f), QRect(0, 0, 9405, 8565));
    QCOMPARE(f.size(), QSize(627, 571));
    QCOMPARE(look::background(&f), look::kWhite);
    // The text box starts hidden with its design text, Text1; printTextArea relies on that text
    // staying until Print is clicked.
    QVERIFY(child<QPlainTextEdit>(f, "printText")->isHidden());
    QCOMPARE(child<QPlainTextEdit>(f, "printText")->toPlainText(), QStringLiteral("Text1"));
    QCOMPARE(twips::rect(child<QPlainTextEdit>(f, "printText")), QRect(120, 0, 9195, 8535));
    QCOMPARE(child<QPlainTextEdit>(f, "printText")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Expected caption, colour and top in twips for each button; both share the 2535 by 735 twips
    // size checked in the loop.
    const struct {
        QPushButton *button;
        const char *caption;
        unsigned color;
        int top;
    } buttons[] = {{child<QPushButton>(f, "printButton"), "Is printer ready?", look::kLightGreen, 2400},
                   {child<QPushButton>(f, "cancelButton"), "Cancel printing", look::kLightRed, 3360}};
    for (const auto &b : buttons) {
        QCOMPARE(b.button->text(), QLatin1String(b.caption));
        QCOMPARE(look::background(b.button), b.color);
        QVERIFY(b.button->font().bold());
        QCOMPARE(b.button->font().pointSize(), 12);
        QCOMPARE(twips::rect(b.button).top(), b.top);
        QCOMPARE(twips::rect(b.button).size(), QSize(2535, 735));
    }
    // The detectors of the print tests see both buttons in the window.
    const QImage shown = f.grab().toImage();
    // Over 1000 tinted pixels each here means the zero counts in printTextArea show the buttons
    // were left out of the print, not that the detector missed them.
    QVERIFY(tinted(shown, Tint::Green) > 1000);
    QVERIFY(tinted(shown, Tint::Red) > 1000);
}

void TestPrintWindow::buttonsStayInsideTheWindow_data()
{
    QTest::addColumn<int>("screen"); // twips
    QTest::addColumn<int>("left");
    // The lefts fit half the screen less 900 twips: 9600 gives 4800 - 900 = 3900, 12000 gives
    // 5100. From 15360 up the left stays 6750, and 1200 would give -300, which is held at 0.
    QTest::newRow("640 pixels") << 9600 << 3900;
    QTest::newRow("800 pixels") << 12000 << 5100;
    QTest::newRow("1024 pixels: last one the formula keeps inside") << 15360 << 6750;
    QTest::newRow("1280 pixels") << 19200 << 6750;
    QTest::newRow("2560 pixels") << 38400 << 6750;
    QTest::newRow("narrower than the offset") << 1200 << 0;
}

void TestPrintWindow::buttonsStayInsideTheWindow()
{
    QFETCH(int, screen);
    QFETCH(int, left);
    Page p(screen);
    // The screen width the fake reports has to reach the session before the print window places
    // its buttons.
    QCOMPARE(int(p.s.ScreenWidth), screen);
    PrintWindow &f = p.f4();
    for (QPushButton *b : {child<QPushButton>(f, "printButton"), child<QPushButton>(f, "cancelButton")}) {
        QCOMPARE(twips::rect(b).left(), left);
        // Checked in pixels, so a button ending exactly on the window's right edge fails too.
        QVERIFY(b->geometry().right() < f.width());
    }
}

void TestPrintWindow::printTextArea_data()
{
    QTest::addColumn<int>("explanation"); // question whose explanation is opened; 0 none
    QTest::addColumn<bool>("clearHelp");
    QTest::addColumn<bool>("printsHelp");
    // printsHelp says which of the page's two text boxes the expected text comes from; clicking
    // Help switches the expected text from the help to the explanation area.
    QTest::newRow("help showing as the page opens") << 0 << false << true;
    QTest::newRow("help cleared: the first hint") << 0 << true << false;
    QTest::newRow("explanation read") << 5 << false << false;
    QTest::newRow("explanation under the help (exp19 keeps it)") << 19 << false << true;
}

// Print Text Area picks the help when it shows, the explanation area
// otherwise; the print window prints it as the image of its text box, without
// the buttons, and gives way to the answer page.
void TestPrintWindow::printTextArea()
{
    QFETCH(int, explanation);
    QFETCH(bool, clearHelp);
    QFETCH(bool, printsHelp);
    Page p;
    AnswerPage &page = p.f3();
    // The explanation is opened before Help is clicked, so the 19 row checks that the help stays
    // over an explanation opened while it shows.
    if (explanation)
        page.showExplanation(explanation);
    if (clearHelp)
        QTest::mouseClick(child<QPushButton>(page, "helpButton"), Qt::LeftButton);
    const QString expected = printsHelp ? child<QPlainTextEdit>(page, "columnHelpText")->toPlainText()
                                        : child<QPlainTextEdit>(page, "explanationText")->toPlainText();
    // An empty expected text would let the later comparisons pass with nothing printed.
    QVERIFY(!expected.isEmpty());

    QTest::mouseClick(child<QPushButton>(page, "printTextButton"), Qt::LeftButton);
    // The click only records the text in the session; the window's own text box is filled later,
    // when Print is clicked.
    QCOMPARE(p.s.PrintText, expected);
    PrintWindow &f = p.f4();
    QVERIFY(f.isVisible());
    QVERIFY(page.isVisible()); // not modal: the page stays
    QCOMPARE(child<QPlainTextEdit>(f, "printText")->toPlainText(),
             QStringLiteral("Text1")); // takes the text only when printing

    QTest::mouseClick(child<QPushButton>(f, "printButton"), Qt::LeftButton);
    QCOMPARE(p.fake.printed.size(), std::size_t(1));
    const QImage printed = p.fake.printed.front();
    // The print is the whole window's image at the device pixel ratio, not the text box alone.
    QCOMPARE(printed.size(), f.size() * printed.devicePixelRatio());
    QCOMPARE(child<QPlainTextEdit>(f, "printText")->toPlainText(), expected);
    // No green or red pixels: the buttons are hidden while the image is taken.
    QCOMPARE(tinted(printed, Tint::Green), 0);
    QCOMPARE(tinted(printed, Tint::Red), 0);
    QVERIFY(darkPixels(printed) > 200); // the text
    // After printing, the window is put back as it was: text box hidden, both buttons shown, then
    // the window itself hidden.
    QVERIFY(child<QPlainTextEdit>(f, "printText")->isHidden());
    QVERIFY(!child<QPushButton>(f, "printButton")->isHidden() && !child<QPushButton>(f, "cancelButton")->isHidden());
    QVERIFY(!f.isVisible());
    QVERIFY(page.isVisible());
    QVERIFY(p.fake.boxes.size() == 1); // only the page's own notice
}

void TestPrintWindow::newerTextReplacesTheOlderWhileOpen()
{
    Page p;
    AnswerPage &page = p.f3();
    QTest::mouseClick(child<QPushButton>(page, "printTextButton"), Qt::LeftButton);
    // With the help showing as the page opens, the first click takes the help text.
    QCOMPARE(p.s.PrintText, child<QPlainTextEdit>(page, "columnHelpText")->toPlainText());
    // An explanation is opened while the print window is still up; the second click must overwrite
    // PrintText rather than queue a second job.
    page.showExplanation(3);
    QTest::mouseClick(child<QPushButton>(page, "printTextButton"), Qt::LeftButton);
    QCOMPARE(p.s.PrintText, child<QPlainTextEdit>(page, "explanationText")->toPlainText());
    QVERIFY(p.f4().isVisible());
    QTest::mouseClick(child<QPushButton>(p.f4(), "printButton"), Qt::LeftButton);
    // Only the Print click prints, once, and with the newer text.
    QCOMPARE(p.fake.printed.size(), std::size_t(1));
    QCOMPARE(child<QPlainTextEdit>(p.f4(), "printText")->toPlainText(),
             child<QPlainTextEdit>(page, "explanationText")->toPlainText());
}

void TestPrintWindow::cancelPrintsNothing()
{
    Page p;
    QTest::mouseClick(child<QPushButton>(p.f3(), "printTextButton"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(p.f4(), "cancelButton"), Qt::LeftButton);
    QVERIFY(p.fake.printed.empty());
    QVERIFY(!p.f4().isVisible());
    QVERIFY(p.f3().isVisible());
    // Cancel never copies PrintText into the box, so it still holds Text1.
    QCOMPARE(child<QPlainTextEdit>(p.f4(), "printText")->toPlainText(), QStringLiteral("Text1"));
}

void TestPrintWindow::printScreenPrintsThePageAsShown()
{
    Page p;
    AnswerPage &page = p.f3();
    QTest::mouseClick(child<QPushButton>(page, "printScreenButton"), Qt::LeftButton);
    QCOMPARE(p.fake.printed.size(), std::size_t(1));
    const QImage printed = p.fake.printed.front();
    QCOMPARE(printed.size(), page.size() * printed.devicePixelRatio());
    QCOMPARE(printed, page.grab().toImage()); // every visible control, the print buttons too
}

void TestPrintWindow::failedPrintSaysWhy()
{
    Page p;
    // The fake fails the job and reports this error; the page must pass it on after its own
    // prefix.
    p.fake.printFails = true;
    p.fake.printError =
        QStringLiteral("The printer \"office\" did not take the print job (Printer not accepting jobs).");
    const QString said = QStringLiteral("Nothing was printed: %1").arg(p.fake.printError);

    // Print Screen has no window of its own, so the failure only shows as an information box
    // titled Print.
    QTest::mouseClick(child<QPushButton>(p.f3(), "printScreenButton"), Qt::LeftButton);
    QCOMPARE(p.fake.boxes.back().text, said);
    QCOMPARE(p.fake.boxes.back().title, QStringLiteral("Print"));
    QCOMPARE(p.fake.boxes.back().style, Platform::BoxStyle::Information);

    QTest::mouseClick(child<QPushButton>(p.f3(), "printTextButton"), Qt::LeftButton);
    PrintWindow &f = p.f4();
    // The print window's path gives the same message as Print Screen's.
    QTest::mouseClick(child<QPushButton>(f, "printButton"), Qt::LeftButton);
    QCOMPARE(p.fake.boxes.back().text, said);
    // The window stays for another try once the printer is ready.
    QVERIFY(f.isVisible());
    QVERIFY(child<QPlainTextEdit>(f, "printText")->isHidden());
    QVERIFY(!child<QPushButton>(f, "printButton")->isHidden() && !child<QPushButton>(f, "cancelButton")->isHidden());
    // Neither failed attempt left an image in the fake.
    QVERIFY(p.fake.printed.empty());
}

// Closed with its title bar, the print window is freed; the next Print Text
// Area makes it again and places its buttons again.
void TestPrintWindow::closedPrintWindowIsMadeAgain()
{
    // 12000 twips puts the first window's buttons at 12000 / 2 - 900 = 5100.
    Page p(12000);
    QTest::mouseClick(child<QPushButton>(p.f3(), "printTextButton"), Qt::LeftButton);
    QCOMPARE(twips::rect(child<QPushButton>(p.f4(), "printButton")).left(), 5100);
    p.f4().close();
    // Delivers pending deferred deletions, so a window freed with deleteLater is gone before
    // hasPrintWindow is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p.w.hasPrintWindow());

    // Changed on the session alone, with no new start; the rebuilt window must read it, giving
    // 13500 / 2 - 900 = 5850.
    p.s.ScreenWidth = 13500;
    QTest::mouseClick(child<QPushButton>(p.f3(), "printTextButton"), Qt::LeftButton);
    QVERIFY(p.w.hasPrintWindow() && p.f4().isVisible());
    QCOMPARE(twips::rect(child<QPushButton>(p.f4(), "printButton")).left(), 5850);
}

CADENTOR_UI_TEST_MAIN(TestPrintWindow)
#include "tst_print_window.moc"
