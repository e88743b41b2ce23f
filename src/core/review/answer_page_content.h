#pragma once

#include "core/review/scoring.h"

#include <QString>

#include <optional>
#include <vector>

struct Session;

// Everything the answer page shows from the record, worked out once when the
// page is built; the page only draws it.
namespace review {

struct AnswerRow {
    int question = 0;
    QString yourAnswer;  // "A".."E" or nothing
    QString rightAnswer; // the key of the item shown
    QString time;        // "1:05   0.8"
    bool wrong = false;  // the answer cell turns red
    bool slow = false;   // more than double the guide's time: the time cell turns blue
    QString spoken;      // the row read out as one sentence, for screen readers
};

struct AnswerPageContent {
    std::vector<AnswerRow> rows; // questions 1..SetSize, kept to the grid
    scoring::RightCounts right;
    scoring::Result result;
    std::optional<QString> verbalBreakdown; // GMAT Verbal's three group lines
    QString spokenScore;                    // the score box, and the breakdown, as sentences
};

// Builds the page's content from a record whose results are in it
// (recordResults); the page only reads the record.
AnswerPageContent buildAnswerPage(const Session &s);

// "Question 3: your answer B, right answer C, 1 minute 5 seconds, 0.8 of the
// guide's time"; parts the record lacks are left out ("no answer" when none
// was given).
QString spokenRow(int question, const QString &yourAnswer, const QString &rightAnswer, const Session &s);

// What a screen reader says when an explanation opens: "Explanation of
// question 5. " and the text as one line; question 0: "Explanation. ".
QString spokenExplanation(int question, const QString &explanation);

} // namespace review
