/*
 * Keeps the question outcomes that are not right and orders them by attempt, newest first, then by
 * question within an attempt. Each becomes a row of texts for the table and for missedCsv.
 * explanationOf rebuilds a Session from a stored Attempt so that the explanation text comes out as
 * the answer page writes it.
 */
#include "core/report/missed_questions.h"

#include "core/report/attempt_bank.h"
#include "core/review/explanations.h"
#include "core/review/grid_cells.h"
#include "core/saved/saved_test_file.h"
#include "core/session/session.h"

#include <algorithm>
#include <memory>

namespace report {

namespace {

// Newest first by the time recorded, the later recorded of equal times first.
bool newerAttempt(const QuestionOutcome &a, const QuestionOutcome &b)
{
    // Ties on time go to the larger attemptId, so attempts 7 and 9 recorded at the same minute
    // list 9 first.
    if (a.recordedAt != b.recordedAt)
        return a.recordedAt > b.recordedAt;
    return a.attemptId > b.attemptId;
}

} // namespace

std::vector<MissedQuestion> missedQuestions(const std::vector<QuestionOutcome> &outcomes)
{
    std::vector<QuestionOutcome> missed;
    std::copy_if(outcomes.begin(), outcomes.end(), std::back_inserter(missed),
                 [](const QuestionOutcome &o) { return o.outcome != Outcome::Right; });
    // Rows of different attempts are ordered by attempt, and rows of one attempt by question
    // number.
    std::stable_sort(missed.begin(), missed.end(), [](const QuestionOutcome &a, const QuestionOutcome &b) {
        if (a.attemptId != b.attemptId)
            return newerAttempt(a, b);
        return a.question < b.question;
    });
    std::vector<MissedQuestion> out;
    for (const QuestionOutcome &o : missed)
        out.push_back({o, o.recordedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                       testName({o.testKind, o.testNumber}), topicText(o), answerText(o),
                       o.bankIndex > 0 ? gridcells::letter(o.key) : QString()});
    return out;
}

QStringList missedColumns()
{
    return {QStringLiteral("Date"),  QStringLiteral("Test"),        QStringLiteral("Question"),
            QStringLiteral("Topic"), QStringLiteral("Your answer"), QStringLiteral("Right answer")};
}

QStringList missedCells(const MissedQuestion &m)
{
    return {m.date, m.test, QString::number(m.outcome.question), m.topic, m.yourAnswer, m.rightAnswer};
}

QString missedCsv(const std::vector<MissedQuestion> &missed)
{
    QString out = csvLine(missedColumns());
    for (const MissedQuestion &m : missed)
        out += csvLine(missedCells(m));
    return out;
}

QString explanationOf(const Attempt &a, int q)
{
    const auto s = std::make_unique<Session>();
    // The stored kind is clamped into the valid range before the cast, so -1 becomes kind 0.
    s->TestKind = SectionKind(std::clamp(a.testKind, 0, kSectionKinds - 1));
    // The bank of the attempt's own test is filled first, and the attempt's answers are restored
    // on top of it.
    fillBankOfTest(*s, a.testNumber);
    restoreSavedTest(*s, toSavedTest(a));
    // Out-of-range numbers and questions with no chosen item get the not-reached sentence instead
    // of an explanation.
    if (q < 1 || q > SavedTest::kQuestions || s->BankIndex[std::size_t(q)] <= 0)
        return QStringLiteral("Question # %1 was not reached, so no item was chosen for it.").arg(q);
    // The letters are filled in before explanations::text reads the session.
    gridcells::fillLetters(*s);
    return explanations::text(*s, q);
}

} // namespace report
