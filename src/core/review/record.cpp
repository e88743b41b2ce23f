/*
 * Clamps the set size to the grid's rows and reads any out-of-range question or bank index as item
 * 0.
 */
#include "core/review/record.h"

#include "core/session/session.h"

#include <algorithm>

namespace review {

int questionCount(const Session &s)
{
    return std::clamp(int(s.SetSize), 0, kRows);
}

int itemOf(const Session &s, int q)
{
    if (q < 0 || q >= Session::kQuestionSlots)
        return 0;
    const int b = s.BankIndex[std::size_t(q)];
    return b > 0 && b < Session::kBankSlots ? b : 0;
}

} // namespace review
