#pragma once

#include "core/history/attempt.h"
#include "core/report/item_lookup.h"
#include "core/session/tenths.h"

#include <QDateTime>

#include <optional>
#include <vector>

struct Session;

// Each question of an attempt as the views across attempts count it. A
// question counts right as on the answer page: an item was shown and the
// answer recorded for it is the item's key (the question left on the screen
// included), so every view agrees with the score box and the history.
namespace report {

enum class Outcome {
    Right,
    Wrong,        // confirmed with another answer or none
    NotConfirmed, // left on the screen when the section ended, not right
    NotReached,   // no item was shown for it
};

struct QuestionOutcome {
    qint64 attemptId = 0;
    QDateTime recordedAt;
    int testKind = 0;
    int testNumber = 0;
    int question = 0;
    int bankIndex = 0; // 0: no item was shown
    std::optional<bank::Topic> topic;
    int answer = 0; // 1..5 for A..E, anything else is no choice
    int key = 0;
    Outcome outcome = Outcome::NotReached;
    bool confirmed = false;
    std::optional<int> seconds;  // time taken, for a confirmed question
    std::optional<Tenths> ratio; // against the guide, for a confirmed question

    bool shown() const { return outcome != Outcome::NotReached; }
};

// A choice of attempts for the views across them: every attempt, or the
// attempts of one practice test.
struct TestChoice {
    int testKind = 0;
    int testNumber = 0;
    friend bool operator==(const TestChoice &, const TestChoice &) = default;
};
// The tests the attempts are of, by kind then number.
std::vector<TestChoice> testsOf(const std::vector<Attempt> &attempts);
// The attempts of the choice, in their order; none chosen: all of them.
std::vector<Attempt> attemptsOf(const std::vector<Attempt> &attempts, std::optional<TestChoice> choice);
QString testName(const TestChoice &t); // "GRE Math, test 2"

// Questions 1..SetSize of an attempt with its question rows, in order. The
// record is not trusted: a set size outside the page counts as the page's.
std::vector<QuestionOutcome> outcomesOf(const Attempt &a, const ItemLookup &items);
// Every attempt's, one after the other in the order given.
std::vector<QuestionOutcome> outcomesOf(const std::vector<Attempt> &attempts, const ItemLookup &items);

// The section in the record as an attempt: its kind, test and page values.
Attempt attemptOfRecord(const Session &s);
// The keys of the record's own bank, with the topics of `topicOf`.
ItemLookup recordItems(const Session &s, TopicLookup topicOf);

// The answer as a row shows it: "C"; "none" for a question confirmed
// without one; "C, not confirmed" or "not confirmed" for the question left
// on the screen; "not reached".
QString answerText(const QuestionOutcome &o);

// "algebra"; "not tagged" for an item the bank gives no topic; nothing
// where no item was shown.
QString topicText(const QuestionOutcome &o);

} // namespace report
