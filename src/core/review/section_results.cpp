/*
 * Derives a finished section's results from the session and stores them back in order: the grid's
 * letters first, then right counts by group, the section score and the test kind's percentile
 * column.
 */
#include "core/review/section_results.h"

#include "core/review/grid_cells.h"
#include "core/review/record.h"
#include "core/session/session.h"

namespace review {

scoring::Result recordResults(Session &s)
{
    gridcells::fillLetters(s);
    scoring::RightCounts right;
    for (int q = 1; q <= questionCount(s); ++q)
        if (scoring::isRight(s, q))
            right.add(q);
    s.ReasoningCorrect = right.reasoning;
    s.ReadingCompCorrect = right.readingComp;
    s.GrammarCorrect = right.grammar;

    const scoring::Result result = scoring::scoreFrom(s, right);
    s.SectionScore = result.score;
    const auto &column = scoring::percentileColumn(s.TestKind);
    // Copying starts at index 1, so slot 0 of PercentileTable keeps whatever it held.
    for (std::size_t score = 1; score < column.size(); ++score)
        s.PercentileTable[score] = column[score];
    return result;
}

} // namespace review
