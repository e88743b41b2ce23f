#include "platform/fake_platform.h"
#include "support/path_csv.h"
#include "support/played_section.h"
#include "support/saved_fixtures.h"
#include "support/section_fixture.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/bank/topic.h"
#include "core/history/live_attempt.h"
#include "core/report/attempt_report.h"
#include "core/review/pacing_replay.h"
#include "core/saved/saved_test_file.h"
#include "core/session/session.h"
#include "ui/answer_page.h"
#include "ui/intro_window.h"
#include "ui/pacing_chart.h"
#include "ui/pacing_window.h"
#include "ui/splash_window.h"
#include "ui/twips.h"
#include "ui/windows.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The record every chart test draws: 28 questions at the Medium level, 80
// seconds each but 400 on question 8, which puts the candidate behind the
// guide until it is confirmed; question 4 and every fourth from 9 on wrong.
const QString kPattern = QStringLiteral("RRRWRRRRWRRRWRRRWRRRWRRRWRRR");
QList<int> patternTimes()
{
    QList<int> spent(28, 80);
    spent[7] = 400;
    return spent;
}

QImage render(const review::PacingReplay &r)
{
    QImage image(pacingchart::kDesignSize.toSize(), QImage::Format_RGB32);
    QPainter p(&image);
    pacingchart::paint(p, image.rect(), r, QStringLiteral("chart"));
    return image;
}

// Close to a colour, allowing for the edges that antialiasing blends.
bool near(QRgb pixel, QRgb colour, int tolerance = 60)
{
    return std::abs(qRed(pixel) - qRed(colour)) + std::abs(qGreen(pixel) - qGreen(colour))
        + std::abs(qBlue(pixel) - qBlue(colour))
        < tolerance;
}

// The colour within a pixel of a point of the design sheet.
bool colourAround(const QImage &image, QPointF at, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (near(image.pixel(int(at.x()) + dx, int(at.y()) + dy), colour))
                return true;
    return false;
}

int pixelsOf(const QImage &image, const QRectF &area, QRgb colour)
{
    int count = 0;
    for (int y = int(area.top()); y < int(area.bottom()); ++y)
        for (int x = int(area.left()); x < int(area.right()); ++x)
            count += near(image.pixel(x, y), colour);
    return count;
}

// The axes as the chart promises them: linear, time to the right, questions
// and score upwards; the path gives each question (0 the start) one slot.
QPointF pacePoint(const pacingchart::Frames &f, double second, double questions)
{
    return {f.pacePlot.left() + second / f.paceSeconds * f.pacePlot.width(),
            f.pacePlot.bottom() - questions / f.paceQuestions * f.pacePlot.height()};
}
QPointF pathPoint(const pacingchart::Frames &f, int question, double score)
{
    return {f.pathPlot.left() + (question + 0.5) * f.pathPlot.width() / (f.pathQuestions + 1),
            f.pathPlot.bottom() - (score - f.pathLow) / (f.pathHigh - f.pathLow) * f.pathPlot.height()};
}

QString runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString readText(const QString &path)
{
    return QString::fromUtf8(fixtures::readAll(path));
}

// The program's windows over a record played without them, as the answer
// page of a live section would have it once it recorded the section: its
// time used (the clock's, unless given) and the moment it was recorded.
struct Shown {
    Session s;
    FakePlatform fake;
    Windows w{s, fake};

    Shown(SkillLevel level, SectionEnd ending, const QString &answers, const QList<int> &spent, int secondsUsed = -1)
    {
        fixtures::playSection(s, level, answers, spent);
        w.facts.level = level;
        w.facts.ending = ending;
        w.facts.secondsUsed = secondsUsed >= 0 ? secondsUsed : sectionTimeUsed(s, ending);
        w.facts.recordedAt = kRecorded;
        w.showPacingWindow();
    }
    PacingWindow &window() { return w.pacingWindow(); }
    static inline const QDateTime kRecorded{QDate(2026, 12, 13), QTime(4, 19, 40), Qt::OffsetFromUTC, 3600};
};

bool hasTools(const QStringList &tools)
{
    return std::all_of(tools.begin(), tools.end(),
                       [](const QString &t) { return !QStandardPaths::findExecutable(t).isEmpty(); });
}

// One page of a PDF as text, laid out as on the page: a table row is a line.
QStringList pageLines(const QString &pdf, int page)
{
    const QString text = runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                  QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        lines << line.simplified();
    return lines;
}

// How far down the page its last mark lies, as a share of the page.
double inkedDepth(const QString &pdf, int page, const QString &folder)
{
    const QString stem = QDir(folder).filePath(QStringLiteral("page%1").arg(page));
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
             QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf, stem});
    const QImage image(stem + QStringLiteral(".png"));
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                return double(y + 1) / image.height();
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(SectionEnd)
Q_DECLARE_METATYPE(review::ReplayEnding)

// The Pacing and Path window: the chart it paints, its PDF, CSV and
// printout, the button that opens it, and the record it is drawn from live
// and after a review.
class TestPacingWindow : public QObject {
    Q_OBJECT
private slots:
    void chartOfAKnownRecord();
    void rightAndWrongDifferInShape();
    void edgeRecordsDraw_data();
    void edgeRecordsDraw();
    void reportPdfHasItsPagesWordsAndRows();
    void csvFollowsTheRecord();
    void cancelledDialogWritesNothing();
    void printsOnTheDefaultPrinter();
    void endingFromTheSectionWindow_data();
    void endingFromTheSectionWindow();
    void afterAReviewOfAPriorTest();
};

void TestPacingWindow::chartOfAKnownRecord()
{
    Shown shown(SkillLevel::Medium, SectionEnd::Finished, kPattern, patternTimes());
    const review::PacingReplay &r = shown.window().replay();
    const QImage image = render(r);
    const pacingchart::Frames f = pacingchart::frames(r);
    QCOMPARE(f.paceSeconds, 2700);
    QCOMPARE(f.paceQuestions, 28);

    // The staircase steps from 4 to 5 questions at 6:40 and from 7 to 8 at
    // 16:00, after the slow question: flat before each step, up after it
    // (20 seconds are 5 pixels).
    for (const auto &[second, before] : {std::pair{400, 4}, std::pair{960, 7}}) {
        QVERIFY(colourAround(image, pacePoint(f, second + 20, before + 1), pacingchart::kCandidateColour));
        QVERIFY(colourAround(image, pacePoint(f, second - 20, before), pacingchart::kCandidateColour));
        QVERIFY(!colourAround(image, pacePoint(f, second - 20, before + 1), pacingchart::kCandidateColour));
        QVERIFY(colourAround(image, pacePoint(f, second, before + 0.5), pacingchart::kCandidateColour));
    }
    // The Medium guide is the bold one: halfway from question 8 (due at
    // 14:25) to 9 (16:10), while the candidate is still on question 8.
    QVERIFY(colourAround(image, pacePoint(f, 917.5, 8.5), pacingchart::kGuideInForceColour));
    QVERIFY(!colourAround(image, pacePoint(f, 917.5, 9.5), pacingchart::kGuideInForceColour));
    // Shaded while the guide was more than one question ahead: first from
    // just after it passed question 8 to the confirmation at 16:00; not
    // before, nor once the candidate is ahead again.
    QVERIFY(!r.behind.empty());
    QCOMPARE(r.behind.front().toSecond, 959);
    const QRgb shade = image.pixel(pacePoint(f, 930, 22).toPoint());
    QVERIFY(!near(shade, qRgb(255, 255, 255), 12));
    QVERIFY(qRed(shade) > qGreen(shade) && qGreen(shade) > qBlue(shade)); // washed-out vermillion
    for (const int clear : {780, 2250}) {
        QVERIFY(std::none_of(r.behind.begin(), r.behind.end(), [&](const review::BehindStretch &b) {
            return b.fromSecond <= clear && clear <= b.toSecond;
        }));
        QCOMPARE(image.pixel(pacePoint(f, clear, 22).toPoint()), qRgb(255, 255, 255));
    }

    // The thresholds 25 and 34.2 are lines at their height, and nowhere near.
    const double x = f.pathPlot.left() + 3;
    for (const double threshold : {25.0, 34.2}) {
        const double y = pathPoint(f, 0, threshold).y();
        QVERIFY2(colourAround(image, {x, y}, pacingchart::kThresholdColour), qPrintable(QString::number(threshold)));
        QVERIFY(!colourAround(image, {x, y - 5}, pacingchart::kThresholdColour));
        QVERIFY(!colourAround(image, {x, y + 5}, pacingchart::kThresholdColour));
    }
    // The last point is the record's own score.
    QCOMPARE(r.path.back().scoreAfter, shown.s.AbilityScore.value());
    const QPointF last = pathPoint(f, 28, shown.s.AbilityScore.value().toDouble());
    QVERIFY(colourAround(image, last, pacingchart::kCandidateColour));
}

void TestPacingWindow::rightAndWrongDifferInShape()
{
    Shown shown(SkillLevel::Medium, SectionEnd::Finished, kPattern, patternTimes());
    const review::PacingReplay &r = shown.window().replay();
    const QImage image = render(r);
    const pacingchart::Frames f = pacingchart::frames(r);
    for (const int q : {3, 4}) { // right, then wrong
        const review::PathStep &step = r.path[std::size_t(q - 1)];
        QCOMPARE(step.right, q == 3);
        const QPointF centre = pathPoint(f, q, step.scoreAfter.toDouble());
        const QRgb colour = step.right ? pacingchart::kCandidateColour : pacingchart::kWrongColour;
        QVERIFY(colourAround(image, centre, colour));
        // Straight above the centre a disc is filled and a cross is not.
        QCOMPARE(near(image.pixel(int(centre.x()), int(centre.y()) - 3), colour), step.right);
    }
}

void TestPacingWindow::edgeRecordsDraw_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QList<int>>("spent");
    QTest::addColumn<SectionEnd>("ending");
    QTest::addColumn<int>("secondsUsed"); // -1: the clock's
    QTest::addColumn<int>("endSecond");
    QTest::addColumn<bool>("anyRight");
    QTest::addColumn<bool>("anyWrong");

    QTest::newRow("ended at question 1") << QString() << QList<int>{} << SectionEnd::EndedEarly << -1 << 0 << false
                                         << false;
    QTest::newRow("time out at question 1")
        << QString() << QList<int>{} << SectionEnd::TimeOut << -1 << 2700 << false << false;
    QTest::newRow("every answer wrong") << QString(28, u'W') << QList<int>(28, 60) << SectionEnd::Finished << -1 << 1680
                                        << false << true;
    QTest::newRow("ended early after 10")
        << QStringLiteral("RWRWRWRWRW") << QList<int>(10, 100) << SectionEnd::EndedEarly << -1 << 1000 << true << true;
    // 6:40 on question 11 before End Section: its own stretch, up to the end.
    QTest::newRow("ended early on question 11") << QStringLiteral("RWRWRWRWRW") << QList<int>(10, 100)
                                                << SectionEnd::EndedEarly << 1400 << 1400 << true << true;
}

void TestPacingWindow::edgeRecordsDraw()
{
    QFETCH(QString, answers);
    QFETCH(QList<int>, spent);
    QFETCH(SectionEnd, ending);
    QFETCH(int, secondsUsed);
    QFETCH(int, endSecond);

    Shown shown(SkillLevel::Medium, ending, answers, spent, secondsUsed);
    PacingWindow &window = shown.window();
    QVERIFY(window.isVisible());
    const review::PacingReplay &r = window.replay();
    QCOMPARE(r.endSecond, endSecond);
    QCOMPARE(child(window, "chart")->accessibleDescription(), r.inWords);

    const QImage image = render(r);
    const pacingchart::Frames f = pacingchart::frames(r);
    // The end of the section is marked at its time: a dashed line down the
    // plot, dark for most of its height.
    const int endX = int(pacePoint(f, endSecond, 0).x());
    int dark = 0;
    for (int y = int(f.pacePlot.top()); y < int(f.pacePlot.bottom()); ++y)
        dark += qGray(image.pixel(std::min(endX, image.width() - 1), y)) < 140;
    QVERIFY2(dark > f.pacePlot.height() / 2, qPrintable(QString::number(dark)));
    // The question left on the screen is dotted from the last confirmation
    // to the end: the candidate's colour on its level, with gaps.
    if (r.unfinished && r.unfinished->toSecond - r.unfinished->fromSecond > 200) {
        const double level = double(r.path.size());
        int on = 0;
        int off = 0;
        for (int second = r.unfinished->fromSecond + 40; second < r.unfinished->toSecond - 40; ++second) {
            const QPointF at = pacePoint(f, second, level);
            near(image.pixel(at.toPoint()), pacingchart::kCandidateColour, 120) ? ++on : ++off;
        }
        QVERIFY2(on > 10 && off > 10, qPrintable(QStringLiteral("%1 on, %2 off").arg(on).arg(off)));
    }
    // The path plot holds right discs and wrong crosses as answered, on the
    // section's own scale, which reaches every point (the all-wrong path
    // ends below zero).
    QCOMPARE(f.pathLow, -5.0);
    QCOMPARE(f.pathHigh, 65.0);
    for (const review::PathStep &step : r.path)
        QVERIFY(step.scoreAfter.toDouble() >= f.pathLow && step.scoreAfter.toDouble() <= f.pathHigh);
    QTEST(pixelsOf(image, f.pathPlot, pacingchart::kCandidateColour) > 0, "anyRight");
    QTEST(pixelsOf(image, f.pathPlot, pacingchart::kWrongColour) > 0, "anyWrong");
    // The window paints the same picture at its own size.
    QVERIFY(!child(window, "chart")->grab().toImage().isNull());
}

// The whole report: page 1 the header and every question, page 2 the
// charts, their words and the topics, each page filled to its foot.
void TestPacingWindow::reportPdfHasItsPagesWordsAndRows()
{
    if (!hasTools({QStringLiteral("pdfinfo"), QStringLiteral("pdftotext"), QStringLiteral("pdftoppm")}))
        QSKIP("poppler-utils (pdfinfo, pdftotext, pdftoppm) are not installed");
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    Shown shown(SkillLevel::Medium, SectionEnd::EndedEarly, kPattern.left(20), patternTimes().mid(0, 20), 2400);
    shown.fake.savePaths.push_back(pdf);
    child<QPushButton>(shown.window(), "savePdfButton")->click();

    const report::AttemptReport &report = shown.window().report();
    QCOMPARE(shown.fake.saveDialogs.size(), std::size_t(1));
    const QString suggested = shown.fake.saveDialogs[0].suggestedPath;
    QCOMPARE(QFileInfo(suggested).absolutePath(),
             QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath());
    QCOMPARE(QFileInfo(suggested).fileName(), report.fileStem + QStringLiteral(".pdf"));
    QVERIFY2(QRegularExpression(QStringLiteral("^Test Cadentor 2026-12-13 04-19 GRE Math 1 \\d{3}$"))
                 .match(report.fileStem)
                 .hasMatch(),
             qPrintable(report.fileStem));
    QVERIFY(shown.fake.boxes.empty());

    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    QVERIFY2(info.contains(
                 QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info));

    // Page 1: the header, label beside value, and one line per question with
    // its cells in the table's order.
    const QStringList first = pageLines(pdf, 1);
    const QString firstText = first.join(u' ');
    QVERIFY2(firstText.contains(report.title), qPrintable(firstText));
    QCOMPARE(report.header.size(), std::size_t(8));
    for (const report::HeaderItem &h : report.header)
        QVERIFY2(firstText.contains(h.label + u' ' + h.value), qPrintable(h.label));
    QVERIFY(firstText.contains(QStringLiteral("Time used 40:00")));
    QVERIFY(first.contains(report.columns.join(u' ')));
    QCOMPARE(report.questions.size(), std::size_t(28));
    for (const report::QuestionLine &row : report.questions) {
        QStringList cells = row.cells;
        cells.removeAll(QString());
        QVERIFY2(first.contains(cells.join(u' ')), qPrintable(cells.join(u' ')));
    }

    // Page 2: the chart's words, its axes and notes, and the topics.
    const QString second = pageLines(pdf, 2).join(u' ').simplified();
    QVERIFY2(second.contains(QStringLiteral("Pacing and Path: GRE Math, test 1, Medium level")), qPrintable(second));
    for (const QString &words : {shown.window().replay().inWords, shown.window().replay().pathNote})
        QVERIFY2(second.contains(words), qPrintable(words));
    for (const QString &label :
         {QStringLiteral("minutes into the section"), QStringLiteral("adaptive score"), QStringLiteral("harder set"),
          QStringLiteral("Medium guide, in force"), QStringLiteral("34.2 \u2192 520"),
          QStringLiteral("question 21, 8:00"), QStringLiteral("Results by topic in this attempt")})
        QVERIFY2(second.contains(label), qPrintable(label));
    for (int q = 1; q <= 13; ++q) {
        const QString topic = bank::topicName(*bank::topicOf(shown.s.TestNumber, shown.s.BankIndex[q]));
        QVERIFY2(second.contains(topic), qPrintable(topic));
    }

    // No large empty area: both pages are used down to near their foot.
    for (const int page : {1, 2}) {
        const double depth = inkedDepth(pdf, page, folder.path());
        QVERIFY2(depth > 0.85, qPrintable(QStringLiteral("page %1 ends at %2").arg(page).arg(depth)));
    }
}

void TestPacingWindow::csvFollowsTheRecord()
{
    const QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("path.csv"));
    Shown shown(SkillLevel::Medium, SectionEnd::EndedEarly, kPattern.left(12), patternTimes().mid(0, 12), 1500);
    shown.fake.savePaths.push_back(csv);
    child<QPushButton>(shown.window(), "exportCsvButton")->click();
    QCOMPARE(QFileInfo(shown.fake.saveDialogs[0].suggestedPath).fileName(),
             shown.window().report().fileStem + QStringLiteral(".csv"));

    // The report's table: every question of the section, in its columns.
    const QStringList lines = readText(csv).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + 28 + 1); // header, the questions, the last line's end
    QCOMPARE(lines.front(), QStringLiteral("Question,Topic,Your answer,Right answer,Time,Guide (s),Ratio,Set"));
    QVERIFY(lines.back().isEmpty());
    const Session &s = shown.s;
    const QStringList setNames = {QStringLiteral("easier"), QStringLiteral("middle"), QStringLiteral("harder")};
    const auto letter = [](int choice) { return QString(QChar(u'A' + choice - 1)); };
    const auto topic = [&s](int q) { return bank::topicName(*bank::topicOf(s.TestNumber, s.BankIndex[q])); };
    for (int q = 1; q <= 12; ++q) {
        const QStringList f = lines[q].split(u',');
        QCOMPARE(f.size(), 8);
        QCOMPARE(f[0], QString::number(q));
        QCOMPARE(f[1], topic(q));
        QCOMPARE(f[3], letter(s.CorrectAnswer[s.BankIndex[q]]));
        QCOMPARE(f[5], QString::number(s.PaceSchedule[q] - s.PaceSchedule[q - 1]));
        QCOMPARE(f[7], setNames[(s.BankIndex[q] - q) / 28]);
        if (q == 13) { // on the screen at the end: its own time, no ratio
            QCOMPARE(f[2], letter(s.Answers[q]) + QStringLiteral(", not confirmed"));
            QCOMPARE(f[4], review::clockText(1500 - (11 * 80 + 400)));
            QCOMPARE(f[6], QString());
            continue;
        }
        QCOMPARE(f[2], letter(s.Answers[q]));
        QCOMPARE(f[2] == f[3], kPattern[q - 1] == u'R');
        QCOMPARE(f[4], QStringLiteral("%1:%2").arg(s.SpentMinutes[q]).arg(s.SpentSeconds[q], 2, 10, QLatin1Char('0')));
        QCOMPARE(f[6].toDouble(), s.TimeRatio[q].value());
    }
    // On the screen at the end: its choice not confirmed, its own time (1500
    // seconds used, 1280 of them confirmed), no ratio.
    const auto guide = [&s](int q) { return QString::number(s.PaceSchedule[q] - s.PaceSchedule[q - 1]); };
    QCOMPARE(lines[13],
             QStringLiteral("13,%5,\"%1, not confirmed\",%2,3:40,%3,,%4")
                 .arg(letter(s.Answers[13]), letter(s.CorrectAnswer[s.BankIndex[13]]), guide(13),
                      setNames[(s.BankIndex[13] - 13) / 28], topic(13)));
    QCOMPARE(lines[14], QStringLiteral("14,,not reached,,,%1,,").arg(guide(14)));
}

void TestPacingWindow::cancelledDialogWritesNothing()
{
    const QTemporaryDir folder;
    Shown shown(SkillLevel::Low, SectionEnd::Finished, kPattern, patternTimes());
    child<QPushButton>(shown.window(), "savePdfButton")->click();
    child<QPushButton>(shown.window(), "exportCsvButton")->click();
    QCOMPARE(shown.fake.saveDialogs.size(), std::size_t(2));
    QVERIFY(shown.fake.boxes.empty());

    // A file that cannot be made is told, once, with its path.
    const QString blocked = folder.filePath(QStringLiteral("no-such-folder/chart.pdf"));
    shown.fake.savePaths.push_back(blocked);
    child<QPushButton>(shown.window(), "savePdfButton")->click();
    QCOMPARE(shown.fake.boxes.size(), std::size_t(1));
    QVERIFY(shown.fake.boxes[0].text.contains(blocked));
    QVERIFY(!QFile::exists(blocked));
}

// Print gives the same two pages as Save as PDF, as one job.
void TestPacingWindow::printsOnTheDefaultPrinter()
{
    Shown shown(SkillLevel::High, SectionEnd::Finished, kPattern, patternTimes());
    child<QPushButton>(shown.window(), "printButton")->click();
    QVERIFY(shown.fake.printed.empty());
    QCOMPARE(shown.fake.printedPdfs.size(), std::size_t(1));
    const FakePlatform::PrintedPdf &job = shown.fake.printedPdfs[0];
    QCOMPARE(job.title, shown.window().report().title);
    QVERIFY(job.pdf.startsWith("%PDF-"));
    if (hasTools({QStringLiteral("pdfinfo")})) {
        const QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
        QVERIFY(fixtures::writeAll(pdf, job.pdf));
        const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    }

    shown.fake.printFails = true;
    child<QPushButton>(shown.window(), "printButton")->click();
    QCOMPARE(shown.fake.boxes.size(), std::size_t(1));
    QCOMPARE(shown.fake.boxes[0].text, QStringLiteral("Nothing was printed: ") + shown.fake.printError);
}

void TestPacingWindow::endingFromTheSectionWindow_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<bool>("endSection");
    QTest::addColumn<review::ReplayEnding>("ending");
    QTest::newRow("all answered") << 28 << false << review::ReplayEnding::Finished;
    QTest::newRow("End Section on question 1") << 0 << true << review::ReplayEnding::EndedEarly;
    QTest::newRow("End Section on question 6") << 5 << true << review::ReplayEnding::EndedEarly;
    QTest::newRow("time out on question 3") << 2 << false << review::ReplayEnding::TimeOut;
}

// The ending and the level come from the windows themselves: the level set
// where the intro window would set it, the ending by the section window.
void TestPacingWindow::endingFromTheSectionWindow()
{
    QFETCH(int, answered);
    QFETCH(bool, endSection);
    SectionFixture f(2, 1, 12000, SkillLevel::High);
    f.tick();
    for (int q = 1; q <= answered; ++q) {
        f.tick();
        f.runFor(60);
        f.answer(1);
    }
    if (endSection) {
        f.fake.answerNext(Platform::kYes);
        child<QPushButton>(f.form(), "endSectionButton")->click();
    } else if (answered < 28) {
        f.runFor(2700, 30);
    }
    QVERIFY(f.answerPageShown());
    QTest::mouseClick(f.windows->answerPage().findChild<QPushButton *>(QStringLiteral("pacingButton")), Qt::LeftButton);
    QVERIFY(f.windows->hasPacingWindow() && f.windows->pacingWindow().isVisible());

    const review::PacingReplay &r = f.windows->pacingWindow().replay();
    QTEST(r.ending, "ending");
    QCOMPARE(r.level, std::optional(SkillLevel::High));
    QVERIFY(r.guides[2].bold && !r.guides[1].bold);
    QCOMPARE(int(r.path.size()), answered);
}

// A saved test keeps neither its level nor its ending: after Review Prior
// Test the guides are drawn alike, with the note, whatever level the intro
// window had in force.
void TestPacingWindow::afterAReviewOfAPriorTest()
{
    fixtures::SaveFolder folder;
    Session played;
    fixtures::playSection(played, SkillLevel::Medium, kPattern.left(20), patternTimes().mid(0, 20));
    QVERIFY(fixtures::writeAll(folder.file(), encodeSavedTest(savedTestOf(played))));

    Session s;
    FakePlatform fake;
    Windows w(s, fake);
    w.start();
    w.splash()->closeTimerElapsed();
    QCOMPARE(w.facts.level, std::optional(SkillLevel::Medium)); // in force on the intro window
    fake.answerNext(Platform::kYes);
    QTest::mouseClick(child<QPushButton>(w.introWindow(), "reviewButton"), Qt::LeftButton);
    QVERIFY(w.answerPage().isVisible());
    QTest::mouseClick(w.answerPage().findChild<QPushButton *>(QStringLiteral("pacingButton")), Qt::LeftButton);

    PacingWindow &window = w.pacingWindow();
    QVERIFY(window.isVisible());
    const review::PacingReplay &r = window.replay();
    QVERIFY(!r.level);
    QVERIFY(!r.levelNote.isEmpty());
    QCOMPARE(window.chartTitle(), QStringLiteral("Pacing and Path: GRE Math, test 1"));
    QCOMPARE(r.ending, review::ReplayEnding::BeforeLastQuestion);
    // Everything the file keeps is replayed as it was played.
    QCOMPARE(pathCsv(r), pathCsv(review::pacingReplay(played, std::nullopt, std::nullopt, std::nullopt)));
    QCOMPARE(int(r.path.size()), 20);
    // No guide is drawn as the one in force.
    QCOMPARE(pixelsOf(render(r), QRectF(QPointF(0, 0), pacingchart::kDesignSize), pacingchart::kGuideInForceColour), 0);
}

CADENTOR_UI_TEST_MAIN(TestPacingWindow)
#include "tst_pacing_window.moc"
