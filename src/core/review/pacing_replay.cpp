/*
 * Replays a recorded section for the pacing and path charts. The cumulative time of each confirmed
 * question forms the staircase, each skill level's pace schedule gives a guide line, and the
 * adaptive score is rerun from its start with each question's weight. pacingReplay fills one
 * PacingReplay in a fixed order: the ending is settled before the end second, the end second
 * before the stretches behind the bold guide, and every other field before the closing paragraph,
 * which reads them all. The session is only read.
 */
#include "core/review/pacing_replay.h"

#include "core/review/grid_cells.h"
#include "core/review/record.h"
#include "core/review/scoring.h"
#include "core/section/answer_flow.h"
#include "core/session/session.h"

#include <algorithm>
#include <span>

namespace review {

namespace {

// In the order of the guides array: entry i of kLevels is the level of guides[i].
constexpr std::array kLevels = {SkillLevel::Low, SkillLevel::Medium, SkillLevel::High};

// The section starts every candidate in band 1.
constexpr int kStartBand = 1;

// A record read back from a file is not trusted to keep its times small.
constexpr long long kTimeBound = 1'000'000'000;

// setSentence indexes this list by set number, and pacingReplay passes its size to setOfItem as
// the number of sets, so every known set has a label.
QStringList bandLabels(bool fourSets)
{
    return fourSets ? QStringList{QStringLiteral("easiest"), QStringLiteral("easier"), QStringLiteral("harder"),
                                  QStringLiteral("hardest")}
                    : QStringList{QStringLiteral("easier"), QStringLiteral("middle"), QStringLiteral("harder")};
}

// For people: ratios and questions behind are whole tenths, written "2.0".
QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

// The level's schedule up to the section's last question: entry n is the
// second by which question n should be finished.
std::span<const int> guideSchedule(const Session &s, SkillLevel level)
{
    const std::span<const int> schedule = paceSchedule(s.TestKind, level);
    // A kind with no schedule gives an empty guide: no line is drawn and behindStretches finds no
    // lag.
    if (schedule.empty())
        return schedule;
    // Keeps entries 0..SetSize, with SetSize clamped so the span never runs past the schedule.
    // With 42 entries and SetSize 37 it keeps 38; a SetSize of 0 or below keeps entry 0 alone.
    return schedule.first(std::size_t(std::clamp(int(s.SetSize), 0, int(schedule.size()) - 1)) + 1);
}

// Every level's schedule ends on the section's length; a kind without
// schedules has only the record's own.
int sectionLength(const Session &s)
{
    const std::span<const int> schedule = paceSchedule(s.TestKind, SkillLevel::Medium);
    return schedule.empty() ? s.SectionSeconds + 1 : schedule.back();
}

// Questions the guide has finished at second t, as num / den, exactly.
struct Fraction {
    long long num;
    long long den;
};

// The first entry above t ends the guide's current segment. Past the last entry the guide has
// finished all size - 1 questions; before the first entry it has finished none. Example: guide {0,
// 120, 240} at t = 180 picks 240, so n = 2 and d = 120, and the result is (120 + 60) / 120, which
// is 1.5 questions.
Fraction guideDone(std::span<const int> guide, int t)
{
    const auto next = std::upper_bound(guide.begin(), guide.end(), t);
    if (next == guide.end())
        return {(long long)guide.size() - 1, 1};
    if (next == guide.begin())
        return {0, 1};
    const long long n = next - guide.begin();
    const long long d = *next - *(next - 1);
    return {(n - 1) * d + (t - *(next - 1)), d};
}

std::vector<BehindStretch> behindStretches(std::span<const int> guide, const std::vector<ChartPoint> &staircase,
                                           int lastSecond)
{
    std::vector<BehindStretch> out;
    if (guide.empty())
        return out;
    // Sorting the confirmation seconds lets each second count its confirmations by binary search.
    std::vector<int> confirmedAt;
    for (const ChartPoint &p : staircase)
        confirmedAt.push_back(p.second);
    std::sort(confirmedAt.begin(), confirmedAt.end());

    for (int t = 0; t <= lastSecond; ++t) {
        // upper_bound counts the confirmations at or before t, so a question confirmed at second t
        // already counts at t.
        const int confirmed = int(std::upper_bound(confirmedAt.begin(), confirmedAt.end(), t) - confirmedAt.begin());
        const Fraction done = guideDone(guide, t);
        // Both sides are scaled by den to stay whole, and a lag of one question or less is not
        // counted. With the guide at 180/120 and nothing confirmed, ahead is 180 > 120, and by is
        // 1800 / 120, which is 15 tenths.
        const long long ahead = done.num - confirmed * done.den; // guide minus candidate, times den
        if (ahead <= done.den)
            continue;
        const Tenths by = Tenths::fromCount(10 * ahead / done.den);
        // A stretch continues only when the previous one ended on the second before. Any gap
        // starts a new stretch on the question then on screen.
        if (out.empty() || out.back().toSecond != t - 1)
            out.push_back({t, t, confirmed + 1, confirmed + 1, by});
        BehindStretch &stretch = out.back();
        stretch.toSecond = t;
        stretch.toQuestion = confirmed + 1;
        stretch.mostBehind = std::max(stretch.mostBehind, by);
    }
    return out;
}

ReplayEnding endingOf(const Session &s, std::optional<SectionEnd> ending)
{
    if (s.CurrentQuestion > s.SetSize)
        return ReplayEnding::Finished; // the last confirmation ends the section, whatever else is said
    if (ending == SectionEnd::EndedEarly)
        return ReplayEnding::EndedEarly;
    if (ending == SectionEnd::TimeOut)
        return ReplayEnding::TimeOut;
    return ReplayEnding::BeforeLastQuestion;
}

// The end of the section: its own time used where known. A section that
// finished ended on its last confirmation and one that timed out on its
// length, so only a reviewed test's ending before the last question (or an
// early end told without its time) falls back to the last confirmation.
void placeTheEnd(PacingReplay &r, std::optional<int> secondsUsed)
{
    const int lastConfirmed = r.staircase.empty() ? 0 : r.staircase.back().second;
    // A told time is clamped to 0..kTimeBound and never falls before the last confirmation: 100
    // seconds told against a confirmation at 130 gives 130.
    if (secondsUsed)
        r.endSecond = std::max(int(std::clamp<long long>(*secondsUsed, 0, kTimeBound)), lastConfirmed);
    else if (r.ending == ReplayEnding::TimeOut)
        r.endSecond = r.sectionSeconds;
    else
        r.endSecond = lastConfirmed;
    r.timeUsedKnown =
        secondsUsed.has_value() || r.ending == ReplayEnding::Finished || r.ending == ReplayEnding::TimeOut;
    if (!r.timeUsedKnown)
        r.endNote = QStringLiteral("The time used is not known for a reviewed test: the end is drawn at the last "
                                   "confirmation.");
    const int confirmed = int(r.staircase.size());
    // Only an early end or a time out leaves a question on screen. It is drawn when questions
    // remain and the end falls after the last confirmation.
    const bool leftOnScreen = r.ending == ReplayEnding::EndedEarly || r.ending == ReplayEnding::TimeOut;
    if (leftOnScreen && confirmed < r.setSize && r.endSecond > lastConfirmed)
        r.unfinished = UnfinishedStretch{confirmed + 1, lastConfirmed, r.endSecond};
}

// The range of every path: each question moves the score by its weight.
void placeTheReach(PacingReplay &r, const Session &s)
{
    Tenths span;
    // SetSize is clamped so that q + 1 stays a valid weight index; question q's weight sits at
    // index q + 1, as on the path below.
    const int last = std::clamp(int(s.SetSize), 0, Session::kQuestionSlots - 2);
    for (int q = 1; q <= last; ++q) {
        const Tenths w = s.QuestionWeight[q + 1];
        // Absolute values are summed: weights 1.0 and -0.5 widen the reach by 1.5 either way.
        span += w < Tenths() ? -w : w;
    }
    r.reachLow = r.startScore - span;
    r.reachHigh = r.startScore + span;
}

// What the thresholds stand for: the section score a full section ending on
// each of them is given.
void explainThePath(PacingReplay &r, const Session &s)
{
    QStringList meanings;
    for (const Tenths t : r.thresholds) {
        // With a positive SetSize, answering all of the set makes the raw score the threshold
        // rounded down. Zero right answers keep GMAT Quantitative's fixed scores out, so only the
        // offsets and the GRE lift apply.
        const long long raw = scoring::rawScore(t, s.SetSize, s.SetSize);
        const int shown = scoring::displayedScore(s.TestKind, scoring::sectionScore(raw, s.TestKind, 0));
        r.thresholdScores.push_back(shown);
        meanings << (meanings.isEmpty() ? QStringLiteral("an adaptive score of %1 gives a section score of %2")
                                        : QStringLiteral("%1 gives %2"))
                        .arg(t.text())
                        .arg(shown);
    }
    if (meanings.size() > 1)
        meanings.last().prepend(QStringLiteral("and "));
    r.pathNote = QStringLiteral("The adaptive score starts at %1 and moves by each question's weight: up when the "
                                "answer is right, down when it is wrong; it chooses the set of the next question.")
                     .arg(r.startScore.text());
    if (!meanings.isEmpty())
        r.pathNote +=
            QStringLiteral(" At the end of a full section, ") + meanings.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// --- the paragraph ---

QString confirmedSentence(const PacingReplay &r)
{
    // %1 questions confirmed, %2 of the section, %3 last confirmation, %4 the end.
    struct Wording {
        const char *some;
        const char *none;
        const char *someAt; // when the section's time used is known
        const char *noneAt;
    };
    // Rows follow ReplayEnding's order, because the ending's value indexes this table.
    // Placeholders are filled by name below, so a wording may leave any of them out.
    static constexpr Wording kWording[] = {
        {"You confirmed %1 questions in %3.", "You confirmed no question.", "You confirmed %1 questions in %3.",
         "You confirmed no question."},
        {"You confirmed %1 of %2 questions in %3, then ended the section.",
         "You confirmed no question before ending the section.",
         "You confirmed %1 of %2 questions in %3, then ended the section at %4.",
         "You confirmed no question before ending the section at %4."},
        {"You confirmed %1 of %2 questions in %3; the time ran out at %4.",
         "You confirmed no question before the time ran out at %4.",
         "You confirmed %1 of %2 questions in %3; the time ran out at %4.",
         "You confirmed no question before the time ran out at %4."},
        {"You confirmed %1 of %2 questions in %3; the section ended before the last question.",
         "You confirmed no question.",
         "You confirmed %1 of %2 questions in %3; the section ended before the last question.",
         "You confirmed no question."},
    };
    const Wording &w = kWording[std::size_t(r.ending)];
    const int confirmed = int(r.path.size());
    // The "none" wordings apply when nothing was confirmed; the "At" pair is used when the end
    // second comes from a known time.
    const char *chosen = r.timeUsedKnown ? (confirmed == 0 ? w.noneAt : w.someAt) : (confirmed == 0 ? w.none : w.some);
    QString text = QString::fromLatin1(chosen);
    // Only a finished section gets the singular; other endings keep "1 of N questions".
    if (confirmed == 1 && r.ending == ReplayEnding::Finished)
        text = QStringLiteral("You confirmed 1 question in %3.");
    const QString last = clockText(r.staircase.empty() ? 0 : r.staircase.back().second);
    // replace is used rather than arg, since QString::arg fills the lowest placeholder left and
    // would misplace values when a wording lacks one.
    return text.replace(QLatin1String("%1"), QString::number(confirmed))
        .replace(QLatin1String("%2"), QString::number(r.setSize))
        .replace(QLatin1String("%3"), last)
        .replace(QLatin1String("%4"), clockText(r.endSecond));
}

// The question left on the screen, once something was confirmed before it;
// with nothing confirmed the sentence before says it all.
QString unfinishedSentence(const PacingReplay &r)
{
    if (!r.unfinished || r.path.empty())
        return {};
    const UnfinishedStretch &u = *r.unfinished;
    return QStringLiteral("You spent %1 on question %2 without confirming it.")
        .arg(clockText(u.toSecond - u.fromSecond))
        .arg(u.question);
}

QString paceSentence(const PacingReplay &r)
{
    if (!r.level)
        return QStringLiteral("The skill level is not saved with a test, so your pace is not measured against a "
                              "guide.");
    const QString guide = QStringLiteral("the ") + skillLevelName(*r.level) + QStringLiteral(" guide");
    // With a level but no lag and no confirmation there is nothing to measure, so the sentence is
    // dropped.
    if (r.behind.empty() && r.path.empty())
        return {};
    if (r.behind.empty())
        return QStringLiteral("You kept up with ") + guide + QStringLiteral(" throughout.");
    // Many stretches are only the seconds before a confirmation; the deepest
    // one (the earliest of equals) is the one worth reading about.
    const auto deepest = std::max_element(r.behind.begin(), r.behind.end(),
                                          [](const auto &a, const auto &b) { return a.mostBehind < b.mostBehind; });
    const QString where = deepest->fromQuestion == deepest->toQuestion
        ? QStringLiteral("at question %1").arg(deepest->fromQuestion)
        : QStringLiteral("from question %1 to %2").arg(deepest->fromQuestion).arg(deepest->toQuestion);
    const QString how = where + QStringLiteral(", by ") + oneDecimal(deepest->mostBehind.toDouble())
        + QStringLiteral(" questions at most.");
    if (r.behind.size() == 1)
        return QStringLiteral("You were behind ") + guide + QLatin1Char(' ') + how;
    return QStringLiteral("You were behind %1 %2 times; the furthest ").arg(guide).arg(r.behind.size()) + how;
}

QString slowestSentence(const PacingReplay &r)
{
    if (r.path.empty())
        return {};
    std::vector<const PathStep *> steps;
    for (const PathStep &p : r.path)
        steps.push_back(&p);
    // stable_sort, highest ratio first, keeps lower question numbers ahead among equal ratios. At
    // most two questions are named, and only the first carries "times its share".
    std::stable_sort(steps.begin(), steps.end(),
                     [](const PathStep *a, const PathStep *b) { return a->ratio.value() > b->ratio.value(); });
    const std::span<const PathStep *const> slowest(steps.data(), std::min<std::size_t>(steps.size(), 2));
    QStringList parts;
    for (const PathStep *p : slowest) {
        const QString unit = parts.isEmpty() ? QStringLiteral(" times its share") : QString();
        // The two-argument arg fills %4 with the ratio and %5 with the unit; seconds are padded to
        // two digits, so 7 gives "07".
        parts << QStringLiteral("question %1 (%2:%3, %4%5)")
                     .arg(p->question)
                     .arg(p->minutes.value())
                     .arg(p->seconds.value(), 2, 10, QLatin1Char('0'))
                     .arg(oneDecimal(p->ratio.value()), unit);
    }
    return QStringLiteral("Slowest against the guide: ") + parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString setSentence(const PacingReplay &r)
{
    QStringList moves;
    // Every candidate starts in kStartBand, so staying in that band is no move. Steps whose set is
    // unknown are skipped, and when no step's set is known the sentence is dropped.
    int band = kStartBand;
    bool anyKnown = false;
    for (const PathStep &p : r.path) {
        if (p.set < 0)
            continue;
        anyKnown = true;
        if (p.set == band)
            continue;
        // Example with three bands: sets 1, 2, 2, 1 on questions 1 to 4 read "You reached the
        // harder set at question 2, dropped to the middle set at question 4 and stayed there."
        moves << (p.set > band ? QStringLiteral("reached") : QStringLiteral("dropped to")) + QStringLiteral(" the ")
                + r.bands[p.set] + QStringLiteral(" set at question ") + QString::number(p.question);
        band = p.set;
    }
    if (!anyKnown)
        return {};
    if (moves.isEmpty())
        return QStringLiteral("You stayed in the ") + r.bands[kStartBand] + QStringLiteral(" set throughout.");
    return QStringLiteral("You ") + moves.join(QStringLiteral(", ")) + QStringLiteral(" and stayed there.");
}

QString inWords(const PacingReplay &r)
{
    QStringList sentences = {confirmedSentence(r), unfinishedSentence(r), paceSentence(r), slowestSentence(r),
                             setSentence(r)};
    // Empty sentences are removed, so the join leaves no doubled spaces.
    sentences.removeAll(QString());
    return sentences.join(QLatin1Char(' '));
}

} // namespace

int setOfItem(int bankIndex, int question, int setSize, int sets)
{
    // Items of set k sit at k * setSize + question. With setSize 37, question 5 at bank index 79
    // gives offset 74, which is set 2; index 80 gives offset 75, not a multiple, so -1.
    const int offset = bankIndex - question;
    if (bankIndex <= 0 || setSize <= 0 || offset < 0 || offset % setSize != 0 || offset / setSize >= sets)
        return -1;
    return offset / setSize;
}

QString clockText(int seconds)
{
    // 65 seconds gives "1:05": minutes come from integer division, and seconds are padded to two
    // digits.
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

PacingReplay pacingReplay(const Session &s, std::optional<SkillLevel> levelInForce, std::optional<SectionEnd> ending,
                          std::optional<int> secondsUsed)
{
    PacingReplay r;
    r.sectionSeconds = sectionLength(s);
    r.setSize = s.SetSize;
    // Confirmed questions are those before CurrentQuestion, kept within 0..questionCount so the
    // arrays below are read in range.
    const int confirmed = std::clamp(s.CurrentQuestion - 1, 0, questionCount(s));

    long long at = 0;
    for (int q = 1; q <= confirmed; ++q) {
        // The running total is a long long clamped at every step, so recorded times of any size
        // cannot overflow the int stored in the chart point.
        at = std::clamp(at + 60LL * s.SpentMinutes[q] + s.SpentSeconds[q], -kTimeBound, kTimeBound);
        r.staircase.push_back({int(at), q});
    }

    r.level = levelInForce;
    if (!levelInForce)
        r.levelNote = QStringLiteral("The skill level is not known for a reviewed test: all three guides are drawn "
                                     "alike.");
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        GuideLine &g = r.guides[i];
        g.level = kLevels[i];
        // With no level in force the optional compares unequal to every level, so all three guides
        // stay plain.
        g.bold = levelInForce == kLevels[i];
        const std::span<const int> schedule = guideSchedule(s, g.level);
        for (std::size_t n = 0; n < schedule.size(); ++n)
            g.points.push_back({schedule[n], int(n)});
    }

    r.ending = endingOf(s, ending);
    placeTheEnd(r, secondsUsed);
    if (levelInForce)
        r.behind =
            behindStretches(guideSchedule(s, *levelInForce), r.staircase, std::min(r.endSecond, r.sectionSeconds));

    // GmatQuantFirstTest equal to 1 selects the four-set thresholds and labels; any other value
    // selects three sets.
    const bool fourSets = s.GmatQuantFirstTest == 1;
    const std::span<const Tenths> thresholds = section::setThresholds(fourSets);
    r.thresholds.assign(thresholds.begin(), thresholds.end());
    r.bands = bandLabels(fourSets);
    r.startScore = kStartScore;
    Tenths score = r.startScore;
    for (int q = 1; q <= confirmed; ++q) {
        PathStep p;
        p.question = q;
        p.bankIndex = itemOf(s, q);
        p.set = setOfItem(p.bankIndex, q, s.SetSize, int(r.bands.size()));
        p.answer = s.Answers[q];
        p.key = p.bankIndex > 0 ? s.CorrectAnswer[p.bankIndex].value() : 0;
        p.right = scoring::isRight(s, q);
        p.minutes = s.SpentMinutes[q];
        p.seconds = s.SpentSeconds[q];
        p.ratio = s.TimeRatio[q];
        // Each step's score is kept for the path chart, and it carries over to the next question.
        score = section::scoreAfterAnswer(score, p.right, s.QuestionWeight[q + 1]);
        p.scoreAfter = score;
        r.path.push_back(p);
    }
    placeTheReach(r, s);
    explainThePath(r, s);

    // The paragraph is composed last, because its sentences read the path, the stretches, the
    // ending and the bands set above.
    r.inWords = inWords(r);
    return r;
}

} // namespace review
