#pragma once

#include "core/history/live_attempt.h"
#include "core/report/item_lookup.h"
#include "core/report/topic_results.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Session;
namespace review {
struct PacingReplay;
}

// The content of the report of one attempt, worked out from the record, its
// replay and its facts; the window only paints it. Every number in it is
// the one the answer page, the chart and the history show.
namespace report {

// Which attempt it is, for titles: "2026-12-13 04:19, GRE Math test 1,
// Medium level"; a test read back from its file has no date and no level:
// "saved test, GRE Math test 1".
QString attemptLabel(const QDateTime &recordedAt, int testKind, int testNumber, std::optional<SkillLevel> level);

// A file name without its extension that tells attempts apart: "Test
// Cadentor 2026-12-13 04-19 GRE Math 1 720", "Test Cadentor saved test GRE
// Math 1 720".
QString fileStem(const QDateTime &recordedAt, int testKind, int testNumber, int displayedScore);

struct HeaderItem {
    QString label;
    QString value;
};

// One row of the per-question table, its cells in the order of the columns.
struct QuestionLine {
    QStringList cells;
    Outcome outcome = Outcome::NotReached;
};

struct AttemptReport {
    QString title;                  // "Test Cadentor report: " and the attempt's label
    std::vector<HeaderItem> header; // the attempt, then its result
    QStringList columns;
    std::vector<QuestionLine> questions; // 1..SetSize
    TopicResults topics;                 // of this attempt alone
    QString fileStem;
};

// `facts` as the coordinator keeps them for the section on the answer page.
AttemptReport attemptReport(const Session &s, const review::PacingReplay &r, const SectionFacts &facts,
                            const TopicLookup &topicOf);

// The per-question table as CSV (RFC 4180), with the table's columns.
QString questionsCsv(const AttemptReport &report);

} // namespace report
