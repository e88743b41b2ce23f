/*
 * Turns one attempt's Session, its pacing replay and its facts into an AttemptReport: a title, a
 * file stem, a header of label and value pairs, a per-question table and the topic results.
 * Outcomes go through the same path as stored attempts: the record becomes an Attempt through
 * attemptOfRecord, and keys come from the session's own bank through recordItems. Score and
 * percentile come from scoring. Each row joins the outcome texts with the time from the session or
 * the replay, the guide's seconds from the pace schedule and the set's band. questionsCsv writes
 * the table.
 */
#include "core/report/attempt_report.h"

#include "core/review/grid_cells.h"
#include "core/review/pacing_replay.h"
#include "core/review/record.h"
#include "core/review/scoring.h"
#include "core/session/session.h"

#include <algorithm>

namespace report {

namespace {

// Shared by the label and the header; fileStem uses its own format, with a hyphen between hour and
// minute.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm");
const QString kNotSaved = QStringLiteral("not saved with a test");

// Seconds the guide in force gives question q; nothing without a level.
QString guideSeconds(const Session &s, std::optional<SkillLevel> level, int q)
{
    if (!level)
        return {};
    // Entries run cumulatively by question, so question q gets the gap to the entry before it:
    // with schedule[4] = 300 and schedule[5] = 372, question 5 shows "72".
    const std::span<const int> schedule = paceSchedule(s.TestKind, *level);
    // Requiring q >= 1 keeps q - 1 in range; question 0 or a question past the schedule's end
    // gives an empty cell.
    if (q < 1 || q >= int(schedule.size()))
        return {};
    return QString::number(schedule[std::size_t(q)] - schedule[std::size_t(q) - 1]);
}

// Confirmed questions show their recorded time; the question left on the
// screen the time from the last confirmation to the end, when it is known.
QString timeCell(const Session &s, const review::PacingReplay &r, int q)
{
    const auto i = std::size_t(q);
    // A confirmed question with either field set shows minutes times 60 plus seconds, so 2 min 15
    // s gives 135 s for clockText. Any other question has a time only if it is the replay's
    // unfinished one.
    if (q < s.CurrentQuestion && (s.SpentMinutes[i].isSet() || s.SpentSeconds[i].isSet()))
        return review::clockText(60 * s.SpentMinutes[i] + s.SpentSeconds[i]);
    if (r.unfinished && r.unfinished->question == q)
        return review::clockText(r.unfinished->toSecond - r.unfinished->fromSecond);
    return {};
}

QString setCell(const Session &s, const review::PacingReplay &r, int q)
{
    // setOfItem gives an index into the replay's bands, or a negative value when the question
    // belongs to no set, which leaves the cell empty.
    const int set = review::setOfItem(review::itemOf(s, q), q, s.SetSize, int(r.bands.size()));
    return set >= 0 ? r.bands[set] : QString();
}

QString endingCell(const review::PacingReplay &r)
{
    // The three endings that the record saves map to their SectionEnd names; BeforeLastQuestion,
    // and any value not listed, falls through to the text that marks it as not saved.
    switch (r.ending) {
    case review::ReplayEnding::Finished:
        return endingName(SectionEnd::Finished);
    case review::ReplayEnding::EndedEarly:
        return endingName(SectionEnd::EndedEarly);
    case review::ReplayEnding::TimeOut:
        return endingName(SectionEnd::TimeOut);
    case review::ReplayEnding::BeforeLastQuestion:
        break;
    }
    return QStringLiteral("before the last question (%1)").arg(kNotSaved);
}

QString timeUsedCell(const review::PacingReplay &r)
{
    // When the time used is not known, endSecond only reaches the last confirmation, and the text
    // says so.
    const QString used = review::clockText(r.endSecond);
    if (r.timeUsedKnown)
        return used;
    return QStringLiteral("%1 to the last confirmation (the time used is %2)").arg(used, kNotSaved);
}

} // namespace

QString attemptLabel(const QDateTime &recordedAt, int testKind, int testNumber, std::optional<SkillLevel> level)
{
    // A test read back from its file has no valid date; the level is added only when one is known.
    QString label = recordedAt.isValid() ? recordedAt.toString(kDateFormat) : QStringLiteral("saved test");
    label += QStringLiteral(", %1 test %2").arg(sectionKindName(testKind)).arg(testNumber);
    if (level)
        label += QStringLiteral(", %1 level").arg(levelName(level));
    return label;
}

QString fileStem(const QDateTime &recordedAt, int testKind, int testNumber, int displayedScore)
{
    const QString when =
        recordedAt.isValid() ? recordedAt.toString(QStringLiteral("yyyy-MM-dd HH-mm")) : QStringLiteral("saved test");
    return QStringLiteral("Test Cadentor %1 %2 %3 %4")
        .arg(when, sectionKindName(testKind))
        .arg(testNumber)
        .arg(displayedScore);
}

AttemptReport attemptReport(const Session &s, const review::PacingReplay &r, const SectionFacts &facts,
                            const TopicLookup &topicOf)
{
    AttemptReport out;
    const int kind = int(s.TestKind);
    const int number = s.TestNumber;
    // Going through attemptOfRecord and outcomesOf gives the live attempt the same outcomes that
    // the history views compute for stored ones.
    const std::vector<QuestionOutcome> outcomes = outcomesOf(attemptOfRecord(s), recordItems(s, topicOf));
    const scoring::Result result = scoring::scoreFrom(s, scoring::countRight(s));
    // The shown score goes into both the header and the file stem, so the two always agree.
    const int shown = scoring::displayedScore(s.TestKind, result.score);

    out.title = QStringLiteral("Test Cadentor report: ") + attemptLabel(facts.recordedAt, kind, number, facts.level);
    out.fileStem = fileStem(facts.recordedAt, kind, number, shown);
    // The attempt on the left, its result on the right.
    out.header = {
        {QStringLiteral("Date and time"),
         facts.recordedAt.isValid() ? facts.recordedAt.toString(kDateFormat) : kNotSaved},
        {QStringLiteral("Test"), QStringLiteral("%1, test %2").arg(sectionKindName(kind)).arg(number)},
        {QStringLiteral("Skill level"), facts.level ? levelName(facts.level) : QStringLiteral("not known")},
        {QStringLiteral("How it ended"), endingCell(r)},
        {QStringLiteral("Score"), QString::number(shown)},
        {QStringLiteral("Percentile"), QString::number(result.percentile)},
        {QStringLiteral("Right answers"),
         QStringLiteral("%1 of %2").arg(result.right.total()).arg(review::questionCount(s))},
        {QStringLiteral("Time used"), timeUsedCell(r)},
    };

    out.columns = {QStringLiteral("Question"),     QStringLiteral("Topic"), QStringLiteral("Your answer"),
                   QStringLiteral("Right answer"), QStringLiteral("Time"),  QStringLiteral("Guide (s)"),
                   QStringLiteral("Ratio"),        QStringLiteral("Set")};
    for (const QuestionOutcome &o : outcomes) {
        const int q = o.question;
        // The same confirmed test as timeCell's; only confirmed questions get a ratio cell.
        const bool confirmed = q < s.CurrentQuestion;
        // Cells follow the order of columns above. The right answer appears only when an item was
        // chosen (bankIndex > 0).
        out.questions.push_back(
            {{QString::number(q), topicText(o), answerText(o), o.bankIndex > 0 ? gridcells::letter(o.key) : QString(),
              timeCell(s, r, q), guideSeconds(s, r.level, q),
              confirmed ? gridcells::ratioText(s.TimeRatio[std::size_t(q)]) : QString(), setCell(s, r, q)},
             o.outcome});
    }
    out.topics = topicResults(outcomes);
    return out;
}

QString questionsCsv(const AttemptReport &report)
{
    // The header row comes first, then one line per question in table order, each through csvLine.
    QString out = csvLine(report.columns);
    for (const QuestionLine &line : report.questions)
        out += csvLine(line.cells);
    return out;
}

} // namespace report
