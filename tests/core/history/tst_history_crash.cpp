#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/types.h>

namespace {

constexpr int kRowsPerAttempt = 28; // history_writer records 28 questions each time
constexpr int kSafetyNetMs = 20000; // only reached when something hangs

// One history_writer run, with the ids it reported committed.
class Writer {
public:
    void start(const QString &file, int count = -1)
    {
        QStringList args{file};
        if (count >= 0)
            args << QString::number(count);
        process_.start(QStringLiteral(HISTORY_WRITER), args);
    }
    bool waitForCommits(int n)
    {
        while (committed_.size() < n) {
            if (!process_.waitForReadyRead(kSafetyNetMs))
                return false;
            take();
        }
        return true;
    }
    void take()
    {
        pending_ += process_.readAllStandardOutput();
        for (qsizetype end; (end = pending_.indexOf('\n')) >= 0; pending_.remove(0, end + 1))
            if (pending_.startsWith("committed "))
                committed_ << pending_.mid(10, end - 10).toLongLong();
    }
    QProcess &process() { return process_; }
    const QList<qint64> &committed() const { return committed_; }

private:
    QProcess process_;
    QByteArray pending_;
    QList<qint64> committed_;
};

// What is wrong with the file, read over a connection of the test's own: it
// must pass SQLite's full check, hold every reported id, and hold every
// attempt it has with all its question rows (a commit the writer was killed
// before reporting counts too, but never half of one).
QString problemsIn(const QString &file, const QList<qint64> &committed)
{
    static int connections = 0;
    const QString name = QStringLiteral("check-%1").arg(++connections);
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QSqlQuery q(db);
        if (!db.open() || !q.exec(QStringLiteral("PRAGMA integrity_check")))
            return QStringLiteral("cannot be read");
        QStringList integrity;
        while (q.next())
            integrity << q.value(0).toString();
        if (integrity != QStringList{QStringLiteral("ok")})
            return QStringLiteral("integrity check: ") + integrity.join(QLatin1Char('\n'));

        QHash<qint64, int> rows;
        q.exec(QStringLiteral("SELECT a.id, count(q.number) FROM attempts a LEFT JOIN questions q"
                              " ON q.attempt_id = a.id GROUP BY a.id"));
        while (q.next())
            rows.insert(q.value(0).toLongLong(), q.value(1).toInt());
        for (qint64 id : committed)
            if (!rows.contains(id))
                problem += QStringLiteral("attempt %1 reported committed is missing; ").arg(id);
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            if (it.value() != kRowsPerAttempt)
                problem += QStringLiteral("attempt %1 has %2 question rows; ").arg(it.key()).arg(it.value());
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

} // namespace

// Writers in processes of their own, killed at any point or running side by
// side, as two copies of the program or a power switch would leave them.
class TestHistoryCrash : public QObject {
    Q_OBJECT
private slots:
    void killedWriterLosesNoCommit();
    void twoCopiesBothKeepTheirRows();
};

void TestHistoryCrash::killedWriterLosesNoCommit()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    QList<qint64> committed;
    for (int run = 0; run < 54; ++run) {
        // 0..5 commits reported, then killed inside the next one (or, for 0,
        // anywhere from start-up to the first commit).
        const int commits = run % 6;
        Writer w;
        w.start(file);
        QVERIFY(w.process().waitForStarted(kSafetyNetMs));
        QVERIFY2(w.waitForCommits(commits), qPrintable(QString::fromLocal8Bit(w.process().readAllStandardError())));
        QCOMPARE(::kill(pid_t(w.process().processId()), SIGKILL), 0);
        QVERIFY(w.process().waitForFinished(kSafetyNetMs));
        QCOMPARE(w.process().exitStatus(), QProcess::CrashExit);
        w.take();
        committed << w.committed();

        if (QFileInfo::exists(file)) {
            const QString problems = problemsIn(file, committed);
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("run %1: %2").arg(run).arg(problems)));
        }
    }
    QVERIFY(committed.size() >= 9 * (0 + 1 + 2 + 3 + 4 + 5));
    // Nothing was taken for damage and moved aside.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*damaged*")}, QDir::Files), QStringList());
}

void TestHistoryCrash::twoCopiesBothKeepTheirRows()
{
    // Both start on a file that does not exist yet, so they also race to
    // make it and lay out its tables.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    Writer first;
    Writer second;
    first.start(file, 25);
    second.start(file, 25);
    for (Writer *w : {&first, &second}) {
        QVERIFY(w->process().waitForFinished(kSafetyNetMs));
        QCOMPARE(w->process().exitStatus(), QProcess::NormalExit);
        QVERIFY2(w->process().exitCode() == 0, w->process().readAllStandardError().constData());
        w->take();
        QCOMPARE(w->committed().size(), 25);
    }
    QList<qint64> all = first.committed() + second.committed();
    std::sort(all.begin(), all.end());
    QCOMPARE(std::adjacent_find(all.begin(), all.end()), all.end()); // no id handed out twice
    QCOMPARE(problemsIn(file, all), QString());
}

QTEST_GUILESS_MAIN(TestHistoryCrash)
#include "tst_history_crash.moc"
