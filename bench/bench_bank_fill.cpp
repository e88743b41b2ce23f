// The section window refills the bank on every running tick (about 800 a
// second), so a fill with unchanged separators must cost next to nothing,
// and one after a separator change (help closed, review of a prior test)
// must stay well inside a tick.
#include "core/bank/bank_fill.h"
#include "core/session/session.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

Session runningTest()
{
    Session s;
    s.BlankLine = separators::kDoubleCrLf;
    s.LineBreak = separators::kCrLf;
    fillBank(s);
    return s;
}

// The common case: the tick's fill with the separators of the last fill.
void BM_FillUnchanged(benchmark::State &state)
{
    Session s = runningTest();
    for (auto _ : state) {
        fillBank(s);
        benchmark::DoNotOptimize(s.QuestionText[30].constData());
    }
}
BENCHMARK(BM_FillUnchanged);

// BlankLine toggles between two pairs: every fill rewrites all items from a
// kept composition.
void BM_FillAfterChange(benchmark::State &state)
{
    Session s = runningTest();
    const std::array<QString, 2> blank{separators::kCrLf, separators::kDoubleCrLf};
    std::size_t i = 0;
    for (auto _ : state) {
        s.BlankLine = blank[i++ % blank.size()];
        fillBank(s);
        benchmark::DoNotOptimize(s.QuestionText[30].constData());
    }
}
BENCHMARK(BM_FillAfterChange);

// The worst case: three pairs in turn, so no composition is ever kept and
// each fill composes every text anew.
void BM_FillAfterChangeComposing(benchmark::State &state)
{
    Session s = runningTest();
    const std::array<QString, 3> blank{separators::kCrLf, separators::kDoubleCrLf, separators::kCr};
    std::size_t i = 0;
    for (auto _ : state) {
        s.BlankLine = blank[i++ % blank.size()];
        fillBank(s);
        benchmark::DoNotOptimize(s.QuestionText[30].constData());
    }
}
BENCHMARK(BM_FillAfterChangeComposing);

} // namespace
