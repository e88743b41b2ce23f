/*
 * Exercises HistoryStore against a real SQLite file in a temporary application folder, through
 * open, record, attempt, attempts, attemptsWithQuestions and remove. Each of these returns a
 * result whose truth value and error text are checked. record and attempts are also called without
 * a prior open(), and they work on first use. DataFolder puts an encoded saved test beside the
 * history, so each test can end by checking those bytes are unchanged. RawDb opens a second
 * connection to read rows, hold locks, or edit the file out of the store's sight. The timedOut and
 * sparse fixtures give a fully set attempt and a mostly unset one, which difference compares field
 * by field.
 */
#include "core/history/history_store.h"

#include "core/saved/saved_test_file.h"
#include "core/saved/saved_test_location.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// This declaration lets SavedTest be a Qt Test column type, as answerPageComesBackExactly_data
// needs.
Q_DECLARE_METATYPE(SavedTest)

namespace {

// A file that cannot be read yields a marker text instead of empty bytes, so a comparison with
// real content fails visibly.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// QVERIFY and QCOMPARE return only from this helper on failure. The test is marked failed but the
// caller carries on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A temporary application data folder holding a saved test, so every test
// can check that nothing the history does reaches that file.
class DataFolder {
public:
    // Test mode moves QStandardPaths to test locations, and setFolder points the saved test at the
    // temporary directory. A saved test with a few non-default values is encoded and written, so
    // savedBytes_ holds known, non-trivial bytes to compare against later.
    DataFolder()
    {
        QStandardPaths::setTestModeEnabled(true);
        savedtest::setFolder(dir_.path());
        SavedTest t;
        t.AbilityScore = Tenths::fromCount(316);
        t.SetSize = 28;
        t.question[1].BankIndex = 12;
        savedBytes_ = encodeSavedTest(t);
        writeAll(savedtest::path(), savedBytes_);
    }
    // The folder is cleared in the destructor body, before dir_ is destroyed, so no later test
    // reaches a removed directory.
    ~DataFolder() { savedtest::setFolder({}); }
    DataFolder(const DataFolder &) = delete;
    DataFolder &operator=(const DataFolder &) = delete;

    QString path() const { return dir_.path(); }
    QString history() const { return HistoryStore::defaultPath(); }
    bool savedTestUntouched() const { return readAll(savedtest::path()) == savedBytes_; }
    // Files and folders are listed, without "." and "..", so a test can compare the folder's
    // entire content before and after.
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

private:
    QTemporaryDir dir_;
    QByteArray savedBytes_;
};

// A connection of its own to a history file, for what the store does not
// offer: reading its raw rows, holding its lock, changing its version.
class RawDb {
public:
    // Each object takes a fresh connection name from count_, because QSqlDatabase keeps
    // connections by name and several RawDb objects may be alive at once. The result of open() is
    // ignored: a failed open shows up as exec returning false or value returning error text.
    explicit RawDb(const QString &path) : name_(QStringLiteral("raw-%1").arg(++count_))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.open();
    }
    // database(name, false) fetches the connection without reopening it. The temporary handle ends
    // with its statement, before removeDatabase is called.
    ~RawDb()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    RawDb(const RawDb &) = delete;
    RawDb &operator=(const RawDb &) = delete;

    // Each call makes a new query, but transaction state lives in the connection. A BEGIN made in
    // one call therefore holds until a COMMIT or ROLLBACK in a later call.
    bool exec(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        return q.exec(sql);
    }
    QVariant value(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        // When the query fails or returns no row, the SQL error text comes back in angle brackets.
        // A QCOMPARE against a number or string then fails and prints that text.
        return q.exec(sql) && q.next() ? q.value(0) : QVariant(QStringLiteral("<%1>").arg(q.lastError().text()));
    }

private:
    static inline int count_ = 0;
    QString name_;
};

QDateTime at(const char *iso)
{
    // ISO date parsing keeps the offset written in the string, so each fixture carries its own
    // offset from UTC.
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// A GRE Math section that ran out of time, every value written.
Attempt timedOut()
{
    Attempt a;
    a.recordedAt = at("2024-03-09T14:05:07+01:00");
    a.testKind = 2;
    a.testNumber = 1;
    a.level = SkillLevel::High;
    a.displayedScore = 710;
    a.sectionScore = 51;
    a.percentile = 93;
    a.rightAnswers = 24;
    a.ending = SectionEnd::TimeOut;
    a.secondsUsed = 2700;
    a.pauseCount = 2;
    a.pauseSeconds = 95;
    a.helpSeconds = 40;
    a.AbilityScore = Tenths::fromCount(429);
    a.SetSize = 28;
    a.CurrentQuestion = 29;
    // The rows are numbered 1, 2 and 28, not one after another, and the last one equals SetSize.
    // The ratios 0.1 + 0.2 and 1e6 check that doubles come back bit for bit.
    a.questions = {{1, 17, 3, 1, 5, 0.7}, {2, 40, 1, 2, 30, 0.1 + 0.2}, {28, 200, 5, 0, 59, 1e6}};
    return a;
}

// A GRE Analytical section ended early with nearly nothing written: no
// level, no pause figures, no score, one question shown but not answered.
Attempt sparse()
{
    Attempt a;
    a.recordedAt = at("2024-03-09T09:00:00-05:00");
    a.testKind = 4;
    a.testNumber = 1;
    a.displayedScore = 210; // the lowest GRE score: section score 1
    a.sectionScore = 1;
    a.percentile = 1;
    a.ending = SectionEnd::EndedEarly;
    a.secondsUsed = 61;
    a.SetSize = 35;
    // Only number and BankIndex are set, so every other question field stays unset and must read
    // back unset.
    AttemptQuestion q;
    q.number = 3;
    q.BankIndex = 7;
    a.questions = {q};
    return a;
}

// Field members are compared with sameAs, the more specialised overload, so a set value and an
// unset one differ even when both hold zero.
template <class T> bool same(const Field<T> &a, const Field<T> &b)
{
    return a.sameAs(b);
}
// Plain members are compared with ==.
template <class T> bool same(const T &a, const T &b)
{
    return a == b;
}

// The first field two attempts differ in, or nothing when they agree in all.
QString difference(const Attempt &a, const Attempt &b)
{
// CHECK returns the member's name as written. The order of the CHECK lines therefore decides which
// difference is reported first.
#define CHECK(field)                                                                                                   \
    if (!same(a.field, b.field))                                                                                       \
        return QStringLiteral(#field);
    // After the scalar fields, recordedAt is compared two ways. QDateTime's == compares instants,
    // and recordedText also sees the offset, so the same instant under another offset still counts
    // as a difference.
    CHECK(id)
    CHECK(testKind)
    CHECK(testNumber)
    CHECK(level)
    CHECK(displayedScore)
    CHECK(sectionScore)
    CHECK(percentile)
    CHECK(rightAnswers)
    CHECK(ending)
    CHECK(secondsUsed)
    CHECK(pauseCount)
    CHECK(pauseSeconds)
    CHECK(helpSeconds)
    CHECK(AbilityScore)
    CHECK(SetSize)
    CHECK(CurrentQuestion)
    if (a.recordedAt != b.recordedAt || recordedText(a.recordedAt) != recordedText(b.recordedAt))
        return QStringLiteral("recordedAt %1 / %2").arg(recordedText(a.recordedAt), recordedText(b.recordedAt));
    // Sizes are compared first, so questions[i] stays in range for b in the loop below.
    if (a.questions.size() != b.questions.size())
        return QStringLiteral("number of question rows");
    for (size_t i = 0; i < a.questions.size(); ++i) {
        CHECK(questions[i].number)
        CHECK(questions[i].BankIndex)
        CHECK(questions[i].Answers)
        CHECK(questions[i].SpentMinutes)
        CHECK(questions[i].SpentSeconds)
        CHECK(questions[i].TimeRatio)
    }
#undef CHECK
    // An empty string means the attempts agree in every field, which is what the tests compare
    // against.
    return {};
}

// Ids are returned in the list's own order, so tests can check sorting as well as content.
QList<qint64> idsOf(const std::vector<Attempt> &list)
{
    QList<qint64> ids;
    for (const Attempt &a : list)
        ids << a.id;
    return ids;
}

} // namespace

// The history file on a real disk: what is written comes back, old files are
// brought up to date, and no failure loses a row or reaches the saved test.
class TestHistoryStore : public QObject {
    Q_OBJECT
private slots:
    void recordsAndReadsBackEveryField();
    void listsNewestFirstAcrossOffsets();
    void answerPageComesBackExactly_data();
    void answerPageComesBackExactly();
    void versionOneFileIsBroughtUpToDate();
    void laterVersionIsLeftAsItIs();
    void unwritablePlaceFailsCleanly_data();
    void unwritablePlaceFailsCleanly();
    void fullDiskLosesNothing();
    void busyFileIsWaitedFor_data();
    void busyFileIsWaitedFor();
    void busyFileIsWaitedForWhenOpening_data();
    void busyFileIsWaitedForWhenOpening();
    void damagedFileIsSetAside_data();
    void damagedFileIsSetAside();
    void setAsideNeverOverwrites();
    void hostileFile_data();
    void hostileFile();
    void deleteTakesTheQuestionRows();
    void everyAttemptWithItsRows();
    void csvFieldQuoting_data();
    void csvFieldQuoting();
    void csvTable();
};

void TestHistoryStore::recordsAndReadsBackEveryField()
{
    DataFolder folder;
    HistoryStore store(folder.history());
    const HistoryOpened &opened = store.open();
    QVERIFY2(opened.ok, qPrintable(opened.error));
    // A freshly made file has nothing to set aside.
    QVERIFY(opened.setAsidePath.isEmpty());

    // expected is taken by value, so its id can be filled in from the record result before it is
    // compared.
    for (Attempt expected : {timedOut(), sparse()}) {
        const HistoryResult<qint64> id = store.record(expected);
        QVERIFY2(id, qPrintable(id.error));
        expected.id = *id.value;
        const HistoryResult<Attempt> back = store.attempt(expected.id);
        QVERIFY2(back, qPrintable(back.error));
        QCOMPARE(difference(*back.value, expected), QString());
    }

    // The list carries every field but the question rows.
    const auto list = store.attempts();
    QVERIFY2(list, qPrintable(list.error));
    QCOMPARE(list.value->readable.size(), size_t(2));
    Attempt first = timedOut(); // 13:05 UTC, before the other's 14:00
    first.id = 1;
    // List entries come without their question rows, so the expected attempts drop theirs.
    first.questions.clear();
    QCOMPARE(difference(list.value->readable.at(1), first), QString());
    Attempt second = sparse();
    second.id = 2;
    second.questions.clear();
    QCOMPARE(difference(list.value->readable.at(0), second), QString());

    // Without a time the attempt takes the moment it is recorded, with the local offset.
    Attempt undated = sparse();
    undated.recordedAt = QDateTime();
    // The stored text holds whole seconds, as recordedText shows, so the stamp may fall up to a
    // second before the call. The lower bound is moved back to allow for that.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    const HistoryResult<qint64> id = store.record(undated);
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY2(id, qPrintable(id.error));
    const QDateTime stamped = store.attempt(*id.value).value->recordedAt;
    QVERIFY2(stamped >= before && stamped <= after, qPrintable(recordedText(stamped)));
    // The stamp takes the local offset in force at the time of recording.
    QCOMPARE(stamped.offsetFromUtc(), after.offsetFromUtc());

    // These are the first 16 bytes of every SQLite file. The explicit length keeps the terminating
    // zero byte in the compared value.
    QCOMPARE(readAll(folder.history()).left(16), QByteArray("SQLite format 3\0", 16));
    QVERIFY(folder.savedTestUntouched());
}

void TestHistoryStore::listsNewestFirstAcrossOffsets()
{
    // Recorded out of time order, under offsets that put the local text in
    // yet another order; two in the same second come latest-recorded first.
    DataFolder folder;
    HistoryStore store(folder.history());
    const char *times[] = {
        "2024-01-10T08:00:00+01:00", // 07:00 UTC
        "2024-01-10T09:30:00+05:30", // 04:00 UTC
        "2024-01-10T02:00:00-06:00", // 08:00 UTC
        "2024-01-10T07:00:00+00:00", // 07:00 UTC, same instant as the first
    };
    for (const char *t : times) {
        Attempt a = sparse();
        a.recordedAt = at(t);
        QVERIFY(store.record(a));
    }
    const auto list = store.attempts();
    QVERIFY2(list, qPrintable(list.error));
    // In UTC, ids 1 to 4 are at 07:00, 04:00, 08:00 and 07:00. Newest first, id 3 comes first. Ids
    // 4 and 1 share 07:00, and the later-recorded 4 goes before 1. Id 2 comes last.
    QCOMPARE(idsOf(list.value->readable), (QList<qint64>{3, 4, 1, 2}));
    // The text keeps the offset the attempt was recorded under, not UTC.
    QCOMPARE(recordedText(list.value->readable.at(3).recordedAt), QStringLiteral("2024-01-10T09:30:00+05:30"));
    QCOMPARE(recordedText(list.value->readable.at(1).recordedAt), QStringLiteral("2024-01-10T07:00:00+00:00"));
}

void TestHistoryStore::answerPageComesBackExactly_data()
{
    QTest::addColumn<SavedTest>("page");

    SavedTest early; // ended on question 4: a choice selected there, not confirmed
    early.AbilityScore = Tenths::fromCount(316);
    early.SetSize = 28;
    early.CurrentQuestion = 4;
    // Rows are indexed by question number. The zeros row sets question[41], the last question of a
    // 41-question set.
    early.question[1] = {33, 3, 1, 12, 1.3};
    early.question[2] = {101, 1, 0, 48, 0.1 * 7};
    early.question[3] = {64, 5, 2, 0, 0.1 + 0.2};
    early.question[4].BankIndex = 17;
    early.question[4].Answers = 2;
    QTest::newRow("ended early") << early;

    SavedTest zeros; // written zeros stay apart from values never written
    zeros.AbilityScore = Tenths::fromCount(0);
    zeros.SetSize = 41;
    zeros.CurrentQuestion = 0;
    zeros.question[1] = {0, 0, 0, 0, 0.0};
    zeros.question[41].TimeRatio = 2.5;
    QTest::newRow("zeros and the last row") << zeros;

    QTest::newRow("nothing written") << SavedTest();
}

void TestHistoryStore::answerPageComesBackExactly()
{
    QFETCH(SavedTest, page);
    DataFolder folder;
    HistoryStore store(folder.history());
    Attempt a = timedOut();
    // The page is put onto a fixture attempt, recorded and read back, then turned back into a
    // SavedTest with toSavedTest.
    setAnswerPage(a, page);
    const HistoryResult<qint64> id = store.record(a);
    QVERIFY2(id, qPrintable(id.error));
    const HistoryResult<Attempt> back = store.attempt(*id.value);
    QVERIFY2(back, qPrintable(back.error));
    const SavedTest rebuilt = toSavedTest(*back.value);
    QCOMPARE(encodeSavedTest(rebuilt), encodeSavedTest(page)); // shows where they differ
    // sameAs also tells unset values from written ones, which is the point of the zeros row.
    QVERIFY(rebuilt.sameAs(page));
}

void TestHistoryStore::versionOneFileIsBroughtUpToDate()
{
    DataFolder folder;
    QVERIFY(QFile::copy(QStringLiteral(HISTORY_V1_FIXTURE), folder.history()));
    // QFile::copy carries over the source's permission bits. The copy is made writable so the
    // store can bring the file up to date.
    QFile::setPermissions(folder.history(), QFile::ReadOwner | QFile::WriteOwner);
    {
        // This scope closes the raw connection before the store opens the file.
        RawDb raw(folder.history());
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
    }

    HistoryStore store(folder.history());
    const HistoryOpened &opened = store.open();
    QVERIFY2(opened.ok, qPrintable(opened.error));
    QVERIFY(opened.setAsidePath.isEmpty());

    // The first attempt is the later one in time though its text sorts first.
    const auto list = store.attempts();
    QVERIFY2(list, qPrintable(list.error));
    QCOMPARE(idsOf(list.value->readable), (QList<qint64>{1, 2}));

    Attempt first;
    first.id = 1;
    first.recordedAt = at("2023-11-20T09:30:00+01:00");
    first.testKind = 2;
    first.testNumber = 1;
    first.level = SkillLevel::Medium;
    first.displayedScore = 650;
    first.sectionScore = 45;
    first.percentile = 80;
    first.rightAnswers = 20;
    first.ending = SectionEnd::Finished;
    first.secondsUsed = 2650;
    first.AbilityScore = Tenths::fromCount(316);
    first.SetSize = 28;
    first.CurrentQuestion = 29;
    // The fixture's third row has zero time and no answer or ratio. It reads back as written
    // zeros, with the rest unset.
    AttemptQuestion third;
    third.number = 3;
    third.BankIndex = 77;
    third.SpentMinutes = 0;
    third.SpentSeconds = 0;
    first.questions = {{1, 12, 3, 1, 5, 0.7}, {2, 40, 1, 2, 30, 1.3}, third};
    const HistoryResult<Attempt> back = store.attempt(1);
    QVERIFY2(back, qPrintable(back.error));
    QCOMPARE(difference(*back.value, first), QString()); // pauses and help unknown: unset

    const HistoryResult<Attempt> second = store.attempt(2);
    QVERIFY2(second, qPrintable(second.error));
    // The second fixture attempt has no level and no ability score, and these read back as unset
    // rather than as zero.
    QVERIFY(!second.value->level);
    QCOMPARE(second.value->ending, SectionEnd::TimeOut);
    QVERIFY(!second.value->AbilityScore.isSet());

    // The new columns take new attempts.
    const HistoryResult<qint64> id = store.record(timedOut());
    QVERIFY2(id, qPrintable(id.error));
    // New ids continue after the fixture's largest id.
    QCOMPARE(*id.value, 3);
    QCOMPARE(store.attempt(3).value->pauseSeconds.value(), 95);

    RawDb raw(folder.history());
    // Once opened, the file is at format 2, uses the write-ahead log, and has the
    // attempts_newest_first index.
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), 2);
    QCOMPARE(raw.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    const QString index = QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'attempts_newest_first'");
    QCOMPARE(raw.value(index).toInt(), 1);
    QVERIFY(folder.savedTestUntouched());
}

void TestHistoryStore::laterVersionIsLeftAsItIs()
{
    DataFolder folder;
    QVERIFY(QFile::copy(QStringLiteral(HISTORY_V1_FIXTURE), folder.history()));
    QFile::setPermissions(folder.history(), QFile::ReadOwner | QFile::WriteOwner);
    {
        RawDb raw(folder.history());
        // Format 3 is later than the 2 this store brings files up to.
        QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = 3")));
    }
    // The bytes are taken after the raw connection has closed, so nothing is still pending in a
    // log.
    const QByteArray before = readAll(folder.history());

    HistoryStore store(folder.history());
    const HistoryOpened &opened = store.open();
    QVERIFY(!opened.ok);
    QVERIFY2(opened.error.startsWith(QStringLiteral("The history could not be opened: it was written by a later "
                                                    "version of the program (history format 3;")),
             qPrintable(opened.error));
    QVERIFY(opened.setAsidePath.isEmpty());
    const HistoryResult<qint64> id = store.record(timedOut());
    QVERIFY(!id);
    QVERIFY2(id.error.startsWith(QStringLiteral("The history could not be saved: it was written by a later")),
             qPrintable(id.error));
    // Listing fails too, so no part of the store reads a file it does not understand.
    QVERIFY(!store.attempts());

    QCOMPARE(readAll(folder.history()), before);
    const QStringList files{QStringLiteral("history.sqlite"), QString::fromLatin1(savedtest::kFileName)};
    // The folder holds exactly these two files, so nothing was set aside and no log or lock file
    // was left behind.
    QCOMPARE(folder.files(), files);
    QVERIFY(folder.savedTestUntouched());
}

void TestHistoryStore::unwritablePlaceFailsCleanly_data()
{
    // Root, as in CI, reads and writes whatever the permission bits say, so
    // the first two places are ones no one can write: a folder where the
    // file should be, and a file where its folder should be.
    QTest::addColumn<QString>("place");
    QTest::newRow("a folder in the file's place") << QStringLiteral("folder");
    QTest::newRow("a file in the folder's place") << QStringLiteral("file");
    QTest::newRow("read-only folder") << QStringLiteral("read-only");
}

void TestHistoryStore::unwritablePlaceFailsCleanly()
{
    QFETCH(QString, place);
    DataFolder folder;
    QString path = folder.history();
    if (place == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (place == QLatin1String("file")) {
        // A plain file named not-a-folder is written first, so the history's parent path is a
        // file.
        writeAll(folder.path() + QStringLiteral("/not-a-folder"), "x");
        path = folder.path() + QStringLiteral("/not-a-folder/history.sqlite");
    } else {
        // Root ignores permission bits, so this row cannot fail there and is skipped.
        if (::geteuid() == 0)
            QSKIP("root writes into a read-only folder; the other rows stand for it");
        const QString locked = folder.path() + QStringLiteral("/locked");
        QVERIFY(QDir().mkpath(locked));
        // The owner keeps read and search rights but loses write, so nothing can be created inside
        // the folder.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        path = locked + QStringLiteral("/history.sqlite");
    }
    // Snapshot of the folder, used to prove the failed open and record create nothing.
    const QStringList filesBefore = folder.files();

    HistoryStore store(path);
    const HistoryOpened &opened = store.open();
    QVERIFY(!opened.ok);
    QVERIFY2(opened.error.startsWith(QStringLiteral("The history could not be opened: ")), qPrintable(opened.error));
    QVERIFY(opened.setAsidePath.isEmpty()); // nothing damaged there, nothing moved
    const HistoryResult<qint64> id = store.record(timedOut());
    QVERIFY(!id);
    QVERIFY2(id.error.startsWith(QStringLiteral("The history could not be saved: ")), qPrintable(id.error));
    // The error names the folder in the platform's native separators, so the user can see which
    // place failed.
    QVERIFY2(id.error.contains(QDir::toNativeSeparators(folder.path())), qPrintable(id.error));

    QCOMPARE(folder.files(), filesBefore);
    QVERIFY(folder.savedTestUntouched());
}

void TestHistoryStore::fullDiskLosesNothing()
{
    // A file size limit of 0 makes every write that grows a file fail, for
    // root too, as a full disk would.
    DataFolder folder;
    {
        HistoryStore store(folder.history());
        QVERIFY(store.record(timedOut()));
    } // the last connection closing folds the log into the file and removes it
    HistoryStore store(folder.history());
    QVERIFY(store.open().ok);

    // Only the soft limit is lowered, so the process may raise it back to before afterwards.
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // SIGXFSZ is ignored because its default action ends the process when a write passes the
    // limit. Ignored, the write fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = before;
    none.rlim_cur = 0;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &none), 0);
    const HistoryResult<qint64> failed = store.record(sparse());
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!failed);
    QVERIFY2(failed.error.startsWith(QStringLiteral("The history could not be saved: ")), qPrintable(failed.error));
    // The failed record took no id, so the next one gets 2. Attempt 1 keeps all three of its rows.
    const HistoryResult<qint64> later = store.record(sparse());
    QVERIFY2(later, qPrintable(later.error));
    QCOMPARE(idsOf(store.attempts().value->readable), (QList<qint64>{2, 1})); // the second is the later in time
    QCOMPARE(store.attempt(1).value->questions.size(), size_t(3));
    QCOMPARE(store.attempt(2).value->questions.size(), size_t(1));
    QVERIFY(folder.savedTestUntouched());
}

void TestHistoryStore::busyFileIsWaitedFor_data()
{
    QTest::addColumn<bool>("otherCopyFinishes");
    QTest::newRow("the other copy finishes") << true;
    QTest::newRow("the other copy never finishes") << false;
}

void TestHistoryStore::busyFileIsWaitedFor()
{
    // Another connection holds the write lock; the short wait runs out at
    // once and the store starts over, by which time the other copy has
    // finished its write, or has not.
    QFETCH(bool, otherCopyFinishes);
    DataFolder folder;
    int retries = 0;
    RawDb *holder = nullptr;
    HistoryOptions options;
    // Each busy wait lasts 50 ms and is retried at most twice. beforeBusyRetry runs before each
    // retry and counts it.
    options.busyTimeoutMs = 50;
    options.busyRetries = 2;
    options.beforeBusyRetry = [&] {
        ++retries;
        // holder is still null during the first record below, so the callback does nothing if it
        // runs then.
        if (otherCopyFinishes && holder)
            QVERIFY(holder->exec(QStringLiteral("COMMIT")));
    };
    HistoryStore store(folder.history(), options);
    QVERIFY(store.record(sparse()));

    RawDb other(folder.history());
    // BEGIN IMMEDIATE takes the write lock and holds it. The pending delete of every question row
    // shows whether the store writes before or after the other copy.
    QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    QVERIFY(other.exec(QStringLiteral("DELETE FROM questions")));
    holder = &other;
    const HistoryResult<qint64> id = store.record(timedOut());

    if (otherCopyFinishes) {
        QVERIFY2(id, qPrintable(id.error));
        // The commit inside the first callback frees the lock, so the second try succeeds.
        QCOMPARE(retries, 1);
        QCOMPARE(store.attempt(2).value->questions.size(), size_t(3)); // written after the other copy's delete
    } else {
        QVERIFY(!id);
        // Both retries ran out while the lock was held, and the store gave up with the busy
        // message.
        QCOMPARE(retries, 2);
        QVERIFY2(id.error.startsWith(QStringLiteral("The history could not be saved: another copy of the program "
                                                    "kept the history busy")),
                 qPrintable(id.error));
        QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
        QCOMPARE(idsOf(store.attempts().value->readable), (QList<qint64>{1})); // nothing half written
        QVERIFY(store.record(timedOut()));
        // After the rollback, attempt 1 still has its one question row, and the next record
        // succeeds.
        QCOMPARE(store.attempt(1).value->questions.size(), size_t(1));
    }
    QVERIFY(folder.savedTestUntouched());
}

void TestHistoryStore::busyFileIsWaitedForWhenOpening_data()
{
    // The same two rows are reused, one where the other copy commits and one where it never does.
    busyFileIsWaitedFor_data();
}

void TestHistoryStore::busyFileIsWaitedForWhenOpening()
{
    // Another copy holds the whole file (a journal of the old kind, locked
    // for writing) while this one opens it: the opening starts over as a
    // write does.
    QFETCH(bool, otherCopyFinishes);
    DataFolder folder;
    RawDb other(folder.history());
    // The old kind of journal is needed because an exclusive transaction under the write-ahead log
    // still lets readers in. Under the old journal it blocks even the store's first read.
    QVERIFY(other.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
    // This makes the file, and a table foreign to the store, before the store first opens it.
    QVERIFY(other.exec(QStringLiteral("CREATE TABLE unrelated (a)")));
    QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    QVERIFY(other.exec(QStringLiteral("INSERT INTO unrelated VALUES (1)")));
    int retries = 0;
    HistoryOptions options;
    options.busyTimeoutMs = 50;
    options.busyRetries = 2;
    options.beforeBusyRetry = [&] {
        ++retries;
        // The commit runs only on the first retry, so it is never sent to a connection that has
        // already finished.
        if (otherCopyFinishes && retries == 1)
            QVERIFY(other.exec(QStringLiteral("COMMIT")));
    };
    HistoryStore store(folder.history(), options);
    const HistoryOpened &opened = store.open();

    if (otherCopyFinishes) {
        QVERIFY2(opened.ok, qPrintable(opened.error));
        QCOMPARE(retries, 1);
        QVERIFY(store.record(sparse()));
    } else {
        QVERIFY(!opened.ok);
        QCOMPARE(retries, 2);
        QVERIFY2(opened.error.startsWith(QStringLiteral("The history could not be opened: another copy of the "
                                                        "program kept the history busy")),
                 qPrintable(opened.error));
        QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
    }
    QVERIFY(folder.savedTestUntouched());
}

void TestHistoryStore::damagedFileIsSetAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut off in the middle") << QStringLiteral("truncated");
    QTest::newRow("not a database") << QStringLiteral("text");
    QTest::newRow("an index page overwritten") << QStringLiteral("index"); // readable, but fails the check
}

void TestHistoryStore::damagedFileIsSetAside()
{
    QFETCH(QString, damage);
    DataFolder folder;
    {
        HistoryStore store(folder.history());
        // Forty attempts of 27 rows each make the file span many pages. The size check below
        // requires more than eight 4096-byte pages.
        for (int n = 0; n < 40; ++n) {
            Attempt a = timedOut();
            for (int q = 4; q <= 27; ++q)
                a.questions.push_back({q, q, q, q, q, 0.5});
            QVERIFY(store.record(a));
        }
    }
    qsizetype indexAt = 0;
    qsizetype pageSize = 0;
    {
        RawDb raw(folder.history());
        pageSize = raw.value(QStringLiteral("PRAGMA page_size")).toInt();
        // Root pages are numbered from 1, so the byte offset is page size times rootpage minus
        // one. For example, 4096-byte pages and root page 5 give offset 16384.
        indexAt = pageSize
            * (raw.value(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'attempts_newest_first'"))
                   .toInt()
               - 1);
    }
    QByteArray damaged = readAll(folder.history());
    QVERIFY(damaged.size() > 8 * 4096);
    // A nonzero offset means the index does not start on page 1, so overwriting it leaves the file
    // header and schema readable.
    QVERIFY(indexAt > 0);
    if (damage == QLatin1String("truncated"))
        damaged.truncate(damaged.size() / 2);
    else if (damage == QLatin1String("text"))
        damaged = QByteArray("Date,Section,Level\r\n").repeated(300);
    else
        damaged.replace(indexAt, pageSize, QByteArray(pageSize, '\xff'));
    writeAll(folder.history(), damaged);
    writeAll(folder.history() + QStringLiteral("-wal"), "the damaged file's log"); // goes with it
    // An unrelated file in the same folder, which must survive the setting aside untouched.
    writeAll(folder.path() + QStringLiteral("/notes.txt"), "mine");
    const QStringList before = folder.files();

    HistoryStore store(folder.history());
    const HistoryOpened &opened = store.open();
    QVERIFY2(opened.ok, qPrintable(opened.error));
    // The set-aside name carries the date and time as 8 and 6 digits, in the same yyyyMMdd-HHmmss
    // form that setAsideNeverOverwrites builds.
    const QRegularExpression name(QStringLiteral("^history-damaged-\\d{8}-\\d{6}\\.sqlite$"));
    QVERIFY2(name.match(QFileInfo(opened.setAsidePath).fileName()).hasMatch(), qPrintable(opened.setAsidePath));
    QCOMPARE(QFileInfo(opened.setAsidePath).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    QVERIFY2(opened.notice.contains(QFileInfo(opened.setAsidePath).fileName()), qPrintable(opened.notice));
    // The damaged file is moved byte for byte, not repaired.
    QCOMPARE(readAll(opened.setAsidePath), damaged);

    // The log moves with it, under the new name with "-wal" added.
    QCOMPARE(readAll(opened.setAsidePath + QStringLiteral("-wal")), QByteArray("the damaged file's log"));

    // A new, empty history that takes attempts; the other files as they were.
    QCOMPARE(store.attempts().value->readable.size(), size_t(0));
    QVERIFY(store.record(sparse()));
    // A later open() returns the same setAsidePath, so the store keeps the first open's result.
    QCOMPARE(store.open().setAsidePath, opened.setAsidePath); // still told to whoever asks later
    for (const QString &file : before)
        QVERIFY2(folder.files().contains(file), qPrintable(file));
    QCOMPARE(readAll(folder.path() + QStringLiteral("/notes.txt")), QByteArray("mine"));
    QVERIFY(folder.savedTestUntouched());
}

void TestHistoryStore::setAsideNeverOverwrites()
{
    // Files already under the dated names of the next few seconds push the
    // damaged file to a numbered name; none of them is written over.
    DataFolder folder;
    writeAll(folder.history(), "not a database, not at all, not in the least.");
    const QDateTime now = QDateTime::currentDateTime();
    QStringList decoys;
    // Decoys are written for now and each of the next three seconds, covering clock ticks during
    // the open. The store, finding the dated name taken, uses the same name with "-2" added.
    for (int s = 0; s < 4; ++s) {
        const QString stamp = now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        decoys << folder.path() + QStringLiteral("/history-damaged-%1.sqlite").arg(stamp);
        writeAll(decoys.last(), "decoy");
    }

    HistoryStore store(folder.history());
    const HistoryOpened &opened = store.open();
    QVERIFY2(opened.ok, qPrintable(opened.error));
    const QRegularExpression name(QStringLiteral("^history-damaged-\\d{8}-\\d{6}-2\\.sqlite$"));
    QVERIFY2(name.match(QFileInfo(opened.setAsidePath).fileName()).hasMatch(), qPrintable(opened.setAsidePath));
    QCOMPARE(readAll(opened.setAsidePath), QByteArray("not a database, not at all, not in the least."));
    for (const QString &decoy : decoys)
        QCOMPARE(readAll(decoy), QByteArray("decoy"));
    QVERIFY(folder.savedTestUntouched());
}

// What the store makes of a file that is not as it wrote it.
enum class Outcome {
    Read,        // opened; some attempts may be left out as unreadable
    SetAside,    // kept under a dated name, a new history begun
    LaterVersion // left as it is, the history not used
};
// This declaration lets Outcome be a Qt Test column type.
Q_DECLARE_METATYPE(Outcome)

void TestHistoryStore::hostileFile_data()
{
    // Each row changes a history holding two good attempts, 1 (GRE Math,
    // three question rows) and 2 (GRE Analytical), with its own connection,
    // which does not check the schema's CHECKs.
    QTest::addColumn<QStringList>("edit");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("listed");     // attempts read whole
    QTest::addColumn<int>("unreadable"); // attempts the window says could not be read
    // Whether attempt 1 can be read whole, with its question rows.
    QTest::addColumn<bool>("opensFirst");

    // Helpers building a single UPDATE statement, either on attempt 1 or on question 28 of attempt
    // 1, which is the last row of timedOut.
    auto attempt1 = [](const char *set) {
        return QStringList{QStringLiteral("UPDATE attempts SET %1 WHERE id = 1").arg(QLatin1String(set))};
    };
    auto question28 = [](const char *set) {
        return QStringList{
            QStringLiteral("UPDATE questions SET %1 WHERE attempt_id = 1 AND number = 28").arg(QLatin1String(set))};
    };
    const Outcome read = Outcome::Read;

    // Unchanged, the file lists both attempts and opens each one.
    QTest::newRow("as written") << QStringList() << read << 2 << 0 << true;
    // A negative format is set aside. A number above the store's own, like 99, is left alone as a
    // later version.
    QTest::newRow("negative version") << QStringList{QStringLiteral("PRAGMA user_version = -1")} << Outcome::SetAside
                                      << 0 << 0 << false;
    QTest::newRow("version 99") << QStringList{QStringLiteral("PRAGMA user_version = 99")} << Outcome::LaterVersion << 0
                                << 0 << false;
    // A schema that lacks a table, lacks a column, or has a view in place of a table is set aside
    // rather than read.
    QTest::newRow("missing table") << QStringList{QStringLiteral("DROP TABLE questions")} << Outcome::SetAside << 0 << 0
                                   << false;
    QTest::newRow("missing column") << QStringList{QStringLiteral("ALTER TABLE attempts DROP COLUMN help_seconds")}
                                    << Outcome::SetAside << 0 << 0 << false;
    QTest::newRow("a view for a table") << QStringList{QStringLiteral("ALTER TABLE questions RENAME TO q2"),
                                                       QStringLiteral("CREATE VIEW questions AS SELECT * FROM q2")}
                                        << Outcome::SetAside << 0 << 0 << false;

    // The values a section can never give, as the window once listed them:
    // score -1, percentile 1000, time used "0:-50".
    QTest::newRow("negative shown score") << attempt1("displayed_score = -1") << read << 1 << 1 << false;
    QTest::newRow("percentile 1000") << attempt1("percentile = 1000") << read << 1 << 1 << false;
    QTest::newRow("negative time used") << attempt1("seconds_used = -50") << read << 1 << 1 << false;
    // sparse's 210 is the lowest accepted score, so 200 falls below it.
    QTest::newRow("GRE score below 210") << attempt1("displayed_score = 200") << read << 1 << 1 << false;
    QTest::newRow("section score 61") << attempt1("section_score = 61") << read << 1 << 1 << false;
    QTest::newRow("unknown kind") << attempt1("test_kind = 7") << read << 1 << 1 << false;
    QTest::newRow("negative test number") << attempt1("test_number = -1") << read << 1 << 1 << false;
    QTest::newRow("level 3") << attempt1("skill_level = 3") << read << 1 << 1 << false;
    QTest::newRow("ending 3") << attempt1("ending = 3") << read << 1 << 1 << false;
    // timedOut has SetSize 28, so 29 right answers is more than were asked.
    QTest::newRow("more right than asked") << attempt1("right_answers = 29") << read << 1 << 1 << false;
    QTest::newRow("negative pause") << attempt1("pause_seconds = -1") << read << 1 << 1 << false;
    QTest::newRow("42 questions") << attempt1("set_size = 42") << read << 1 << 1 << false;
    // current_question 29 is one past the last of 28 questions, as the fixture writes it. 30 is
    // beyond that.
    QTest::newRow("two past the last question") << attempt1("current_question = 30") << read << 1 << 1 << false;
    QTest::newRow("score past the file's bound") << attempt1("ability_tenths = 10000001") << read << 1 << 1 << false;
    // 4294967346 is 2^32 + 50. Cutting it to 32 bits would give a believable 50 seconds, so the
    // value must be refused, not wrapped.
    QTest::newRow("past the end of an int") << attempt1("seconds_used = 4294967346") << read << 1 << 1 << false;
    QTest::newRow("date that does not parse")
        << attempt1("recorded_at = '2024-13-45T25:00:00+01:00'") << read << 1 << 1 << false;
    QTest::newRow("text in a number column") << attempt1("percentile = 'high'") << read << 1 << 1 << false;
    QTest::newRow("a fraction in a whole column") << attempt1("section_score = 45.5") << read << 1 << 1 << false;
    QTest::newRow("a blob in a number column") << attempt1("test_kind = x'02'") << read << 1 << 1 << false;
    // printf pads the value to two million characters, so recorded_at becomes a text of about 2
    // MB.
    QTest::newRow("2 MB of text") << attempt1("recorded_at = '2024-03-09' || printf('%2000000s', 'x')") << read << 1
                                  << 1 << false;

    // A question row that cannot be true leaves the attempt listed (the
    // list does not read them) but stops it from opening.
    QTest::newRow("bank index 201") << question28("bank_index = 201") << read << 2 << 0 << false;
    QTest::newRow("answer 6") << question28("answer = 6") << read << 2 << 0 << false;
    QTest::newRow("negative minutes") << question28("minutes = -1") << read << 2 << 0 << false;
    // Seconds run from 0 to 59, so 60 cannot be true.
    QTest::newRow("60 seconds") << question28("seconds = 60") << read << 2 << 0 << false;
    QTest::newRow("negative ratio") << question28("time_ratio = -0.5") << read << 2 << 0 << false;
    // 9e999 is beyond the range of a double, so it is stored as infinity.
    QTest::newRow("infinite ratio") << question28("time_ratio = 9e999") << read << 2 << 0 << false;
    QTest::newRow("text for a ratio") << question28("time_ratio = 'slow'") << read << 2 << 0 << false;
    // Question 42 lies beyond the attempt's 28-question set.
    QTest::newRow("question 42") << question28("number = 42") << read << 2 << 0 << false;

    // Empty where the schema lets a value be empty: unset, not damaged.
    QTest::newRow("NULLs the schema allows")
        << QStringList{QStringLiteral(
                           "UPDATE attempts SET skill_level = NULL, pause_count = NULL, pause_seconds = NULL,"
                           " help_seconds = NULL, ability_tenths = NULL, set_size = NULL,"
                           " current_question = NULL, recorded_utc = NULL"),
                       QStringLiteral("UPDATE questions SET bank_index = NULL, answer = NULL, minutes = NULL,"
                                      " seconds = NULL, time_ratio = NULL")}
        << read << 2 << 0 << true;
}

void TestHistoryStore::hostileFile()
{
    QFETCH(QStringList, edit);
    QFETCH(Outcome, outcome);
    QFETCH(int, listed);
    QFETCH(int, unreadable);
    QFETCH(bool, opensFirst);
    DataFolder folder;
    {
        HistoryStore store(folder.history());
        QVERIFY(store.record(timedOut()));
        QVERIFY(store.record(sparse()));
    }
    {
        RawDb raw(folder.history());
        QVERIFY(raw.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON")));
        for (const QString &statement : edit)
            QVERIFY2(raw.exec(statement), qPrintable(statement));
    } // closing folds the log into the file
    // The bytes are read after the raw connection has closed, so the set-aside copy can be
    // compared with the file exactly as edited.
    const QByteArray edited = readAll(folder.history());

    HistoryStore store(folder.history());
    const HistoryOpened &opened = store.open();
    // open() succeeds for every outcome but a later version, because a set-aside file is replaced
    // by a new history.
    QCOMPARE(opened.ok, outcome != Outcome::LaterVersion);
    QCOMPARE(!opened.setAsidePath.isEmpty(), outcome == Outcome::SetAside);
    if (outcome == Outcome::LaterVersion) {
        QVERIFY2(opened.error.contains(QStringLiteral("later version")), qPrintable(opened.error));
        QCOMPARE(readAll(folder.history()), edited);
        QVERIFY(folder.savedTestUntouched());
        return;
    }
    if (outcome == Outcome::SetAside) {
        QCOMPARE(readAll(opened.setAsidePath), edited);
        QVERIFY2(opened.notice.contains(QFileInfo(opened.setAsidePath).fileName()), qPrintable(opened.notice));
    }

    const HistoryResult<AttemptList> list = store.attempts();
    QVERIFY2(list, qPrintable(list.error));
    QCOMPARE(int(list.value->readable.size()), listed);
    QCOMPARE(list.value->unreadable, unreadable);
    const HistoryResult<Attempt> first = store.attempt(1);
    QCOMPARE(bool(first), opensFirst);
    // A value outside what any section gives is named as such in the error.
    if (!first && listed > 0)
        QVERIFY2(first.error.contains(QStringLiteral("no section gives")), qPrintable(first.error));
    // The good attempt beside a broken one still opens on its own.
    if (listed == 2)
        QVERIFY(store.attempt(2)); // the good attempt beside it

    // The next section is still recorded, and reads back.
    const HistoryResult<qint64> id = store.record(timedOut());
    QVERIFY2(id, qPrintable(id.error));
    QVERIFY(store.attempt(*id.value));
    HistoryStore next(folder.history());
    QVERIFY(next.open().notice.isEmpty()); // told once: the new history is sound
    QVERIFY(folder.savedTestUntouched());
}

void TestHistoryStore::deleteTakesTheQuestionRows()
{
    DataFolder folder;
    HistoryStore store(folder.history());
    QVERIFY(store.record(timedOut()));
    QVERIFY(store.record(timedOut()));

    // remove reports true when it deleted an attempt. Removing the same id again still succeeds,
    // with false.
    const HistoryResult<bool> removed = store.remove(1);
    QVERIFY2(removed, qPrintable(removed.error));
    QVERIFY(*removed.value);
    QCOMPARE(idsOf(store.attempts().value->readable), (QList<qint64>{2}));
    QCOMPARE(store.attempt(2).value->questions.size(), size_t(3));
    const HistoryResult<Attempt> gone = store.attempt(1);
    QVERIFY(!gone);
    QCOMPARE(gone.error, QStringLiteral("The attempt could not be read: there is no attempt 1 in the history"));

    RawDb raw(folder.history());
    // The attempt's question rows go with it, and attempt 2's three rows stay.
    QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM questions WHERE attempt_id = 1")).toInt(), 0);
    QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM questions")).toInt(), 3);

    const HistoryResult<bool> again = store.remove(1);
    QVERIFY2(again, qPrintable(again.error));
    QVERIFY(!*again.value);
    // A deleted number is never handed out again.
    QCOMPARE(*store.record(timedOut()).value, 3);
}

// The views across attempts read every attempt with its rows at once: the
// same attempts as one by one, in the list's order.
void TestHistoryStore::everyAttemptWithItsRows()
{
    DataFolder folder;
    HistoryStore store(folder.history());
    // A day later than the others, so it is the newest, with one question row fewer. none has no
    // question rows at all and must still appear.
    Attempt later = timedOut();
    later.recordedAt = at("2024-03-10T08:00:00+01:00");
    later.questions.pop_back();
    Attempt none = sparse();
    none.questions.clear();
    for (const Attempt &a : {timedOut(), sparse(), later, none})
        QVERIFY(store.record(a));

    const auto all = store.attemptsWithQuestions();
    QVERIFY2(all, qPrintable(all.error));
    QCOMPARE(idsOf(*all.value), idsOf(store.attempts().value->readable));
    for (const Attempt &a : *all.value)
        QVERIFY2(difference(a, *store.attempt(a.id).value).isEmpty(),
                 qPrintable(difference(a, *store.attempt(a.id).value)));
    // The newest attempt comes first and has the two rows left after pop_back.
    QCOMPARE(all.value->front().questions.size(), std::size_t(2));

    // A history that cannot be opened says so, as the list does.
    HistoryStore nowhere(folder.path()
                         + QStringLiteral("/%1/history.sqlite").arg(QFileInfo(folder.history()).fileName()));
    const auto failed = nowhere.attemptsWithQuestions();
    QVERIFY(!failed);
    QVERIFY2(failed.error.startsWith(QStringLiteral("The history could not be read: ")), qPrintable(failed.error));
}

void TestHistoryStore::csvFieldQuoting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    // Plain text and empty text are written as they are.
    QTest::newRow("plain") << QStringLiteral("GRE Math") << QStringLiteral("GRE Math");
    QTest::newRow("empty") << QString() << QString();
    // Text with a comma, a quote or a line break is wrapped in quotes, with each quote doubled. A
    // lone quote therefore becomes four.
    QTest::newRow("comma") << QStringLiteral("Ended early, by hand") << QStringLiteral("\"Ended early, by hand\"");
    QTest::newRow("quotes doubled") << QStringLiteral("a \"b\" c") << QStringLiteral("\"a \"\"b\"\" c\"");
    QTest::newRow("line breaks") << QStringLiteral("a\r\nb\nc") << QStringLiteral("\"a\r\nb\nc\"");
    QTest::newRow("lone quote") << QStringLiteral("\"") << QStringLiteral("\"\"\"\"");
}

void TestHistoryStore::csvFieldQuoting()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(csvField(text), field);
}

void TestHistoryStore::csvTable()
{
    Attempt odd = sparse();
    odd.testKind = 7; // from a later version
    // Rows keep the order they are given in, not time order, and each line ends in CRLF. An unset
    // level is an empty field, and an unknown kind is written as "Section" followed by its number.
    QCOMPARE(attemptsCsv({timedOut(), sparse(), odd}),
             QStringLiteral("Date,Section,Level,Score,Percentile,Right answers,Time used (seconds),Ending\r\n"
                            "2024-03-09T14:05:07+01:00,GRE Math,High,710,93,24,2700,Time out\r\n"
                            "2024-03-09T09:00:00-05:00,GRE Analytical,,210,1,0,61,Ended early\r\n"
                            "2024-03-09T09:00:00-05:00,Section 7,,210,1,0,61,Ended early\r\n"));
    // No attempts give the header line alone.
    QCOMPARE(attemptsCsv({}),
             QStringLiteral("Date,Section,Level,Score,Percentile,Right answers,Time used (seconds),"
                            "Ending\r\n"));
}

// The tests need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_history_store.moc"
