#include "platform/fake_platform.h"
#include "support/page_snapshot.h"
#include "support/saved_fixtures.h"
#include "support/section_fixture.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/bank/bank_content.h"
#include "core/history/history_store.h"
#include "core/report/attempt_report.h"
#include "core/saved/saved_test_location.h"
#include "core/session/practice_tests.h"
#include "ui/intro_window.h"
#include "ui/pacing_window.h"
#include "ui/report_pages.h"
#include "ui/splash_window.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <functional>

// Practice tests 2 and 3 as a candidate takes them: chosen on the intro
// window, a whole section answered by clicks up to the answer page, and Save
// Test and Review Prior Test, each test with a saved file of its own.
class TestPracticeTests : public QObject {
    Q_OBJECT
private slots:
    void wholeSectionByClicks_data();
    void wholeSectionByClicks();
    void saveAndReviewKeepEachTestsFile_data();
    void saveAndReviewKeepEachTestsFile();
    void reportPdfWritesTheNotation_data();
    void reportPdfWritesTheNotation();
};

namespace {

QString letter(int choice)
{
    return QString(QChar(u'A' + choice - 1));
}

// The section's answers: every fourth question wrong, and two more in a row
// at 10 and 11, so the score moves between the sets; a wrong choice is the
// letter after the key among A..D, which every item has.
int choiceFor(int q, int key)
{
    const bool wrong = q % 4 == 0 || q == 10 || q == 11;
    return wrong ? key % 4 + 1 : key;
}
constexpr int kRightAnswers = 28 - 7 - 2;

// One run of the delivered program from its start: the splash gives way to
// the intro window, where the candidate picks a practice test.
struct IntroRun {
    FakePlatform fake;
    QTemporaryDir historyFolder;
    ProgramRun program{fake};
    Session &s = program.session;
    Windows *const windows = &program.windows;

    explicit IntroRun(int testNumber)
    {
        fake.clock = 36000.5;
        windows->setHistoryPath(historyFolder.filePath(QStringLiteral("history.sqlite")));
        windows->start();
        windows->splash()->closeTimerElapsed();
        QTest::mouseClick(intro().findChild<QRadioButton *>(QStringLiteral("practiceTest%1").arg(testNumber)),
                          Qt::LeftButton);
    }

    IntroWindow &intro() { return windows->introWindow(); }
    AnswerPage &page() { return windows->answerPage(); }

    // Start, then every question answered by its circle, NEXT and CONFIRM,
    // a minute on each; `onShown` sees each question as it shows. Returns
    // the test's items shown, by question (from 1), up to one missing.
    QList<const bank::Item *> answerWholeSection(int testNumber,
                                                 const std::function<void(int, const bank::Item &)> &onShown = {})
    {
        QList<const bank::Item *> shown{nullptr};
        QTest::mouseClick(child<QPushButton>(intro(), "startButton"), Qt::LeftButton);
        SectionWindow &form = windows->sectionWindow();
        form.tick(); // starts the clock, fills the bank
        for (int q = 1; q <= 28; ++q) {
            form.tick(); // shows question q
            const bank::Item *item = bank::deliveredItem(testNumber, s.BankIndex[q]);
            shown << item;
            if (!item)
                return shown;
            if (onShown)
                onShown(q, *item);
            for (int second = 0; second < 60; ++second) {
                fake.advance(1);
                form.tick();
            }
            QTest::mouseClick(circle(form, choiceFor(q, item->key)), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(form, "nextButton"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(form, "confirmButton"), Qt::LeftButton);
        }
        return shown;
    }

    void review()
    {
        fake.answerNext(Platform::kYes);
        QTest::mouseClick(child<QPushButton>(intro(), "reviewButton"), Qt::LeftButton);
    }
};

// The stem box a question shows its stem in: the second one for a
// comparison.
QString shownStem(SectionWindow &form, int q)
{
    return shownText(child<QPlainTextEdit>(form, q % 8 == 0 ? "comparisonStemBox" : "stemBox"));
}

// Every row of the page shows the key of the test's own item, and its
// explanation is that item's.
void checkRowsShowTheItems(AnswerPage &page, const QList<const bank::Item *> &items, const Session &s)
{
    for (int q = 1; q <= 28; ++q) {
        const bank::Item *item = items[q];
        const GridRow row = gridRow(page, q);
        QCOMPARE(row.rightAnswer->text(), letter(item->key));
        QCOMPARE(row.yourAnswer->text(), letter(choiceFor(q, item->key)));
        QTest::mouseClick(row.explainButton, Qt::LeftButton);
        const QString explanation = item->explanation.compose(s.BlankLine, s.LineBreak).simplified();
        QVERIFY2(child<QPlainTextEdit>(page, "explanationText")->toPlainText().simplified().contains(explanation),
                 qPrintable(QStringLiteral("question %1").arg(q)));
    }
}

// Every character beyond ASCII that the items of the three banks use, once.
QString itemNotation()
{
    QString out;
    for (const int test : practicetests::kNumbers)
        for (const bank::Item &item : bank::delivered(test).items) {
            QString text = item.stem.compose({}, {}) + item.explanation.compose({}, {});
            for (const bank::TextTemplate &choice : item.choices)
                text += choice.compose({}, {});
            for (const QChar c : text)
                if (c.unicode() > 127 && !out.contains(c))
                    out += c;
        }
    return out;
}

// What a poppler tool prints; empty when it is not installed or fails.
QString toolOutput(const QString &tool, const QStringList &args)
{
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return {};
    QProcess p;
    p.start(tool, args);
    return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// The fonts pdffonts lists for a PDF, each with whether it is embedded.
QMap<QString, bool> fontsEmbedded(const QString &pdf)
{
    static const QRegularExpression row(
        QStringLiteral("^(\\S+)\\s.*\\s(yes|no)\\s+(?:yes|no)\\s+(?:yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    QMap<QString, bool> fonts;
    for (const QString &line : toolOutput(QStringLiteral("pdffonts"), {pdf}).split(u'\n'))
        if (const QRegularExpressionMatch m = row.match(line); m.hasMatch())
            fonts[m.captured(1)] = m.captured(2) == QLatin1String("yes");
    return fonts;
}

} // namespace

void TestPracticeTests::wholeSectionByClicks_data()
{
    QTest::addColumn<int>("testNumber");
    QTest::addColumn<QString>("scoreBox"); // marked against the test's own keys
    const QString nineteenRight =
        QStringLiteral("SECTION SCORE:  600\nPercentile:  66%\nOut of  28,  %1 correct").arg(kRightAnswers);
    QTest::newRow("test 2") << 2 << nineteenRight;
    QTest::newRow("test 3") << 3 << nineteenRight;
}

// The intro's choice decides the title, the items served, the keys the page
// marks against and the test the history records.
void TestPracticeTests::wholeSectionByClicks()
{
    QFETCH(int, testNumber);
    QFETCH(QString, scoreBox);
    IntroRun run(testNumber);
    QCOMPARE(child<QLabel>(run.intro(), "titleLabel")->text(),
             QStringLiteral("GRE-Math Section Test %1 : V. 8.1 12/01").arg(testNumber));

    QSet<int> setsUsed;
    const auto checkShown = [&](int q, const bank::Item &item) {
        SectionWindow &form = run.windows->sectionWindow();
        setsUsed.insert(item.index - q);
        const auto composed = [&](const bank::TextTemplate &t) {
            return asShown(t.compose(run.s.BlankLine, run.s.LineBreak));
        };
        QCOMPARE(shownStem(form, q), composed(item.stem));
        QVERIFY(composed(item.stem) != composed(bank::deliveredItem(1, item.index)->stem));
        QCOMPARE(shownText(choiceBox(form, 2)), composed(item.choices[1]));
    };
    const QList<const bank::Item *> items = run.answerWholeSection(testNumber, checkShown);
    QCOMPARE(items.size(), 29);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY2(setsUsed.size() > 1, "the answers never left the middle set");
    QVERIFY(run.windows->sectionWindow().isHidden());
    QVERIFY(run.windows->hasAnswerPage() && run.page().isVisible());
    AnswerPage &page = run.page();
    QCOMPARE(child<QPlainTextEdit>(page, "scoreBox")->toPlainText(), scoreBox);
    checkRowsShowTheItems(page, items, run.s);

    HistoryStore store(run.windows->historyPath());
    const auto attempts = store.attempts();
    QVERIFY(attempts);
    QCOMPARE(attempts.value->readable.size(), std::size_t(1));
    QCOMPARE(attempts.value->readable.front().testNumber, testNumber);
}

void TestPracticeTests::saveAndReviewKeepEachTestsFile_data()
{
    QTest::addColumn<int>("testNumber");
    QTest::newRow("test 2") << 2;
    QTest::newRow("test 3") << 3;
}

// Test 1 saved first; then the chosen test is taken, saved and reviewed in a
// later run: its own file, its own items on the reviewed page, and test 1's
// file and review as they were.
void TestPracticeTests::saveAndReviewKeepEachTestsFile()
{
    QFETCH(int, testNumber);
    const fixtures::SaveFolder folder;
    const QString firstFile = savedtest::path(1);
    const QString ownFile = savedtest::path(testNumber);
    QCOMPARE(QFileInfo(ownFile).fileName(), QStringLiteral("savetestgre%1m.dat").arg(testNumber));

    QMap<QString, QString> firstPage;
    {
        IntroRun first(1);
        first.answerWholeSection(1);
        firstPage = pageOf(&first.page());
        QTest::mouseClick(child<QPushButton>(first.page(), "saveButton"), Qt::LeftButton);
    }
    const QByteArray firstBytes = fixtures::readAll(firstFile);
    QVERIFY(!firstBytes.isEmpty());

    QMap<QString, QString> pageAtEnd;
    QList<const bank::Item *> items;
    {
        IntroRun live(testNumber);
        items = live.answerWholeSection(testNumber);
        QCOMPARE(items.size(), 29);
        pageAtEnd = pageOf(&live.page());
        QTest::mouseClick(child<QPushButton>(live.page(), "saveButton"), Qt::LeftButton);
        QCOMPARE(child<QPushButton>(live.page(), "saveButton")->text(), QStringLiteral("Test Saved"));
    }
    QVERIFY(QFileInfo::exists(ownFile));
    QCOMPARE(fixtures::readAll(firstFile), firstBytes);

    {
        IntroRun later(testNumber);
        later.review();
        QVERIFY(later.windows->hasAnswerPage() && later.page().isVisible());
        QCOMPARE(int(later.s.TestNumber), testNumber);
        QCOMPARE(pageOf(&later.page()), pageAtEnd);
        checkRowsShowTheItems(later.page(), items, later.s);
    }
    {
        IntroRun again(1);
        again.review();
        QVERIFY(again.windows->hasAnswerPage());
        QCOMPARE(pageOf(&again.page()), firstPage);
    }
    QCOMPARE(fixtures::readAll(firstFile), firstBytes);
    QCOMPARE(QDir(QFileInfo(firstFile).path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({QStringLiteral("savetestgre1m.dat"), QFileInfo(ownFile).fileName()}));
}

void TestPracticeTests::reportPdfWritesTheNotation_data()
{
    QTest::addColumn<int>("testNumber");
    QTest::newRow("test 2") << 2;
    QTest::newRow("test 3") << 3;
}

// Save as PDF of an attempt of the test names the test and embeds its fonts;
// the report's painter, given the items' notation (π, √, ≤ ...) where it
// writes words, puts every character into the PDF as text.
void TestPracticeTests::reportPdfWritesTheNotation()
{
    for (const QString &tool : {QStringLiteral("pdftotext"), QStringLiteral("pdffonts")})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP("poppler-utils (pdftotext, pdffonts) are not installed");
    QFETCH(int, testNumber);
    const QTemporaryDir folder;
    IntroRun run(testNumber);
    run.answerWholeSection(testNumber);
    QTest::mouseClick(run.page().findChild<QPushButton *>(QStringLiteral("pacingButton")), Qt::LeftButton);
    PacingWindow &window = run.windows->pacingWindow();
    const QString saved = folder.filePath(QStringLiteral("report.pdf"));
    run.fake.savePaths.push_back(saved);
    child<QPushButton>(window, "savePdfButton")->click();
    const QString savedText = toolOutput(QStringLiteral("pdftotext"), {saved, QStringLiteral("-")});
    QVERIFY2(savedText.contains(QStringLiteral("GRE Math, test %1").arg(testNumber)), qPrintable(savedText));

    const QString notation = itemNotation();
    QVERIFY2(notation.size() >= 9, qPrintable(notation)); // × ² ¼ π √ ³ ≤ ≥ ≠ at least
    report::AttemptReport withNotation = window.report();
    withNotation.title += u' ' + notation;
    withNotation.questions.front().cells[1] = notation;
    const QString written = folder.filePath(QStringLiteral("notation.pdf"));
    QCOMPARE(reportpages::writeFile(written, {withNotation, window.replay(), window.chartTitle()}), QString());
    const QString text = toolOutput(QStringLiteral("pdftotext"), {written, QStringLiteral("-")});
    for (const QChar c : notation)
        QVERIFY2(text.count(c) >= 2, qPrintable(QStringLiteral("%1 in: %2").arg(c).arg(text.left(300))));

    for (const QString &pdf : {saved, written}) {
        const QMap<QString, bool> fonts = fontsEmbedded(pdf);
        QVERIFY(!fonts.isEmpty());
        for (auto f = fonts.cbegin(); f != fonts.cend(); ++f)
            QVERIFY2(f.value(), qPrintable(f.key() + QStringLiteral(" is not embedded")));
    }
}

CADENTOR_UI_TEST_MAIN(TestPracticeTests)
#include "tst_practice_tests.moc"
