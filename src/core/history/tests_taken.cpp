/*
 * Counts, for one section kind, how often each practice test was taken, for the intro's choice of
 * test. A slot is made for every practice test number first, so untaken tests still appear. The
 * newest-first list is then walked, so the first attempt met for a test supplies its last score.
 */
#include "core/history/tests_taken.h"

#include "core/session/practice_tests.h"

std::vector<TestTaken> testsTaken(const std::vector<Attempt> &newestFirst, SectionKind kind)
{
    std::vector<TestTaken> out;
    for (int number : practicetests::kNumbers)
        out.push_back({number, 0, std::nullopt});
    for (const Attempt &a : newestFirst) {
        if (a.testKind != int(kind) || !practicetests::isPracticeTest(a.testNumber))
            continue;
        // The slot is the test number's offset from the first practice test number; isPracticeTest
        // above keeps out numbers with no slot.
        TestTaken &t = out[std::size_t(a.testNumber - practicetests::kNumbers.front())];
        // times is 0 only at the first attempt met, which is the newest of that test.
        if (t.times++ == 0)
            t.lastScore = a.displayedScore;
    }
    return out;
}

HistoryResult<std::vector<TestTaken>> testsTaken(HistoryStore &store, SectionKind kind)
{
    const HistoryResult<AttemptList> all = store.attempts();
    // A store error is passed on with no list.
    if (!all)
        return {std::nullopt, all.error};
    return {testsTaken(all.value->readable, kind), {}};
}

QString takenText(const TestTaken &t)
{
    if (t.times == 0 || !t.lastScore)
        return QStringLiteral("not taken yet");
    return QStringLiteral("taken %1×, last %2").arg(t.times).arg(*t.lastScore);
}
