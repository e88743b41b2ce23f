/*
 * Drives Save Test and Review Prior Test against a fresh folder for each test function: init makes
 * a SaveFolder and cleanup drops it. Run builds a session, a fake platform and the windows, then
 * skips the splash to stand at the intro window; endSection fills the session by a Record kind,
 * builds the bank and results and shows the answer page. roundTrip saves, overwrites, reviews in a
 * second Run and saves again, comparing bytes and page snapshots. The other tests check that a
 * declined review, a bad file or a failed save leave the session, its separators and the old file
 * as they were, and that the fake platform recorded the expected message boxes.
 */
#include "platform/fake_platform.h"
#include "support/page_snapshot.h"
#include "support/saved_fixtures.h"
#include "support/window_controls.h"
#include "support/window_test_main.h"

#include "core/bank/bank_fill.h"
#include "core/review/section_results.h"
#include "core/saved/saved_test_file.h"
#include "core/session/session.h"
#include "ui/answer_page.h"
#include "ui/intro_window.h"
#include "ui/look.h"
#include "ui/save_review_print.h"
#include "ui/splash_window.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <csignal>
#include <sys/resource.h>

namespace {

// Picks the fixture that fills the session; Short and Full pass 5 and 41 to fixtures::finished,
// matching the five-question and 41-question rows of roundTrip.
enum class Record { Finished, EarlyEnded, Short, Full };

void fill(Session &s, Record r)
{
    switch (r) {
    case Record::Finished:
        fixtures::finished(s);
        break;
    case Record::EarlyEnded:
        fixtures::earlyEnded(s);
        break;
    case Record::Short:
        fixtures::finished(s, 5);
        break;
    case Record::Full:
        fixtures::finished(s, 41);
        break;
    }
}

// One run of the program up to the intro window, as the candidate meets it
// after the splash (Medium in force).
struct Run {
    // Declaration order matters here: w is built from s and fake, and members are initialized in
    // the order they are declared.
    Session s;
    FakePlatform fake;
    Windows w{s, fake};

    Run()
    {
        // Calling closeTimerElapsed directly brings up the intro window without waiting for the
        // splash's timer.
        w.start();
        w.splash()->closeTimerElapsed();
    }

    // Review Prior Test, answering the confirmation.
    void review(int answer)
    {
        // The answer is queued before the click so the fake platform has it ready when the click
        // asks its confirmation.
        fake.answerNext(answer);
        QTest::mouseClick(child<QPushButton>(w.introWindow(), "reviewButton"), Qt::LeftButton);
    }

    // The end of a section: the section window's bank, then the answer page.
    void endSection(Record r)
    {
        fill(s, r);
        // Marks the section as no longer running; a session loaded by review shows the same, as
        // roundTrip checks TestRunning is 0 there.
        s.TestRunning = 0;
        fillBank(s);
        review::recordResults(s);
        w.introWindow().hide();
        w.answerPage().show();
    }
};

} // namespace

// Lets addColumn and QFETCH carry Record values in data rows.
Q_DECLARE_METATYPE(Record)

// Save Test and Review Prior Test against a folder of the test's own.
class TestSaveAndReview : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void answeringNoReadsNothing();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();

private:
    // Held by pointer so init can give every test function, and every data row, a new folder and
    // cleanup can remove it before the next.
    std::unique_ptr<fixtures::SaveFolder> folder_;
};

void TestSaveAndReview::init()
{
    folder_ = std::make_unique<fixtures::SaveFolder>();
}

void TestSaveAndReview::cleanup()
{
    folder_.reset();
}

void TestSaveAndReview::roundTrip_data()
{
    QTest::addColumn<Record>("record");
    QTest::newRow("finished section") << Record::Finished;
    QTest::newRow("ended early") << Record::EarlyEnded;
    QTest::newRow("five-question section") << Record::Short;
    QTest::newRow("41-question section") << Record::Full;
}

// Save at the end of a test, save again, review in a later run, save from
// the reviewed page: one and the same file, and the same answer page.
void TestSaveAndReview::roundTrip()
{
    QFETCH(Record, record);
    Run live;
    live.endSection(record);
    const QMap<QString, QString> pageAtEnd = pageOf(&live.w.answerPage());
    // 5 * 41 = 205, so more than 205 entries means the snapshot holds more than the grid's cells
    // alone.
    QVERIFY(pageAtEnd.size() > 5 * 41); // the grid's cells are all in it

    QVERIFY(saveTest(live.s, live.fake));
    const QByteArray saved = fixtures::readAll(folder_->file());
    QCOMPARE(saved, encodeSavedTest(savedTestOf(live.s)));
    // 42 "\r\n" and 42 '\n' together show the file's 42 lines all end in CRLF, with no bare LF
    // anywhere.
    QCOMPARE(saved.count("\r\n"), 42);
    QCOMPARE(saved.count('\n'), 42);

    // Writing other bytes first shows that a second save replaces the whole file rather than
    // keeping any old content.
    QVERIFY(fixtures::writeAll(folder_->file(), "left over"));
    QVERIFY(saveTest(live.s, live.fake));
    QCOMPARE(fixtures::readAll(folder_->file()), saved);

    Run later;
    // A second Run over the same folder, so the review reads the file the first run saved.
    later.review(Platform::kYes);
    QVERIFY(!later.w.introWindow().isVisible());
    QVERIFY(later.w.hasAnswerPage() && later.w.answerPage().isVisible());
    QVERIFY(!later.w.hasSectionWindow());
    QCOMPARE(int(later.s.TestRunning), 0);
    // Before any review the separators are kDoubleCrLf and an empty LineBreak, as the other tests
    // check; after a review both are kCrLf.
    QCOMPARE(later.s.BlankLine, separators::kCrLf);
    QCOMPARE(later.s.LineBreak, separators::kCrLf);
    QCOMPARE(encodeSavedTest(savedTestOf(later.s)), saved);
    QCOMPARE(pageOf(&later.w.answerPage()), pageAtEnd);

    QVERIFY(saveTest(later.s, later.fake));
    QCOMPARE(fixtures::readAll(folder_->file()), saved);
    // Save Test and Review Prior Test are the titles of the failure boxes, so no box of either
    // title may appear on these successful paths.
    for (const FakePlatform *f : {&live.fake, &later.fake})
        for (const FakePlatform::Box &box : f->boxes)
            QVERIFY2(box.title != QLatin1String("Save Test") && box.title != QLatin1String("Review Prior Test"),
                     qPrintable(box.text));
}

void TestSaveAndReview::answeringNoReadsNothing()
{
    QVERIFY(fixtures::writeAll(folder_->file(), fixtures::earlyEndedFile()));
    Run run;
    const QByteArray before = encodeSavedTest(savedTestOf(run.s));
    run.review(Platform::kNo);
    // The single box is the confirmation; answering No reads no file, so the record and BlankLine
    // keep their starting values.
    QCOMPARE(run.fake.boxes.size(), std::size_t(1));
    QVERIFY(run.w.introWindow().isVisible());
    QVERIFY(!run.w.hasAnswerPage());
    QCOMPARE(encodeSavedTest(savedTestOf(run.s)), before);
    QCOMPARE(run.s.BlankLine, separators::kDoubleCrLf);
}

void TestSaveAndReview::badFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file at all
    QTest::addColumn<bool>("folder");     // a folder where the file should be
    QTest::addColumn<QString>("problem"); // %1: the file's path

    const QByteArray good = fixtures::earlyEndedFile();
    QTest::newRow("missing") << QByteArray() << false << "no saved test was found (there is no file \"%1\")";
    QTest::newRow("a folder") << QByteArray() << true << "\"%1\" is a folder, not a saved test";
    // QByteArray("") is empty but not null, so this row writes a zero-byte file while "missing"
    // writes none.
    QTest::newRow("empty") << QByteArray("") << false << "the file is empty";
    QTest::newRow("cut short") << good.left(good.indexOf(",,,,")) << false
                               << "the file has 5 lines; a saved test has 42";
    // chopped(6) drops the file's last six bytes and ",,,x," puts a value that is not a number in
    // their place.
    QTest::newRow("bad last value") << good.chopped(6)
            + ",,,x," << false << "line 42, value 4 (the seconds spent on question 41) is \"x\", which is not a number";
    // 2 << 20 is 2,097,152 bytes, all commas.
    QTest::newRow("far too large") << QByteArray(2 << 20, ',') << false
                                   << "the file \"%1\" is far too large to be a saved test";
}

// Nothing of a bad file reaches the record, the bank or the separators, the
// candidate is told what is wrong, and the intro window stays.
void TestSaveAndReview::badFileChangesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, folder);
    QFETCH(QString, problem);
    // A folder row makes a directory at the file's own path; a null file row leaves the path
    // empty.
    if (folder)
        QVERIFY(QDir().mkpath(folder_->file()));
    else if (!file.isNull())
        QVERIFY(fixtures::writeAll(folder_->file(), file));

    Run run;
    const QByteArray before = encodeSavedTest(savedTestOf(run.s));
    run.review(Platform::kYes);

    // The first box is the confirmation answered Yes, the second the problem.
    QCOMPARE(run.fake.boxes.size(), std::size_t(2));
    const FakePlatform::Box &box = run.fake.boxes.back();
    QCOMPARE(box.style, Platform::BoxStyle::Information);
    QCOMPARE(box.title, QStringLiteral("Review Prior Test"));
    // Problems holding %1 get the path, in native separators, filled in first; e.g. the "a folder"
    // row becomes the quoted path followed by is a folder, not a saved test.
    QCOMPARE(box.text,
             QStringLiteral("The saved test could not be reviewed: %1. Nothing was loaded.")
                 .arg(problem.contains(QLatin1String("%1")) ? problem.arg(QDir::toNativeSeparators(folder_->file()))
                                                            : problem));
    QVERIFY(run.w.introWindow().isVisible());
    QVERIFY(!run.w.hasAnswerPage());
    QCOMPARE(encodeSavedTest(savedTestOf(run.s)), before);
    QCOMPARE(run.s.BlankLine, separators::kDoubleCrLf);
    QVERIFY(run.s.LineBreak.isEmpty());
    // An empty question text shows no bank content was loaded from the bad file.
    QVERIFY(run.s.QuestionText[30].isEmpty());
}

namespace {
enum class Failure { WriteStopsHalfway, FolderAtTheFile, FileAtTheFolder, RecordReviewWouldRefuse };
}
Q_DECLARE_METATYPE(Failure)

void TestSaveAndReview::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("problem");
    // The problem only has to appear inside the box text, between its fixed opening and ending.
    QTest::newRow("write stops halfway") << Failure::WriteStopsHalfway << "could not be written";
    QTest::newRow("a folder where the file goes") << Failure::FolderAtTheFile << "is a folder";
    QTest::newRow("a file where the folder goes") << Failure::FileAtTheFolder << "could not be created";
    QTest::newRow("a record the review would refuse")
        << Failure::RecordReviewWouldRefuse << "line 1, value 2 (the number of questions) is 0";
}

// A save that fails says why, returns false (the Save button stays as it
// was) and leaves the file saved before whole. These failures also stop
// root, whom permission bits do not stop.
void TestSaveAndReview::failedSaveKeepsTheOldFile()
{
    QFETCH(Failure, failure);
    QFETCH(QString, problem);

    // A good save comes first; before keeps its bytes, which every failure below must leave
    // untouched.
    Session old;
    fixtures::finished(old);
    FakePlatform fake;
    QVERIFY(saveTest(old, fake));
    const QByteArray before = fixtures::readAll(folder_->file());

    Session s;
    fixtures::earlyEnded(s);
    bool saved = true;
    switch (failure) {
    case Failure::WriteStopsHalfway: {
        // The disk takes no more than 100 bytes of any file.
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Only the soft limit drops to 100 bytes; keeping rlim_max lets the old limit be set back
        // afterwards. With SIGXFSZ ignored, a write past the limit fails with an error instead of
        // ending the process.
        const rlimit small{100, limit.rlim_max};
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        saved = saveTest(s, fake);
        // The limit and the handler go back at once so the reads and writes that follow are not
        // cut short.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, oldHandler);
        break;
    }
    case Failure::FolderAtTheFile:
        // Removes the saved file and puts a directory of the same name in its place.
        QVERIFY(QFile::remove(folder_->file()) && QDir().mkpath(folder_->file()));
        saved = saveTest(s, fake);
        QVERIFY(QFileInfo(folder_->file()).isDir());
        break;
    case Failure::FileAtTheFolder:
        // A plain file named blocked stands where a folder is needed, so blocked/data cannot be
        // created, whatever the permission bits.
        QVERIFY(fixtures::writeAll(folder_->root() + QStringLiteral("/blocked"), "a file"));
        savedtest::setFolder(folder_->root() + QStringLiteral("/blocked/data"));
        saved = saveTest(s, fake);
        QVERIFY(!QFile::exists(savedtest::path()));
        break;
    case Failure::RecordReviewWouldRefuse:
        // A record with 0 questions is one the review would refuse, so the save refuses it too and
        // the old file stays.
        s.SetSize = 0;
        saved = saveTest(s, fake);
        break;
    }
    QVERIFY(!saved);
    QCOMPARE(fake.boxes.size(), std::size_t(1));
    const FakePlatform::Box &box = fake.boxes.back();
    QCOMPARE(box.style, Platform::BoxStyle::Information);
    QCOMPARE(box.title, QStringLiteral("Save Test"));
    QVERIFY2(box.text.startsWith(QLatin1String("The test was not saved: ")) && box.text.contains(problem)
                 && box.text.endsWith(QLatin1String(". A test saved before, if any, is unchanged.")),
             qPrintable(box.text));
    // The FolderAtTheFile case removed the old file itself, so there is nothing to compare.
    if (failure != Failure::FolderAtTheFile)
        QCOMPARE(fixtures::readAll(folder_->root() + QStringLiteral("/data/savetestgre1m.dat")), before);
    // Nothing of the attempt is left beside the file.
    QCOMPARE(QDir(folder_->root() + QStringLiteral("/data")).entryList(QDir::Files | QDir::Hidden),
             failure == Failure::FolderAtTheFile ? QStringList() : QStringList{QStringLiteral("savetestgre1m.dat")});
}

CADENTOR_UI_TEST_MAIN(TestSaveAndReview)
#include "tst_save_review.moc"
