#include "core/history/history_store.h"

#include "core/history/stored_attempt.h"
#include "core/saved/saved_test_location.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <vector>

namespace {

// SQLite's primary result codes, as the Qt driver reports them.
enum SqliteCode {
    kPerm = 3,
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoErr = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADb = 26,
};

int sqliteCode(const QSqlError &e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1; // an extended code carries the primary one in its low byte
}

bool isBusy(const QSqlError &e)
{
    const int code = sqliteCode(e);
    return code == kBusy || code == kLocked;
}

bool isDamage(const QSqlError &e)
{
    const int code = sqliteCode(e);
    return code == kCorrupt || code == kNotADb;
}

// The statements that bring a file of version n - 1 to version n, at index
// n - 1. Version 1 kept the result and the answer page; version 2 adds the
// pauses and the time in help, and a UTC time to order by: attempts recorded
// in summer and in winter carry different offsets, so their local text does
// not sort in time order.
const std::array<std::initializer_list<const char *>, HistoryStore::kSchemaVersion> kMigrations = {{
    {
        "CREATE TABLE attempts ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " recorded_at TEXT NOT NULL,"
        " test_kind INTEGER NOT NULL,"
        " test_number INTEGER NOT NULL,"
        " skill_level INTEGER CHECK (skill_level IN (0, 1, 2)),"
        " displayed_score INTEGER NOT NULL,"
        " section_score INTEGER NOT NULL,"
        " percentile INTEGER NOT NULL,"
        " right_answers INTEGER NOT NULL,"
        " ending INTEGER NOT NULL CHECK (ending IN (0, 1, 2)),"
        " seconds_used INTEGER NOT NULL,"
        " ability_tenths INTEGER,"
        " set_size INTEGER,"
        " current_question INTEGER)",
        "CREATE TABLE questions ("
        " attempt_id INTEGER NOT NULL REFERENCES attempts(id) ON DELETE CASCADE,"
        " number INTEGER NOT NULL,"
        " bank_index INTEGER,"
        " answer INTEGER,"
        " minutes INTEGER,"
        " seconds INTEGER,"
        " time_ratio REAL,"
        " PRIMARY KEY (attempt_id, number)) WITHOUT ROWID",
    },
    {
        "ALTER TABLE attempts ADD COLUMN pause_count INTEGER",
        "ALTER TABLE attempts ADD COLUMN pause_seconds INTEGER",
        "ALTER TABLE attempts ADD COLUMN help_seconds INTEGER",
        "ALTER TABLE attempts ADD COLUMN recorded_utc INTEGER",
        "UPDATE attempts SET recorded_utc = CAST(strftime('%s', recorded_at) AS INTEGER)",
        "CREATE INDEX attempts_newest_first ON attempts (recorded_utc DESC, id DESC)",
    },
}};

// The tables the migrations make; a file's are checked against them.
constexpr std::array<const char *, 2> kTables = {"attempts", "questions"};

QSqlError exec(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql) ? QSqlError() : q.lastError();
}

// The first value a statement gives.
QVariant firstValue(const QSqlDatabase &db, const QString &sql, QSqlError &error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql) || !q.next()) {
        error = q.lastError();
        return {};
    }
    return q.value(0);
}

// A write inside one transaction: all of it or nothing.
template <class Write> QSqlError inTransaction(const QSqlDatabase &db, Write write)
{
    // IMMEDIATE takes the write lock at the start, where a busy file is
    // waited for, rather than failing midway when a read turns into a write.
    QSqlError e = exec(db, QStringLiteral("BEGIN IMMEDIATE"));
    if (e.isValid())
        return e;
    e = write();
    if (!e.isValid())
        e = exec(db, QStringLiteral("COMMIT"));
    if (e.isValid())
        exec(db, QStringLiteral("ROLLBACK")); // SQLite may have rolled back already; that error says nothing new
    return e;
}

template <class T> QVariant nullable(const Field<T> &f)
{
    if (!f.isSet())
        return {};
    if constexpr (std::is_same_v<T, Tenths>)
        return QVariant(qlonglong(f.value().count()));
    else
        return QVariant(f.value());
}

// The migrations' tables as "table.column", sorted; none for a table the
// file lacks, and a view in a table's place is no table.
QStringList tableColumns(const QSqlDatabase &db, QSqlError &error)
{
    QStringList columns;
    for (const char *table : kTables) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p"
                                 " WHERE m.type = 'table' AND m.name = ?"));
        q.addBindValue(QLatin1String(table));
        if (!q.exec()) {
            error = q.lastError();
            return {};
        }
        while (q.next())
            columns << QLatin1String(table) + QLatin1Char('.') + q.value(0).toString();
    }
    columns.sort();
    return columns;
}

// The columns a file of each version 0..kSchemaVersion has, as the
// migrations make them on a database in memory, so the check of a file
// can never drift from the migrations.
const std::vector<QStringList> &migratedColumns()
{
    static const std::vector<QStringList> byVersion = [] {
        std::vector<QStringList> columns;
        const QString name = QStringLiteral("cadentor-history-schema");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            db.open();
            QSqlError e;
            columns.push_back(tableColumns(db, e));
            for (const auto &migration : kMigrations) {
                for (const char *statement : migration)
                    exec(db, QString::fromLatin1(statement));
                columns.push_back(tableColumns(db, e));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return columns;
    }();
    return byVersion;
}

QSqlError insertAttempt(const QSqlDatabase &db, const Attempt &a, qint64 &id)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO attempts (recorded_at, recorded_utc, test_kind, test_number, skill_level,"
                             " displayed_score, section_score, percentile, right_answers, ending, seconds_used,"
                             " pause_count, pause_seconds, help_seconds, ability_tenths, set_size, current_question)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &v :
         {QVariant(recordedText(a.recordedAt)), QVariant(a.recordedAt.toSecsSinceEpoch()), QVariant(a.testKind),
          QVariant(a.testNumber), a.level ? QVariant(int(*a.level)) : QVariant(), QVariant(a.displayedScore),
          QVariant(a.sectionScore), QVariant(a.percentile), QVariant(a.rightAnswers), QVariant(int(a.ending)),
          QVariant(a.secondsUsed), nullable(a.pauseCount), nullable(a.pauseSeconds), nullable(a.helpSeconds),
          nullable(a.AbilityScore), nullable(a.SetSize), nullable(a.CurrentQuestion)})
        q.addBindValue(v);
    if (!q.exec())
        return q.lastError();
    id = q.lastInsertId().toLongLong();

    QSqlQuery row(db);
    row.prepare(QStringLiteral("INSERT INTO questions (attempt_id, number, bank_index, answer, minutes, seconds,"
                               " time_ratio) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const AttemptQuestion &question : a.questions) {
        row.bindValue(0, id);
        row.bindValue(1, question.number);
        row.bindValue(2, nullable(question.BankIndex));
        row.bindValue(3, nullable(question.Answers));
        row.bindValue(4, nullable(question.SpentMinutes));
        row.bindValue(5, nullable(question.SpentSeconds));
        row.bindValue(6, nullable(question.TimeRatio));
        if (!row.exec())
            return row.lastError();
    }
    return {};
}

QAtomicInt connectionCount;

} // namespace

HistoryStore::HistoryStore(QString filePath, HistoryOptions options)
    : path_(std::move(filePath)),
      options_(std::move(options)),
      connection_(QStringLiteral("cadentor-history-%1").arg(connectionCount.fetchAndAddRelaxed(1)))
{}

HistoryStore::~HistoryStore()
{
    close();
}

QString HistoryStore::defaultPath()
{
    return QDir(savedtest::folder()).filePath(QString::fromLatin1(kFileName));
}

QSqlDatabase HistoryStore::db() const
{
    return QSqlDatabase::database(connection_, false);
}

void HistoryStore::close()
{
    if (QSqlDatabase::contains(connection_)) {
        db().close();
        QSqlDatabase::removeDatabase(connection_);
    }
    open_ = false;
}

QString HistoryStore::reason(const QSqlError &e) const
{
    QString plain;
    switch (sqliteCode(e)) {
    case kBusy:
    case kLocked:
        plain = QStringLiteral("another copy of the program kept the history busy");
        break;
    case kFull:
        plain = QStringLiteral("the disk is full");
        break;
    case kPerm:
    case kReadOnly:
    case kCantOpen:
        plain = QStringLiteral("the file or its folder cannot be written");
        break;
    case kIoErr:
        plain = QStringLiteral("the disk could not be read or written");
        break;
    case kCorrupt:
    case kNotADb:
        plain = QStringLiteral("the file is damaged");
        break;
    default:
        plain = QStringLiteral("the database reported an error");
        break;
    }
    const QString detail = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
    return QStringLiteral("%1 (%2; %3)").arg(plain, detail, QDir::toNativeSeparators(path_));
}

const HistoryOpened &HistoryStore::open()
{
    if (open_)
        return opened_;
    HistoryOpened result;
    result.setAsidePath = opened_.setAsidePath; // still to be told if an earlier opening went no further
    bool damaged = false;
    QString error = openRetryingBusy(damaged);
    if (damaged) {
        close();
        const QString aside = setAside();
        if (aside.isEmpty()) {
            error += QStringLiteral("; it could not be moved aside");
        } else {
            result.setAsidePath = aside;
            error = openRetryingBusy(damaged);
        }
    }
    if (!result.setAsidePath.isEmpty())
        result.notice = QStringLiteral("The history of past attempts was damaged. It was kept as %1 and a new "
                                       "history was started.")
                            .arg(QDir::toNativeSeparators(result.setAsidePath));
    if (error.isEmpty()) {
        result.ok = true;
        open_ = true;
    } else {
        close();
        result.error = QStringLiteral("The history could not be opened: %1").arg(error);
    }
    openFailure_ = error;
    opened_ = result;
    return opened_;
}

// Two copies opening one file at once can meet where SQLite answers busy
// at once instead of waiting (both turning a new file to its write-ahead
// log); the one that lost starts its opening over, as a write would.
QString HistoryStore::openRetryingBusy(bool &damaged)
{
    for (int round = 0;; ++round) {
        const QString error = openOnce(damaged);
        if (!openBusy_ || round >= options_.busyRetries)
            return error;
        close();
        if (options_.beforeBusyRetry)
            options_.beforeBusyRetry();
    }
}

QString HistoryStore::openOnce(bool &damaged)
{
    damaged = false;
    openBusy_ = false;
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("its folder %1 could not be made").arg(QDir::toNativeSeparators(folder));
    if (QFileInfo(path_).isDir())
        return QStringLiteral("a folder has the file's name (%1)").arg(QDir::toNativeSeparators(path_));
    if (QFileInfo(path_).size() > 0) {
        const QString error = check(damaged);
        if (!error.isEmpty())
            return error;
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db.isValid())
        return QStringLiteral("Qt's SQLite driver is not installed");
    db.setDatabaseName(path_);
    if (!db.open()) {
        openBusy_ = isBusy(db.lastError());
        return reason(db.lastError());
    }
    QSqlError e = exec(db, QStringLiteral("PRAGMA busy_timeout = %1").arg(options_.busyTimeoutMs));
    if (!e.isValid())
        e = exec(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    // With a write-ahead log a program killed while writing leaves the last
    // commit whole, and readers do not hold up a writer.
    if (!e.isValid())
        firstValue(db, QStringLiteral("PRAGMA journal_mode = WAL"), e);
    const QVariant version = e.isValid() ? QVariant() : firstValue(db, QStringLiteral("PRAGMA user_version"), e);
    if (e.isValid()) {
        openBusy_ = isBusy(e);
        return reason(e);
    }
    return version.toInt() == kSchemaVersion ? QString() : migrate(damaged);
}

QString HistoryStore::check(bool &damaged)
{
    // Over a connection that may not write: whatever it finds, the file is
    // left as it was, not even its log folded in on closing, so a file from a
    // later version stays untouched and a damaged one is set aside as found.
    const QString name = connection_ + QStringLiteral("-check");
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path_);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(options_.busyTimeoutMs));
        QSqlError e;
        if (!db.open())
            e = db.lastError();
        const int version = e.isValid() ? 0 : firstValue(db, QStringLiteral("PRAGMA user_version"), e).toInt();
        const bool known = version >= 0 && version <= kSchemaVersion;
        const QVariant pages =
            e.isValid() || !known ? QVariant() : firstValue(db, QStringLiteral("PRAGMA quick_check"), e);
        const QStringList columns = e.isValid() || !known ? QStringList() : tableColumns(db, e);
        if (e.isValid()) {
            damaged = isDamage(e);
            openBusy_ = isBusy(e);
            error = reason(e);
        } else if (version > kSchemaVersion) {
            error = laterVersion(version);
        } else if (version < 0) {
            damaged = true;
            error = unknownVersion(version);
        } else if (pages.toString() != QLatin1String("ok")) {
            damaged = true;
            error = QStringLiteral("the file is damaged (%1)").arg(pages.toString());
        } else if (columns != migratedColumns()[std::size_t(version)]) {
            damaged = true;
            error = QStringLiteral("the file is damaged (its tables are not those of history format %1)").arg(version);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

QString HistoryStore::laterVersion(int version) const
{
    return QStringLiteral("it was written by a later version of the program (history format %1; this version "
                          "knows up to %2), so it is left as it is (%3)")
        .arg(version)
        .arg(kSchemaVersion)
        .arg(QDir::toNativeSeparators(path_));
}

QString HistoryStore::unknownVersion(int version) const
{
    return QStringLiteral("the file is damaged (history format %1 is no format of the program)").arg(version);
}

QString HistoryStore::migrate(bool &damaged)
{
    // In one transaction: a program killed midway leaves the file as it was,
    // and of two copies opening an old file at once the second finds it done.
    // The version is read again inside it, so a number no version writes
    // (another copy may have changed the file since its check) never
    // chooses a migration.
    int found = 0;
    const QSqlDatabase db = this->db();
    const QSqlError e = inTransaction(db, [&] {
        QSqlError error;
        found = firstValue(db, QStringLiteral("PRAGMA user_version"), error).toInt();
        if (error.isValid() || found < 0 || found >= kSchemaVersion)
            return error;
        for (std::size_t v = std::size_t(found); v < kMigrations.size() && !error.isValid(); ++v)
            for (const char *statement : kMigrations[v])
                if (!error.isValid())
                    error = exec(db, QString::fromLatin1(statement));
        if (!error.isValid())
            error = exec(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        return error;
    });
    if (e.isValid()) {
        openBusy_ = isBusy(e);
        return reason(e);
    }
    damaged = found < 0;
    if (damaged)
        return unknownVersion(found);
    return found > kSchemaVersion ? laterVersion(found) : QString();
}

QString HistoryStore::setAside()
{
    // Beside the file under a dated name that no file has yet; never over
    // anything, never deleted: the candidate may want it back.
    const QFileInfo info(path_);
    const QString stem = info.completeBaseName() + QStringLiteral("-damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const std::array<QString, 3> companions = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
    QString target;
    for (int n = 1;; ++n) {
        target = info.absoluteDir().filePath(stem + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + suffix);
        bool taken = false;
        for (const QString &c : companions)
            taken = taken || QFileInfo::exists(target + c);
        if (!taken)
            break;
    }
    if (!QFile::rename(path_, target))
        return {};
    // The log and its index belong to the damaged file; a new file must not take them over.
    for (const QString &c : companions)
        if (!c.isEmpty() && QFileInfo::exists(path_ + c))
            QFile::rename(path_ + c, target + c);
    return target;
}

template <class Write> QSqlError HistoryStore::retryingBusy(Write write)
{
    for (int round = 0;; ++round) {
        const QSqlError e = inTransaction(db(), write);
        if (!isBusy(e) || round >= options_.busyRetries)
            return e;
        if (options_.beforeBusyRetry)
            options_.beforeBusyRetry();
    }
}

HistoryResult<qint64> HistoryStore::record(const Attempt &attempt)
{
    const QString failed = QStringLiteral("The history could not be saved: %1");
    if (!open().ok)
        return {std::nullopt, failed.arg(openFailure_)};
    Attempt stamped = attempt;
    if (!stamped.recordedAt.isValid())
        stamped.recordedAt = QDateTime::currentDateTime();
    qint64 id = 0;
    const QSqlError e = retryingBusy([&] { return insertAttempt(db(), stamped, id); });
    if (e.isValid())
        return {std::nullopt, failed.arg(reason(e))};
    return {id, {}};
}

HistoryResult<AttemptList> HistoryStore::attempts()
{
    const QString failed = QStringLiteral("The history could not be read: %1");
    if (!open().ok)
        return {std::nullopt, failed.arg(openFailure_)};
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM attempts ORDER BY recorded_utc DESC, id DESC")
                    .arg(storedattempt::attemptColumns())))
        return {std::nullopt, failed.arg(reason(q.lastError()))};
    AttemptList list;
    while (q.next()) {
        if (std::optional<Attempt> a = storedattempt::attemptFromRow(q))
            list.readable.push_back(std::move(*a));
        else
            ++list.unreadable;
    }
    if (q.lastError().isValid())
        return {std::nullopt, failed.arg(reason(q.lastError()))};
    return {std::move(list), {}};
}

HistoryResult<std::vector<Attempt>> HistoryStore::attemptsWithQuestions()
{
    const QString failed = QStringLiteral("The history could not be read: %1");
    if (!open().ok)
        return {std::nullopt, failed.arg(openFailure_)};
    const QSqlDatabase db = this->db();
    // One read transaction, so a write by another copy cannot fall between the two reads.
    QSqlError e = exec(db, QStringLiteral("BEGIN"));
    std::vector<Attempt> list;
    if (!e.isValid()) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT %1 FROM attempts ORDER BY recorded_utc DESC, id DESC")
                        .arg(storedattempt::attemptColumns())))
            e = q.lastError();
        while (!e.isValid() && q.next())
            if (std::optional<Attempt> a = storedattempt::attemptFromRow(q))
                list.push_back(std::move(*a));
        if (!e.isValid())
            e = q.lastError();
    }
    // An attempt with any question row that does not read back whole is
    // left out, as opening it is refused.
    std::map<qint64, std::size_t> index;
    std::vector<bool> whole(list.size(), true);
    for (std::size_t i = 0; i < list.size(); ++i)
        index[list[i].id] = i;
    if (!e.isValid()) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // The attempt's id comes last: the question's own columns are read from the first on.
        if (!q.exec(QStringLiteral("SELECT %1, attempt_id FROM questions ORDER BY attempt_id, number")
                        .arg(storedattempt::questionColumns())))
            e = q.lastError();
        const int idColumn = q.record().count() - 1;
        while (!e.isValid() && q.next()) {
            const auto found = index.find(q.value(idColumn).toLongLong());
            if (found == index.end() || !whole[found->second])
                continue;
            const std::optional<AttemptQuestion> read = storedattempt::questionFromRow(q);
            if (read)
                list[found->second].questions.push_back(*read);
            else
                whole[found->second] = false;
        }
        if (!e.isValid())
            e = q.lastError();
    }
    exec(db, QStringLiteral("COMMIT"));
    if (e.isValid())
        return {std::nullopt, failed.arg(reason(e))};
    std::vector<Attempt> kept;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (whole[i])
            kept.push_back(std::move(list[i]));
    return {std::move(kept), {}};
}

HistoryResult<Attempt> HistoryStore::attempt(qint64 id)
{
    const QString failed = QStringLiteral("The attempt could not be read: %1");
    if (!open().ok)
        return {std::nullopt, failed.arg(openFailure_)};
    const QSqlDatabase db = this->db();
    // One read transaction, so a delete by another copy cannot fall between the two reads.
    QSqlError e = exec(db, QStringLiteral("BEGIN"));
    bool exists = false;
    bool whole = true;
    std::optional<Attempt> found;
    if (!e.isValid()) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT %1 FROM attempts WHERE id = ?").arg(storedattempt::attemptColumns()));
        q.addBindValue(id);
        if (q.exec() && q.next()) {
            exists = true;
            found = storedattempt::attemptFromRow(q);
        } else {
            e = q.lastError();
        }
    }
    if (!e.isValid() && found) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT %1 FROM questions WHERE attempt_id = ? ORDER BY number")
                      .arg(storedattempt::questionColumns()));
        q.addBindValue(id);
        if (!q.exec())
            e = q.lastError();
        while (!e.isValid() && whole && q.next()) {
            const std::optional<AttemptQuestion> row = storedattempt::questionFromRow(q);
            whole = row.has_value();
            if (row)
                found->questions.push_back(*row);
        }
        if (!e.isValid())
            e = q.lastError();
    }
    exec(db, QStringLiteral("COMMIT"));
    if (e.isValid())
        return {std::nullopt, failed.arg(reason(e))};
    if (!exists)
        return {std::nullopt, failed.arg(QStringLiteral("there is no attempt %1 in the history").arg(id))};
    if (!found || !whole)
        return {std::nullopt,
                failed.arg(QStringLiteral("the history holds values for it that no section gives; the file may have "
                                          "been damaged or edited (%1)")
                               .arg(QDir::toNativeSeparators(path_)))};
    return {std::move(found), {}};
}

HistoryResult<bool> HistoryStore::remove(qint64 id)
{
    const QString failed = QStringLiteral("The attempt could not be deleted: %1");
    if (!open().ok)
        return {std::nullopt, failed.arg(openFailure_)};
    bool deleted = false;
    const QSqlError e = retryingBusy([&] {
        QSqlQuery q(db());
        q.prepare(QStringLiteral("DELETE FROM attempts WHERE id = ?"));
        q.addBindValue(id);
        if (!q.exec())
            return q.lastError();
        deleted = q.numRowsAffected() > 0;
        return QSqlError();
    });
    if (e.isValid())
        return {std::nullopt, failed.arg(reason(e))};
    return {deleted, {}};
}
