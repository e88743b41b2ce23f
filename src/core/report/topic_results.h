#pragma once

#include "core/report/question_outcomes.h"

#include <QString>

#include <optional>
#include <vector>

// Results by topic over a choice of attempts: for each topic the questions
// seen and right, the share right and the median time and ratio to the
// guide, beside the same figures of every other question, and the share
// right in each of the last attempts.
namespace report {

// Attempts the trend of a topic looks back over.
inline constexpr int kRecentAttempts = 5;

struct Figures {
    int seen = 0; // questions whose item was shown
    int right = 0;
    std::optional<int> sharePercent;   // of the seen, rounded half up
    std::optional<int> medianSeconds;  // of the timed (confirmed) questions, rounded half up
    std::optional<Tenths> medianRatio; // likewise, in tenths
    friend bool operator==(const Figures &, const Figures &) = default;
};

struct TopicResult {
    std::optional<bank::Topic> topic; // none: items the bank gives no topic
    Figures figures;
    Figures others; // every other question seen
    // Share right in each of the last attempts, oldest first; none where the
    // attempt showed no question of the topic.
    std::vector<std::optional<int>> recent;
};

struct TopicResults {
    std::vector<TopicResult> topics; // the bank's topics in their order, then the untagged when there are any
    Figures all;
    int attempts = 0;
};

// `outcomes` attempt by attempt, newest attempt first, as the history lists
// them.
TopicResults topicResults(const std::vector<QuestionOutcome> &outcomes);

QString topicLabel(const TopicResult &t);   // "algebra", "not tagged"
QString percentText(std::optional<int> p);  // "67%", "-"
QString secondsText(std::optional<int> s);  // "1:25", "-"
QString ratioText(std::optional<Tenths> r); // "0.9", "-"
QString recentText(const TopicResult &t);   // "50% 67% - 80%", oldest first

// The table as CSV (RFC 4180), one line per topic then one for every question.
QString topicResultsCsv(const TopicResults &r);

} // namespace report
