#pragma once

#include "core/saved/saved_test_file.h"
#include "core/section/pace_schedules.h"
#include "core/section/section_end.h"
#include "core/session/field.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One question of a past answer page, with the values the saved-test file
// keeps for it; a value never written stays unset.
struct AttemptQuestion {
    int number = 0; // 1..SavedTest::kQuestions
    IntField BankIndex;
    IntField Answers;
    IntField SpentMinutes;
    IntField SpentSeconds;
    RealField TimeRatio;
};

// One finished section as the history keeps it: the result the candidate saw
// and the values its answer page is built from, so the page can be rebuilt.
struct Attempt {
    qint64 id = 0;        // the history's number for it; 0 before it is recorded
    QDateTime recordedAt; // local time with its offset from UTC, to the second
    int testKind = 0;     // a SectionKind by number; a later version may add kinds
    int testNumber = 0;
    std::optional<SkillLevel> level; // empty when no level was chosen
    int displayedScore = 0;          // as shown: 200..800 on GRE, the section score on GMAT
    int sectionScore = 1;            // 1..60
    int percentile = 0;
    int rightAnswers = 0;
    SectionEnd ending = SectionEnd::Finished;
    int secondsUsed = 0;
    // Unset for attempts recorded before the history kept them.
    IntField pauseCount;
    IntField pauseSeconds;
    IntField helpSeconds;

    // The answer page's values (see SavedTest). Only questions holding at
    // least one value have a row, in question order; the history's list of
    // attempts leaves the rows out.
    TenthsField AbilityScore;
    IntField SetSize;
    IntField CurrentQuestion;
    std::vector<AttemptQuestion> questions;
};

// Takes the answer page's values over from a saved test, unset ones included.
void setAnswerPage(Attempt &a, const SavedTest &t);
// The saved test an attempt's answer page is rebuilt from; a row whose
// number is outside 1..41 has no place on the page and is left out.
SavedTest toSavedTest(const Attempt &a);

// The time as the history writes it: local, to the second, with its offset
// from UTC even when that is zero ("2024-05-01T10:15:00+02:00").
QString recordedText(const QDateTime &t);

// Names for people: "GRE Math", "Medium" ("" when unknown), "Ended early".
QString sectionKindName(int testKind);
QString levelName(std::optional<SkillLevel> level);
QString endingName(SectionEnd ending);

// The history table as CSV text (RFC 4180: CR LF line ends, a field holding
// a comma, quote or line break in double quotes with its quotes doubled),
// one header line then one line per attempt in the given order.
QString attemptsCsv(const std::vector<Attempt> &attempts);
QString csvField(const QString &text);
// One line of such a file: the fields quoted where needed, joined, CR LF.
QString csvLine(const QStringList &fields);
