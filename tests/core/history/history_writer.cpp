// Records attempts into a history file one after another and says so after
// each commit, for the crash test to kill at any point:
//     history_writer <file> [count]     (no count: until killed)
#include "core/history/history_store.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: history_writer <file> [count]\n", stderr);
        return 2;
    }
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : -1;
    HistoryStore store(QString::fromLocal8Bit(argv[1]));
    const HistoryOpened &opened = store.open();
    if (!opened.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.error));
        return 1;
    }
    for (long n = 0; count < 0 || n < count; ++n) {
        Attempt a;
        a.testKind = 2;
        a.testNumber = 1;
        a.level = SkillLevel::Medium;
        a.displayedScore = 600 + int(n % 20) * 10;
        a.sectionScore = 40 + int(n % 20);
        a.percentile = 70;
        a.rightAnswers = 18;
        a.secondsUsed = 2600;
        a.AbilityScore = Tenths::fromCount(300 + n);
        a.SetSize = 28;
        a.CurrentQuestion = 29;
        for (int q = 1; q <= 28; ++q)
            a.questions.push_back({q, q + 10, q % 5, q % 3, q % 60, 0.5 + q});
        const HistoryResult<qint64> r = store.record(a);
        if (!r) {
            std::fprintf(stderr, "%s\n", qPrintable(r.error));
            return 1;
        }
        std::printf("committed %lld\n", static_cast<long long>(*r.value));
        std::fflush(stdout);
    }
    return 0;
}
