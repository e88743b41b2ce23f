#pragma once

#include "core/history/history_store.h"
#include "core/session/section_kind.h"

#include <QString>

#include <optional>
#include <vector>

// How often each practice test of a section was taken and how the last
// attempt scored, for the intro's choice of test.
struct TestTaken {
    int testNumber = 0;
    int times = 0;
    std::optional<int> lastScore; // the score shown for the newest attempt
};

// One entry per practice test, in test order, from attempts newest first
// (as the history lists them); attempts of other sections or of other test
// numbers are not counted.
std::vector<TestTaken> testsTaken(const std::vector<Attempt> &newestFirst, SectionKind kind);
HistoryResult<std::vector<TestTaken>> testsTaken(HistoryStore &store, SectionKind kind);

// "taken 2×, last 640", or "not taken yet".
QString takenText(const TestTaken &t);
