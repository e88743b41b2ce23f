#pragma once

#include "core/history/attempt.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QSqlDatabase;
class QSqlError;

// What opening the history came to. A history that cannot be used leaves
// the program running: every call then fails with `error` and nothing else
// (the saved test above all) is touched.
struct HistoryOpened {
    bool ok = false;
    QString error;        // why the history cannot be used, when not ok
    QString setAsidePath; // a damaged file was moved here and a new history begun
    QString notice;       // what to tell the candidate about the file set aside
};

// A value, or the sentence that says why there is none ("The history could
// not be saved: the disk is full (...)").
template <class T> struct HistoryResult {
    std::optional<T> value;
    QString error;
    explicit operator bool() const { return value.has_value(); }
};

// The attempts a history lists: those whose every value a section can
// give, and how many rows could not be read (damaged or edited by hand).
struct AttemptList {
    std::vector<Attempt> readable; // newest first, without question rows
    int unreadable = 0;
};

struct HistoryOptions {
    // How long an opening or a write waits for another copy of the program
    // to finish its own, and how often it starts over when that wait runs
    // out or SQLite answers busy at once.
    int busyTimeoutMs = 5000;
    int busyRetries = 2;
    // Called before each of those new starts.
    std::function<void()> beforeBusyRetry;
};

// The candidate's past attempts in an SQLite file ("history.sqlite" beside
// the saved test). The file is made on first use; a file from an earlier
// version is brought up to date, one from a later version is left alone, a
// damaged one (unreadable, failing SQLite's check, a format number no
// version has, tables unlike its format's) is moved aside under a dated
// name and a new one begun. What is read back is checked value by value.
// Each store has its own connection, used from the thread that made it.
class HistoryStore {
public:
    static constexpr int kSchemaVersion = 2;
    static constexpr char kFileName[] = "history.sqlite";

    explicit HistoryStore(QString filePath, HistoryOptions options = {});
    ~HistoryStore();
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    // history.sqlite in the saved test's folder.
    static QString defaultPath();

    // Opens the file when not open yet (each of the calls below does so
    // itself); once open, says again how the opening went, so a file set
    // aside is reported whoever opened first.
    const HistoryOpened &open();

    // Writes the attempt and its question rows together or not at all; an
    // invalid recordedAt is taken as now. The new attempt's id.
    HistoryResult<qint64> record(const Attempt &attempt);
    // Every attempt that reads back whole, newest first, without question
    // rows, and the number of those that do not.
    HistoryResult<AttemptList> attempts();
    // Every attempt that reads back whole with its question rows, newest
    // first, read at one moment.
    HistoryResult<std::vector<Attempt>> attemptsWithQuestions();
    // One attempt with its question rows; an error when any of its values
    // does not read back whole.
    HistoryResult<Attempt> attempt(qint64 id);
    // Deletes an attempt with its rows; false when there was no such attempt.
    HistoryResult<bool> remove(qint64 id);

private:
    QSqlDatabase db() const;
    QString openRetryingBusy(bool &damaged);
    QString openOnce(bool &damaged);
    QString check(bool &damaged);
    QString migrate(bool &damaged);
    QString laterVersion(int version) const;
    QString unknownVersion(int version) const;
    QString setAside();
    void close();
    template <class Write> QSqlError retryingBusy(Write write);
    QString reason(const QSqlError &e) const;

    QString path_;
    HistoryOptions options_;
    QString connection_;
    bool open_ = false;
    HistoryOpened opened_;
    bool openBusy_ = false; // the last opening failed only because another copy held the file
    QString openFailure_;   // why the last opening failed, for the calls that opened
};
