/*
 * Turns stored Attempts into one QuestionOutcome per question for the views of past attempts, with
 * keys and topics taken from an ItemLookup. outcomesOf walks questions 1 to SetSize and takes each
 * row's bank index, answer, time and ratio. It then classes the question as Right, Wrong,
 * NotConfirmed or NotReached, measured against CurrentQuestion. testsOf and attemptsOf list and
 * filter attempts by test. attemptOfRecord and recordItems let a live Session take the same path,
 * with keys from that Session.
 */
#include "core/report/question_outcomes.h"

#include "core/review/grid_cells.h"
#include "core/review/record.h"
#include "core/saved/saved_test_file.h"
#include "core/session/session.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// A linear search that returns the first row with that number, or nullptr when the attempt stored
// none.
const AttemptQuestion *rowOf(const Attempt &a, int q)
{
    const auto found = std::find_if(a.questions.begin(), a.questions.end(),
                                    [q](const AttemptQuestion &row) { return row.number == q; });
    return found == a.questions.end() ? nullptr : &*found;
}

// A ratio is a whole number of tenths kept as the nearest double.
std::optional<Tenths> ratioOf(const RealField &ratio)
{
    // A ratio that is unset, NaN, infinite or above 1e9 in size gives no ratio; the bound keeps
    // the ratio times ten inside llround's range. A ratio of 1.25 becomes llround(12.5) = 13
    // tenths.
    if (!ratio.isSet() || !std::isfinite(ratio.value()) || std::abs(ratio.value()) > 1.0e9)
        return std::nullopt;
    return Tenths::fromCount(std::llround(ratio.value() * 10));
}

} // namespace

std::vector<TestChoice> testsOf(const std::vector<Attempt> &attempts)
{
    std::vector<TestChoice> tests;
    for (const Attempt &a : attempts) {
        const TestChoice t{a.testKind, a.testNumber};
        // Duplicates are dropped by linear search; sorting afterwards orders tests by kind, then
        // by number.
        if (std::find(tests.begin(), tests.end(), t) == tests.end())
            tests.push_back(t);
    }
    std::sort(tests.begin(), tests.end(), [](const TestChoice &a, const TestChoice &b) {
        return std::pair(a.testKind, a.testNumber) < std::pair(b.testKind, b.testNumber);
    });
    return tests;
}

std::vector<Attempt> attemptsOf(const std::vector<Attempt> &attempts, std::optional<TestChoice> choice)
{
    std::vector<Attempt> chosen;
    std::copy_if(attempts.begin(), attempts.end(), std::back_inserter(chosen), [&](const Attempt &a) {
        // With no choice every attempt is kept, in the input's order.
        return !choice || (a.testKind == choice->testKind && a.testNumber == choice->testNumber);
    });
    return chosen;
}

QString testName(const TestChoice &t)
{
    return QStringLiteral("%1, test %2").arg(sectionKindName(t.testKind)).arg(t.testNumber);
}

std::vector<QuestionOutcome> outcomesOf(const Attempt &a, const ItemLookup &items)
{
    std::vector<QuestionOutcome> out;
    // Questions run from 1 up to SetSize clamped to 0..review::kRows; a negative SetSize gives no
    // outcomes.
    const int questions = std::clamp(a.SetSize.value(), 0, review::kRows);
    const int current = a.CurrentQuestion.value();
    for (int q = 1; q <= questions; ++q) {
        QuestionOutcome o;
        o.attemptId = a.id;
        o.recordedAt = a.recordedAt;
        o.testKind = a.testKind;
        o.testNumber = a.testNumber;
        o.question = q;
        const AttemptQuestion *row = rowOf(a, q);
        const int b = row ? row->BankIndex.value() : 0;
        // A bank index outside 1..kBankSlots-1 is treated as "no item", so it skips the lookup and
        // can only count as right if it has an item.
        o.bankIndex = b > 0 && b < Session::kBankSlots ? b : 0;
        o.answer = row ? row->Answers.value() : 0;
        if (o.bankIndex > 0) {
            const ItemFacts facts = items(a.testNumber, o.bankIndex);
            o.topic = facts.topic;
            o.key = facts.key;
        }
        // With current = 5, questions 1 to 4 are confirmed. Question 5 with an item and a wrong or
        // missing answer is NotConfirmed.
        const bool confirmed = q < current;
        o.confirmed = confirmed;
        const bool right = o.bankIndex > 0 && o.answer == o.key;
        if (right)
            o.outcome = Outcome::Right;
        else if (confirmed)
            o.outcome = Outcome::Wrong;
        else if (q == current && o.bankIndex > 0)
            o.outcome = Outcome::NotConfirmed;
        else
            o.outcome = Outcome::NotReached;
        // Only confirmed rows carry a time and a ratio; the 64-bit product is clamped to ±1e9 so
        // it fits an int.
        if (confirmed && row) {
            if (row->SpentMinutes.isSet() || row->SpentSeconds.isSet())
                o.seconds = int(std::clamp(60LL * row->SpentMinutes.value() + row->SpentSeconds.value(),
                                           -1'000'000'000LL, 1'000'000'000LL));
            o.ratio = ratioOf(row->TimeRatio);
        }
        out.push_back(o);
    }
    return out;
}

// Concatenates the per-attempt lists in the attempts' order.
std::vector<QuestionOutcome> outcomesOf(const std::vector<Attempt> &attempts, const ItemLookup &items)
{
    std::vector<QuestionOutcome> out;
    for (const Attempt &a : attempts) {
        std::vector<QuestionOutcome> one = outcomesOf(a, items);
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

Attempt attemptOfRecord(const Session &s)
{
    // id and recordedAt keep their defaults; callers take the date from their own facts.
    Attempt a;
    a.testKind = int(s.TestKind);
    a.testNumber = s.TestNumber;
    setAnswerPage(a, savedTestOf(s));
    return a;
}

ItemLookup recordItems(const Session &s, TopicLookup topicOf)
{
    // s is captured by reference, so the Session must outlive the returned lookup.
    return [&s, topicOf = std::move(topicOf)](int testNumber, int bankIndex) {
        ItemFacts facts;
        if (bankIndex > 0 && bankIndex < Session::kBankSlots)
            facts.key = s.CorrectAnswer[std::size_t(bankIndex)];
        if (topicOf)
            facts.topic = topicOf(testNumber, bankIndex);
        return facts;
    };
}

QString answerText(const QuestionOutcome &o)
{
    const QString letter = gridcells::letter(o.answer);
    // NotReached wins over any stored answer. An unconfirmed question shows its letter, if any,
    // with "not confirmed", and a confirmed blank answer reads "none".
    if (o.outcome == Outcome::NotReached)
        return QStringLiteral("not reached");
    if (!o.confirmed)
        return letter.isEmpty() ? QStringLiteral("not confirmed") : letter + QStringLiteral(", not confirmed");
    return letter.isEmpty() ? QStringLiteral("none") : letter;
}

QString topicText(const QuestionOutcome &o)
{
    // Empty when no item was chosen; "not tagged" when the item has no topic.
    if (o.bankIndex == 0)
        return {};
    return o.topic ? bank::topicName(*o.topic) : QStringLiteral("not tagged");
}

} // namespace report
