// Feeds arbitrary bytes to the history store as its file, and does with it
// what the History window does: opens it, lists every attempt, opens each
// one with its question rows, builds its answer page and replays its pacing.
// Besides crashes and sanitizer reports it stops on a broken promise of the
// store:
//  - a history that cannot be used always says why;
//  - every attempt listed holds values a section can give;
//  - the file is never deleted: it is used, left as it is, or kept under a
//    dated name.
#include "core/history/history_store.h"
#include "core/history/stored_attempt.h"
#include "core/review/answer_page_content.h"
#include "core/review/pacing_replay.h"
#include "core/review/section_results.h"
#include "core/saved/prior_test_review.h"
#include "core/section/pace_schedules.h"
#include "core/session/question_weights.h"
#include "core/session/session.h"
#include "core/session/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char *promise)
{
    std::fprintf(stderr, "history store: %s\n", promise);
    std::abort();
}

// The record as the program has it when the History window opens an
// attempt: configured for the delivered build, a level chosen, the bank in.
const Session &startedSession()
{
    static const Session s = [] {
        Session started;
        configureSession(started, kDeliveredBuild);
        fillQuestionWeights(started);
        chooseSkillLevel(started, SkillLevel::Medium);
        restoreForReview(started, SavedTest());
        return started;
    }();
    return s;
}

// A folder of its own for the file, emptied after each input.
QDir &folder()
{
    static QTemporaryDir dir;
    static QDir d(dir.path());
    return d;
}

void writeFile(const QString &path, const std::uint8_t *data, std::size_t size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        broken("the fuzzer could not write its input to a file");
}

void openEveryAttempt(HistoryStore &store)
{
    const HistoryResult<AttemptList> list = store.attempts();
    if (!list)
        return;
    for (const Attempt &listed : list.value->readable) {
        if (!storedattempt::fieldsAgree(listed) || listed.id <= 0 || !listed.recordedAt.isValid())
            broken("an attempt was listed with values no section gives");
        const HistoryResult<Attempt> full = store.attempt(listed.id);
        if (!full)
            continue; // its question rows did not read back whole
        Session s = startedSession();
        restoreForReview(s, toSavedTest(*full.value));
        review::recordResults(s);
        review::buildAnswerPage(s);
        review::pacingReplay(s, full.value->level, full.value->ending, full.value->secondsUsed);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    startedSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QDir &dir = folder();
    const QString path = dir.filePath(QString::fromLatin1(HistoryStore::kFileName));
    writeFile(path, data, size);
    {
        // No other copy of the program runs here: nothing to wait for.
        HistoryOptions options;
        options.busyTimeoutMs = 0;
        options.busyRetries = 0;
        HistoryStore store(path, options);
        const HistoryOpened &opened = store.open();
        if (!opened.ok && opened.error.isEmpty())
            broken("a history that cannot be used says nothing of why");
        if (opened.ok)
            openEveryAttempt(store);
    }
    // The file itself, or the damaged one kept under its dated name.
    const QStringList files = dir.entryList(QDir::Files);
    if (size > 0 && !files.contains(QString::fromLatin1(HistoryStore::kFileName))
        && files.filter(QStringLiteral("-damaged-")).isEmpty())
        broken("the history file is gone");
    for (const QString &name : files)
        dir.remove(name);
    return 0;
}
