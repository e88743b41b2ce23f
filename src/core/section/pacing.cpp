#include "core/section/pacing.h"

#include "core/session/number_text.h"
#include "core/session/session.h"

#include <algorithm>
#include <cmath>

namespace section {

void runPace(Session &s)
{
    const int k = s.PaceQuestion;
    if (k < 1 || k >= Session::kQuestionSlots)
        return;
    const double to = s.PaceSchedule[k];
    s.PaceTenths = paceTenths(s.PaceSchedule[k - 1], to, s.ElapsedSeconds);
    if (s.ElapsedSeconds > to)
        s.PaceQuestion = k + 1;
}

int paceTenths(double from, double to, double elapsed)
{
    // The schedules rise strictly and the section expires before the last
    // entry, so the span is positive; a zero span shows no progress rather
    // than dividing by it.
    double tenths = to > from ? (elapsed - from) / (to - from) * 10.0 : 0.0;
    tenths = std::clamp(std::floor(tenths), -1.0e6, 1.0e6);
    return int(tenths) == 10 ? 9 : int(tenths);
}

QString paceCaption(int paceQuestion, int paceTenths)
{
    return signedText(paceQuestion) + QStringLiteral(" .") + signedText(paceTenths);
}

} // namespace section
