#pragma once

#include "core/history/attempt.h"
#include "core/report/item_lookup.h"

#include <QDateTime>

#include <map>
#include <utility>
#include <vector>

// Three attempts with hand-made topics and keys, newest first as the
// history lists them; the expected figures in the tests are worked out by
// hand from this table.
namespace fixtures {

using bank::Topic;

// Keys: B C D E A B for bank indices 1..6 of any test.
inline int handKey(int bankIndex)
{
    return bankIndex % 5 + 1;
}

// Test 1: 1 arithmetic, 2 algebra, 3 geometry, 4 data analysis, 5 algebra,
// 6 untagged. Test 2: 1 and 2 algebra, 3 geometry.
inline report::ItemLookup handItems()
{
    return [](int testNumber, int bankIndex) {
        static const std::map<std::pair<int, int>, Topic> topics = {
            {{1, 1}, Topic::Arithmetic},   {{1, 2}, Topic::Algebra},  {{1, 3}, Topic::Geometry},
            {{1, 4}, Topic::DataAnalysis}, {{1, 5}, Topic::Algebra},  {{2, 1}, Topic::Algebra},
            {{2, 2}, Topic::Algebra},      {{2, 3}, Topic::Geometry},
        };
        report::ItemFacts facts;
        facts.key = handKey(bankIndex);
        const auto found = topics.find({testNumber, bankIndex});
        if (found != topics.end())
            facts.topic = found->second;
        return facts;
    };
}

struct Row {
    int q;
    int bankIndex;
    int answer; // 0: none
    int seconds;
    double ratio;
};

inline Attempt handAttempt(qint64 id, const char *at, int testNumber, int setSize, int current,
                           const std::vector<Row> &rows)
{
    Attempt a;
    a.id = id;
    a.recordedAt = QDateTime::fromString(QString::fromLatin1(at), Qt::ISODate);
    a.testKind = 2; // GRE Math
    a.testNumber = testNumber;
    a.SetSize = setSize;
    a.CurrentQuestion = current;
    for (const Row &r : rows) {
        AttemptQuestion q;
        q.number = r.q;
        q.BankIndex = r.bankIndex;
        if (r.answer > 0)
            q.Answers = r.answer;
        if (r.q < current) {
            q.SpentMinutes = r.seconds / 60;
            q.SpentSeconds = r.seconds % 60;
            q.TimeRatio = r.ratio;
        }
        a.questions.push_back(q);
    }
    return a;
}

// Newest first:
//  3  3 May, test 2, finished: algebra right 60 s 0.5, algebra wrong 120 s 1.0, geometry right 90 s 0.8
//  2  2 May, test 1, ended on question 3 of 4: algebra right 100 s 1.2, untagged wrong 30 s 0.3,
//     geometry left on the screen without a choice, question 4 not reached
//  1  1 May, test 1, finished: arithmetic right 50 s 0.4, algebra wrong 200 s 1.9, data analysis right 80 s 0.7
inline std::vector<Attempt> handHistory()
{
    return {
        handAttempt(3, "2024-05-03T10:00:00+02:00", 2, 3, 4,
                    {{1, 1, 2, 60, 0.5}, {2, 2, 1, 120, 1.0}, {3, 3, 4, 90, 0.8}}),
        handAttempt(2, "2024-05-02T09:00:00+02:00", 1, 4, 3,
                    {{1, 2, 3, 100, 1.2}, {2, 6, 1, 30, 0.3}, {3, 3, 0, 0, 0}}),
        handAttempt(1, "2024-05-01T08:00:00+02:00", 1, 3, 4,
                    {{1, 1, 2, 50, 0.4}, {2, 5, 2, 200, 1.9}, {3, 4, 5, 80, 0.7}}),
    };
}

} // namespace fixtures
