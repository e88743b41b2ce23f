/*
 * Fills the per-question weights from fixed tables counted in tenths: a GRE section gets one
 * 35-entry table written from question 2, so questions 2 to 36, and a GMAT section gets a 42-entry
 * table from question 1, which a second table overwrites for GMAT Quantitative test 1.
 */
#include "core/session/question_weights.h"

#include "core/session/session.h"

#include <array>

namespace {

// Weights in tenths, entry 1 first. A GRE section has no entry 1 and none
// above 36; the GMAT tables give 1 to 42.
constexpr std::array<int, 42> kGmat = {31, 18, 18, 15, 13, 13, 10, 10, 10, 7, 7, 7, 7, 5, 7, 7, 7, 6, 6, 6, 5,
                                       5,  5,  5,  5,  5,  5,  5,  5,  5,  5, 5, 5, 5, 5, 5, 5, 5, 2, 2, 2, 2};
constexpr std::array<int, 42> kGmatQuantFirstTest = {31, 31, 30, 10, 10, 10, 10, 8, 8, 7, 7, 7, 7, 5,
                                                     7,  7,  7,  6,  6,  6,  5,  5, 5, 5, 5, 5, 5, 5,
                                                     5,  5,  5,  5,  5,  5,  5,  5, 5, 5, 2, 2, 2, 2};
constexpr int kGreFirst = 2;
constexpr std::array<int, 35> kGre = {18, 15, 15, 13, 13, 13, 13, 13, 11, 11, 11, 11, 11, 11, 10, 10, 11, 10,
                                      10, 10, 10, 9,  9,  6,  8,  8,  8,  7,  1,  1,  1,  1,  1,  1,  1};

// Entry i of the table lands on question first + i as a Tenths of that count, so an entry of 18
// becomes a weight of 1.8.
template <std::size_t N> void write(Session &s, int first, const std::array<int, N> &tenths)
{
    for (std::size_t i = 0; i < N; ++i)
        s.QuestionWeight[first + int(i)] = Tenths::fromCount(tenths[i]);
}

} // namespace

void fillQuestionWeights(Session &s)
{
    if (isGre(s.TestKind)) {
        write(s, kGreFirst, kGre);
        return;
    }
    write(s, 1, kGmat);
    // The first-test table has all 42 entries and starts at question 1 too, so it replaces every
    // weight the general table just wrote.
    if (s.GmatQuantFirstTest == 1)
        write(s, 1, kGmatQuantFirstTest);
}
