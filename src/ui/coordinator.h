#pragma once

#include "core/history/history_store.h"
#include "core/history/live_attempt.h"
#include "core/report/item_lookup.h"
#include "core/session/build_config.h"

#include <QString>

struct Session;
class Platform;

// What a window may ask for beyond itself: the run's record, the desktop,
// the build, and another window brought up. Windows know each other only
// through these calls, never through each other's headers.
class Coordinator {
public:
    Coordinator(Session &s, Platform &p, BuildConfig c) : session(s), platform(p), config(c) {}
    virtual ~Coordinator() = default;
    Coordinator(const Coordinator &) = delete;
    Coordinator &operator=(const Coordinator &) = delete;

    Session &session;
    Platform &platform;
    const BuildConfig config;

    // What is known of the section on the answer page beyond its record: the
    // intro window sets the level, the section window the rest as the section
    // ends. A reviewed saved test knows none of it; a past attempt opened
    // from the history brings its own.
    SectionFacts facts;

    // The topic of an item of a practice test's bank, for the views by topic;
    // the bank's own tags unless set otherwise.
    report::TopicLookup topicOf = bank::topicOf;

    // The history file: HistoryStore::defaultPath() unless set otherwise.
    QString historyPath() const { return historyPath_.isEmpty() ? HistoryStore::defaultPath() : historyPath_; }
    void setHistoryPath(const QString &path) { historyPath_ = path; }

    virtual void showIntroWindow() = 0;
    virtual void showSectionWindow() = 0;
    virtual void showAnswerPage() = 0;
    // The section in the record has just ended in the section window: its
    // results written into the record, the attempt kept in the history, and
    // its answer page built from them and shown.
    virtual void finishSection() = 0;
    // A saved test is in the record (Review Prior Test): its results written
    // into the record and its answer page shown; the history is not told.
    virtual void showReviewedTest() = 0;
    virtual void showPrintWindow() = 0;
    virtual void openSplash() = 0;
    // Built from the record and the facts each time it is shown.
    virtual void showPacingWindow() = 0;
    virtual void showHistoryWindow() = 0;
    // Read from the history each time it is shown.
    virtual void showTopicsWindow() = 0;
    // A past attempt is in the record and the facts: its answer page built
    // anew in place of any other, as a review shows one and as clean as a
    // first build, its title naming the attempt, with its Pacing and Path
    // window.
    virtual void showPastAttempt() = 0;

private:
    QString historyPath_;
};
