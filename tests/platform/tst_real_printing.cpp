#include "platform/fake_platform.h"
#include "platform/private_cups.h"
#include "support/pixel_counts.h"
#include "support/saved_fixtures.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/session/session.h"
#include "platform/qt_platform.h"
#include "ui/answer_page.h"
#include "ui/intro_window.h"
#include "ui/pacing_window.h"
#include "ui/print_window.h"
#include "ui/save_review_print.h"
#include "ui/splash_window.h"
#include "ui/windows.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

#include <cups/cups.h>

namespace {

// The test's desktop: message boxes, clock and screen from the double,
// printing through the program's real print path.
class RealPrinter final : public Platform {
public:
    FakePlatform fake;
    QtPlatform real;

    void closeOpenBoxes() override { fake.closeOpenBoxes(); }
    int messageBox(const QString &text, BoxStyle style, const QString &title) override
    {
        return fake.messageBox(text, style, title);
    }
    void beep() override { fake.beep(); }
    double timeOfDay() override { return fake.timeOfDay(); }
    std::unique_ptr<PlatformTimer> createTimer(std::function<void()> action) override
    {
        return fake.createTimer(std::move(action));
    }
    bool openUrl(const QUrl &url) override { return fake.openUrl(url); }
    bool printImage(const QImage &image, QString *error) override { return real.printImage(image, error); }
    bool printPdf(const QByteArray &pdf, const QString &title, QString *error) override
    {
        return real.printPdf(pdf, title, error);
    }
    QString saveFileName(const QString &caption, const QString &suggestedPath, const QString &filter) override
    {
        return fake.saveFileName(caption, suggestedPath, filter);
    }
    int screenWidthTwips() override { return fake.screenWidthTwips(); }
    QString systemName() override { return fake.systemName(); }
    void end() override { fake.end(); }
};

// A finished test saved by an earlier run.
bool saveFinishedTest()
{
    Session earlier;
    fixtures::finished(earlier);
    FakePlatform savePlatform;
    return saveTest(earlier, savePlatform);
}

// A later run, printing for real, that reviews the saved test: its answer
// page is open.
struct ReviewedSave {
    fixtures::SaveFolder folder;
    bool saved = saveFinishedTest();
    Session s;
    RealPrinter platform;
    Windows w{s, platform};

    ReviewedSave()
    {
        w.start();
        w.splash()->closeTimerElapsed();
        platform.fake.answerNext(Platform::kYes);
        QTest::mouseClick(child<QPushButton>(w.introWindow(), "reviewButton"), Qt::LeftButton);
    }
};

// A whole PDF: the writer has closed it.
bool complete(const QString &path)
{
    const QByteArray pdf = fixtures::readAll(path);
    return pdf.startsWith("%PDF-") && pdf.right(32).contains("%%EOF");
}

QString runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(PrivateCups::program(tool), args);
    p.waitForFinished(60000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The PDF's single page as an image, at a low resolution.
QImage pageImage(const QString &pdf, const QString &folder)
{
    const QString stem = QDir(folder).filePath(QFileInfo(pdf).completeBaseName());
    runTool(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// Share of the page's width that holds anything but white paper.
double inkedWidth(const QImage &page)
{
    int left = page.width(), right = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 235) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    return right < left ? 0.0 : double(right - left + 1) / page.width();
}

} // namespace

// Printing for real: the answer page and the print window go through the
// program's print path to a CUPS server of the test's own whose default
// queue is a cups-pdf printer, and arrive as PDF files.
class TestRealPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void answerPageAndPrintWindowArriveAsPdf();
    void pacingReportArrivesWhole();
    void refusedJobAndMissingPrinterAreReported();

private:
    // Waits (bounded) for the server's n-th PDF to be written whole.
    bool waitForPdfs(int n);

    std::unique_ptr<PrivateCups> cups_;
    QTemporaryDir scratch_;
    QByteArray home_;
};

void TestRealPrinting::initTestCase()
{
    if (const QString why = PrivateCups::skipReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    cups_ = std::make_unique<PrivateCups>();
    QVERIFY2(cups_->start(), qPrintable(cups_->error()));
    // Only this server, with no one's printer settings but its own.
    home_ = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(cups_->home()));
    qputenv("CUPS_SERVER", QFile::encodeName(cups_->socket()));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(cups_->serverRoot()));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    cupsSetServer(QFile::encodeName(cups_->socket()).constData());
}

void TestRealPrinting::cleanupTestCase()
{
    if (!cups_)
        return;
    cups_.reset();
    cupsSetServer(nullptr);
    qunsetenv("CUPS_SERVER");
    qunsetenv("CUPS_SERVERROOT");
    qputenv("HOME", home_);
}

bool TestRealPrinting::waitForPdfs(int n)
{
    return QTest::qWaitFor(
        [&] {
            const QStringList pdfs = cups_->pdfs();
            return pdfs.size() >= n && complete(pdfs.at(n - 1));
        },
        120000);
}

void TestRealPrinting::answerPageAndPrintWindowArriveAsPdf()
{
    ReviewedSave run;
    QVERIFY(run.saved);
    Windows &w = run.w;
    RealPrinter &platform = run.platform;
    AnswerPage &page = w.answerPage();
    QVERIFY(page.isVisible());

    QTest::mouseClick(child<QPushButton>(page, "printScreenButton"), Qt::LeftButton); // Print Screen
    QVERIFY2(waitForPdfs(1), qPrintable(cups_->log()));
    QTest::mouseClick(child<QPushButton>(page, "printTextButton"), Qt::LeftButton); // Print Text Area
    QTest::mouseClick(child<QPushButton>(w.printWindow(), "printButton"), Qt::LeftButton);
    QVERIFY2(waitForPdfs(2), qPrintable(cups_->log()));
    for (const FakePlatform::Box &box : platform.fake.boxes)
        QVERIFY2(box.title != QLatin1String("Print"), qPrintable(box.text));
    QVERIFY(!w.printWindow().isVisible());

    const QStringList pdfs = cups_->pdfs();
    QCOMPARE(pdfs.size(), 2);
    for (const QString &pdf : pdfs) {
        QVERIFY2(
            runTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
            qPrintable(pdf));
        const QImage sheet = pageImage(pdf, scratch_.path());
        QVERIFY2(!sheet.isNull(), qPrintable(pdf));
        // Scaled to the printable width of the paper, and not blank.
        QVERIFY2(inkedWidth(sheet) > 0.8, qPrintable(QString::number(inkedWidth(sheet))));
        QVERIFY(darkPixels(sheet) > 100);
    }
    // The print window's sheet carries its text, not its green button.
    const QImage textSheet = pageImage(pdfs.at(1), scratch_.path());
    QCOMPARE(tinted(textSheet, Tint::Green), 0);
    QVERIFY(tinted(pageImage(pdfs.at(0), scratch_.path()), Tint::Green) > 0); // the page's green explanation buttons
}

// The Pacing and Path window's Print: the whole report, both its pages, as
// one job.
void TestRealPrinting::pacingReportArrivesWhole()
{
    ReviewedSave run;
    QVERIFY(run.saved);
    Windows &w = run.w;
    RealPrinter &platform = run.platform;
    QTest::mouseClick(w.answerPage().findChild<QPushButton *>(QStringLiteral("pacingButton")), Qt::LeftButton);
    const QStringList before = cups_->pdfs();
    QTest::mouseClick(child<QPushButton>(w.pacingWindow(), "printButton"), Qt::LeftButton);
    for (const FakePlatform::Box &box : platform.fake.boxes)
        QVERIFY2(box.title != QLatin1String("Print"), qPrintable(box.text));

    // The server names its files after the job, so the new one is found by
    // name, and read once written whole.
    QString pdf;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     QStringList added = cups_->pdfs();
                     for (const QString &old : before)
                         added.removeAll(old);
                     pdf = added.isEmpty() ? QString() : added.front();
                     return !pdf.isEmpty() && complete(pdf);
                 },
                 120000),
             qPrintable(cups_->log()));
    QVERIFY2(QFileInfo(pdf).fileName().startsWith(QStringLiteral("Test_Cadentor_report")), qPrintable(pdf));
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    QVERIFY(darkPixels(pageImage(pdf, scratch_.path())) > 100);
}

void TestRealPrinting::refusedJobAndMissingPrinterAreReported()
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    QtPlatform real;
    QString error;

    QVERIFY(cups_->admin(QStringLiteral("cupsreject"), {QLatin1String(PrivateCups::kQueue)}));
    QVERIFY(!real.printImage(image, &error));
    QVERIFY2(error.startsWith(QLatin1String("The printer \"pdf\" did not take the print job (")), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("not accepting jobs")), qPrintable(error));

    QVERIFY(cups_->admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QLatin1String(PrivateCups::kQueue)}));
    QVERIFY(!real.printImage(image, &error));
    QCOMPARE(error, QStringLiteral("No default printer is set up on this computer."));
}

CADENTOR_UI_TEST_MAIN(TestRealPrinting)
#include "tst_real_printing.moc"
