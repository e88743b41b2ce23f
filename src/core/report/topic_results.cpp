/*
 * Turns a flat list of question outcomes into per-topic figures, then into text and CSV.
 * topicResults finds the distinct attempts and builds one row per bank topic, plus an untagged row
 * when one is needed. It fills each row by running figuresOf with a different filter: the topic's
 * questions, every other shown question, and the topic's questions in each recent attempt.
 * figuresOf skips questions with no item shown, counts the right ones and takes medians through
 * median and halfOf, which round half up for either sign. The text helpers print a missing figure
 * as "-", and topicResultsCsv is built from them.
 */
#include "core/report/topic_results.h"

#include "core/history/attempt.h"
#include "core/review/pacing_replay.h"

#include <QStringList>

#include <algorithm>

namespace report {

namespace {

// Rounded half up, for whole numbers of either sign.
long long halfOf(long long twice)
{
    // Adding one before halving rounds .5 up: twice 5 (2.5) gives 6 / 2 = 3. Integer division
    // truncates toward zero, so a negative n is negated, rounded up in size and negated back:
    // twice -3 (-1.5) gives n = -2 and -((2 + 1) / 2) = -1, while twice -4 gives exactly -2.
    const long long n = twice + 1;
    return n >= 0 ? n / 2 : -((-n + 1) / 2);
}

// The median of whole numbers, the mean of the middle two rounded half up.
std::optional<long long> median(std::vector<long long> values)
{
    // With no values there is no median, so a filter with no timed question leaves the figure
    // empty and it prints as "-".
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    // An odd count takes the middle value; an even count halves the sum of the two middle ones, so
    // {3, 4, 7, 9} gives halfOf(4 + 7) = 6.
    if (values.size() % 2 == 1)
        return values[mid];
    return halfOf(values[mid - 1] + values[mid]);
}

// Counts only questions whose item was shown and that `keep` accepts; NotConfirmed counts as seen
// but not right. Times and ratios come only from the questions that carry them, so a median may
// rest on fewer questions than `seen`.
template <class Keep> Figures figuresOf(const std::vector<QuestionOutcome> &outcomes, Keep keep)
{
    Figures f;
    std::vector<long long> seconds;
    std::vector<long long> ratios;
    for (const QuestionOutcome &o : outcomes) {
        if (!o.shown() || !keep(o))
            continue;
        ++f.seen;
        f.right += o.outcome == Outcome::Right;
        if (o.seconds)
            seconds.push_back(*o.seconds);
        if (o.ratio)
            ratios.push_back(o.ratio->count());
    }
    if (f.seen > 0)
        f.sharePercent = int((200LL * f.right + f.seen) / (2LL * f.seen));
    if (const auto m = median(seconds))
        f.medianSeconds = int(*m);
    if (const auto m = median(ratios))
        f.medianRatio = Tenths::fromCount(*m);
    return f;
}

} // namespace

TopicResults topicResults(const std::vector<QuestionOutcome> &outcomes)
{
    TopicResults r;
    // The attempts, newest first as given.
    std::vector<qint64> attempts;
    // Distinct attempt ids in first-seen order, so input given newest first stays newest first. An
    // attempt counts even if none of its questions was shown.
    for (const QuestionOutcome &o : outcomes)
        if (std::find(attempts.begin(), attempts.end(), o.attemptId) == attempts.end())
            attempts.push_back(o.attemptId);
    r.attempts = int(attempts.size());
    // The newest few, oldest first.
    std::vector<qint64> recent(
        attempts.begin(), attempts.begin() + std::ptrdiff_t(std::min<std::size_t>(attempts.size(), kRecentAttempts)));
    std::reverse(recent.begin(), recent.end());

    std::vector<std::optional<bank::Topic>> topics(bank::kTopics.begin(), bank::kTopics.end());
    // The untagged row is added only when some shown question has no topic. Unshown questions are
    // ignored here, as figuresOf would skip them anyway.
    const bool untagged =
        std::any_of(outcomes.begin(), outcomes.end(), [](const QuestionOutcome &o) { return o.shown() && !o.topic; });
    if (untagged)
        topics.push_back(std::nullopt);

    for (const std::optional<bank::Topic> &topic : topics) {
        TopicResult t;
        t.topic = topic;
        t.figures = figuresOf(outcomes, [&](const QuestionOutcome &o) { return o.topic == topic; });
        // `others` compares topics, so for the untagged row it is every tagged question that was
        // shown.
        t.others = figuresOf(outcomes, [&](const QuestionOutcome &o) { return o.topic != topic; });
        // A recent attempt that showed no question of the topic gives an empty share, which prints
        // as "-".
        for (const qint64 id : recent)
            t.recent.push_back(figuresOf(outcomes, [&](const QuestionOutcome &o) {
                                   return o.attemptId == id && o.topic == topic;
                               }).sharePercent);
        r.topics.push_back(t);
    }
    // The totals take every shown question, whatever its topic.
    r.all = figuresOf(outcomes, [](const QuestionOutcome &) { return true; });
    return r;
}

QString topicLabel(const TopicResult &t)
{
    return t.topic ? bank::topicName(*t.topic) : QStringLiteral("not tagged");
}

QString percentText(std::optional<int> p)
{
    return p ? QStringLiteral("%1%").arg(*p) : QStringLiteral("-");
}

QString secondsText(std::optional<int> s)
{
    return s ? review::clockText(*s) : QStringLiteral("-");
}

QString ratioText(std::optional<Tenths> r)
{
    // One decimal from the tenths value: 9 tenths prints as "0.9".
    return r ? QString::number(r->toDouble(), 'f', 1) : QStringLiteral("-");
}

QString recentText(const TopicResult &t)
{
    QStringList parts;
    for (const std::optional<int> &p : t.recent)
        parts << percentText(p);
    return parts.join(QLatin1Char(' '));
}

QString topicResultsCsv(const TopicResults &r)
{
    QString out = csvLine({QStringLiteral("Topic"), QStringLiteral("Seen"), QStringLiteral("Right"),
                           QStringLiteral("Share right"), QStringLiteral("Other questions' share right"),
                           QStringLiteral("Median time"), QStringLiteral("Other questions' median time"),
                           QStringLiteral("Median ratio to the guide"),
                           QStringLiteral("Other questions' median ratio to the guide"),
                           QStringLiteral("Share right in the last attempts, oldest first")});
    auto line = [](const QString &label, const Figures &f, const Figures &o, const QString &recent) {
        return csvLine({label, QString::number(f.seen), QString::number(f.right), percentText(f.sharePercent),
                        percentText(o.sharePercent), secondsText(f.medianSeconds), secondsText(o.medianSeconds),
                        ratioText(f.medianRatio), ratioText(o.medianRatio), recent});
    };
    for (const TopicResult &t : r.topics)
        out += line(topicLabel(t), t.figures, t.others, recentText(t));
    // The totals line has no other-question figures and no trend: the empty Figures prints "-" in
    // those columns, and the trend cell is left empty.
    out += line(QStringLiteral("every question"), r.all, Figures(), QString());
    return out;
}

} // namespace report
