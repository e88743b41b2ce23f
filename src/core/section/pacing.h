#pragma once

#include <QString>

struct Session;

// The pacing guide's figure on the section window: the question the schedule
// says the candidate should be on, and how far through it, in tenths.
namespace section {

// The running tick's pacing step: PaceTenths from the time used inside the
// allotment of PaceQuestion, then PaceQuestion moves on by at most one when
// that allotment has run out.
void runPace(Session &s);

// The tenths of the allotment from `from` to `to` seconds used up at
// `elapsed`, rounded down; its very end still shows 9.
int paceTenths(double from, double to, double elapsed);

// " 5 . 3": the question and the tenths, each with its sign blank.
QString paceCaption(int paceQuestion, int paceTenths);

// The red explanation stands for the first 20 seconds; after that the
// section's name takes its place.
constexpr double kStartLabelSeconds = 20.0;
inline bool showsSectionName(double elapsedSeconds)
{
    return elapsedSeconds > kStartLabelSeconds;
}

} // namespace section
