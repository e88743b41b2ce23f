/*
 * Turns rows of the history file back into attempts and question rows. Each column has a rule in a
 * table, and that table's order is also the column list that attemptColumns and questionColumns
 * give, so the SELECT and the reader agree by position. checkedRow tests every value against its
 * rule and drops the row at the first failure. attemptFromRow then fills an Attempt, and
 * fieldsAgree rejects value combinations that do not fit one another.
 */
#include "core/history/stored_attempt.h"

#include "core/review/scoring.h"
#include "core/section/answer_flow.h"
#include "core/session/session.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace storedattempt {

namespace {

// Whole for INTEGER columns, Real for the time ratio, Date for the timestamp stored as ISO text.
enum class Type { Whole, Real, Date };

// What one column may hold: its type, its range (a real's too) and whether
// it may be empty. A column without a limit of its own still holds an int.
struct ColumnRule {
    const char *name;
    Type type;
    // Bounds are inclusive; a Real rule compares them as doubles, and a Date rule ignores them.
    long long min;
    long long max;
    bool nullable;
};

// Columns checked only against this still fit an int, which intField narrows every whole value to.
constexpr long long kNoLimit = INT_MAX;
// A series numbers its few tests from 0; a larger number is no test of it.
constexpr long long kHighestTestNumber = 99;
// The saved-test file's bounds, so an attempt opened and saved reads back.
constexpr long long kScoreTenthsBound = 10'000'000;
constexpr long long kRatioBound = 1'000'000;

// Positions in kAttemptRules and in a read row; values are read by index, so this order must match
// the table's.
enum AttemptColumn {
    Id,
    RecordedAt,
    TestKind,
    TestNumber,
    Level,
    DisplayedScore,
    SectionScore,
    Percentile,
    RightAnswers,
    Ending,
    SecondsUsed,
    PauseCount,
    PauseSeconds,
    HelpSeconds,
    AbilityTenths,
    SetSize,
    CurrentQuestion,
    // Sizes both the rule table and the array a row is read into.
    AttemptColumnCount
};

// The shown score and the percentile depend on the kind: fieldsAgree.
constexpr std::array<ColumnRule, AttemptColumnCount> kAttemptRules = {{
    {"id", Type::Whole, 1, LLONG_MAX, false},
    {"recorded_at", Type::Date, 0, 0, false},
    {"test_kind", Type::Whole, 0, kSectionKinds - 1, false},
    {"test_number", Type::Whole, 0, kHighestTestNumber, false},
    {"skill_level", Type::Whole, 0, 2, true},
    {"displayed_score", Type::Whole, 0, kNoLimit, false},
    {"section_score", Type::Whole, 1, 60, false},
    {"percentile", Type::Whole, 0, kNoLimit, false},
    {"right_answers", Type::Whole, 0, SavedTest::kQuestions, false},
    {"ending", Type::Whole, 0, 2, false},
    {"seconds_used", Type::Whole, 0, kNoLimit, false},
    {"pause_count", Type::Whole, 0, kNoLimit, true},
    {"pause_seconds", Type::Whole, 0, kNoLimit, true},
    {"help_seconds", Type::Whole, 0, kNoLimit, true},
    {"ability_tenths", Type::Whole, -kScoreTenthsBound, kScoreTenthsBound, true},
    {"set_size", Type::Whole, 1, SavedTest::kQuestions, true},
    {"current_question", Type::Whole, 0, SavedTest::kQuestions + 1, true},
}};

// Same scheme for question rows; the enum order must match kQuestionRules.
enum QuestionColumn { Number, BankIndex, Answer, Minutes, Seconds, TimeRatio, QuestionColumnCount };

// Seconds stay below a minute, the minutes having their own column; time_ratio is the only real
// column.
constexpr std::array<ColumnRule, QuestionColumnCount> kQuestionRules = {{
    {"number", Type::Whole, 1, SavedTest::kQuestions, false},
    {"bank_index", Type::Whole, 0, Session::kBankSlots - 1, true},
    {"answer", Type::Whole, 0, section::kChoiceCount, true},
    {"minutes", Type::Whole, 0, kNoLimit, true},
    {"seconds", Type::Whole, 0, 59, true},
    {"time_ratio", Type::Real, 0, kRatioBound, true},
}};

// One checked column: null stays true for an empty nullable column, and only the member of the
// rule's type is filled.
struct Value {
    bool null = true;
    long long whole = 0;
    double real = 0;
    QDateTime date;
};

// Only integer storage passes; a text or real value has another type id and is refused.
bool isInteger(const QVariant &v)
{
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
}

// SQLite keeps a whole number written to an INTEGER column as an integer,
// and any number written to a REAL column as a real; a text or a blob in
// their place was not written by the program.
std::optional<Value> checked(const QVariant &v, const ColumnRule &rule)
{
    Value out;
    // An empty value passes only where the rule allows it, and then keeps null set.
    if (v.isNull())
        return rule.nullable ? std::optional(out) : std::nullopt;
    out.null = false;
    bool ok = false;
    switch (rule.type) {
    case Type::Whole:
        out.whole = v.toLongLong();
        // Both the storage type and the range must hold; e.g. a skill_level of 3 against 0..2
        // fails.
        ok = isInteger(v) && out.whole >= rule.min && out.whole <= rule.max;
        break;
    case Type::Real:
        out.real = v.toDouble();
        // An integer is also accepted in a real column; isfinite refuses NaN and infinities before
        // the range test.
        ok = (isInteger(v) || v.typeId() == QMetaType::Double) && std::isfinite(out.real)
            && out.real >= double(rule.min) && out.real <= double(rule.max);
        break;
    case Type::Date:
        // Only text that parses as an ISO date counts; any other type gives an invalid date and
        // fails.
        out.date = v.typeId() == QMetaType::QString ? QDateTime::fromString(v.toString(), Qt::ISODate) : QDateTime();
        ok = out.date.isValid();
        break;
    }
    return ok ? std::optional(out) : std::nullopt;
}

template <std::size_t N>
std::optional<std::array<Value, N>> checkedRow(const QSqlQuery &q, const std::array<ColumnRule, N> &rules)
{
    // Values are read by position, so the query must select the columns in the rules' order, which
    // columnList supplies.
    std::array<Value, N> row;
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<Value> v = checked(q.value(int(i)), rules[i]);
        // One bad value drops the whole row.
        if (!v)
            return std::nullopt;
        row[i] = *v;
    }
    return row;
}

template <std::size_t N> QString columnList(const std::array<ColumnRule, N> &rules)
{
    QStringList names;
    for (const ColumnRule &rule : rules)
        names << QLatin1String(rule.name);
    return names.join(QStringLiteral(", "));
}

// An empty column gives an unset IntField rather than 0.
IntField intField(const Value &v)
{
    return v.null ? IntField() : IntField(int(v.whole));
}

} // namespace

// The names joined with ", ", e.g. "id, recorded_at, test_kind, ...", for use in a SELECT.
QString attemptColumns()
{
    return columnList(kAttemptRules);
}

QString questionColumns()
{
    return columnList(kQuestionRules);
}

std::optional<Attempt> attemptFromRow(const QSqlQuery &q)
{
    // The ranges are checked first, and the enum casts below rely on them; e.g. ending is 0..2
    // before it becomes a SectionEnd.
    const auto row = checkedRow(q, kAttemptRules);
    if (!row)
        return std::nullopt;
    const std::array<Value, AttemptColumnCount> &v = *row;
    Attempt a;
    a.id = v[Id].whole;
    a.recordedAt = v[RecordedAt].date;
    a.testKind = int(v[TestKind].whole);
    a.testNumber = int(v[TestNumber].whole);
    if (!v[Level].null)
        a.level = SkillLevel(v[Level].whole);
    a.displayedScore = int(v[DisplayedScore].whole);
    a.sectionScore = int(v[SectionScore].whole);
    a.percentile = int(v[Percentile].whole);
    a.rightAnswers = int(v[RightAnswers].whole);
    a.ending = SectionEnd(v[Ending].whole);
    a.secondsUsed = int(v[SecondsUsed].whole);
    a.pauseCount = intField(v[PauseCount]);
    a.pauseSeconds = intField(v[PauseSeconds]);
    a.helpSeconds = intField(v[HelpSeconds]);
    // The column holds a count of tenths, turned back into the score with Tenths::fromCount.
    if (!v[AbilityTenths].null)
        a.AbilityScore = Tenths::fromCount(v[AbilityTenths].whole);
    a.SetSize = intField(v[SetSize]);
    a.CurrentQuestion = intField(v[CurrentQuestion]);
    // The checks between fields run only once every single value has passed.
    if (!fieldsAgree(a))
        return std::nullopt;
    return a;
}

std::optional<AttemptQuestion> questionFromRow(const QSqlQuery &q)
{
    const auto row = checkedRow(q, kQuestionRules);
    if (!row)
        return std::nullopt;
    const std::array<Value, QuestionColumnCount> &v = *row;
    AttemptQuestion question;
    question.number = int(v[Number].whole);
    question.BankIndex = intField(v[BankIndex]);
    question.Answers = intField(v[Answer]);
    question.SpentMinutes = intField(v[Minutes]);
    question.SpentSeconds = intField(v[Seconds]);
    // An empty ratio stays unset rather than becoming 0.
    if (!v[TimeRatio].null)
        question.TimeRatio = v[TimeRatio].real;
    return question;
}

bool fieldsAgree(const Attempt &a)
{
    // Guards the kind before it selects a percentile table.
    if (a.testKind < 0 || a.testKind >= kSectionKinds)
        return false;
    const auto kind = SectionKind(a.testKind);
    // Entry 0 has no section score, since section scores start at 1, so the percentile range is
    // taken over entries 1..60.
    const std::array<int, 61> &column = scoring::percentileColumn(kind); // indexed by section score
    const auto [lowest, highest] = std::minmax_element(column.begin() + 1, column.end());
    // Without a set size, the saved test's full question count bounds the right answers.
    const int questions = a.SetSize.isSet() ? a.SetSize.value() : SavedTest::kQuestions;
    // The shown score must lie between the kind's shown scores for section scores 1 and 60; the
    // question reached may be at most one past the set size, e.g. 29 for a set of 28.
    return a.displayedScore >= scoring::displayedScore(kind, 1)
        && a.displayedScore <= scoring::displayedScore(kind, int(column.size()) - 1) && a.percentile >= *lowest
        && a.percentile <= *highest && a.rightAnswers <= questions && a.CurrentQuestion <= a.SetSize + 1;
}

} // namespace storedattempt
