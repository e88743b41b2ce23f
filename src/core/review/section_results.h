#pragma once

#include "core/review/scoring.h"

struct Session;

namespace review {

// Writes a finished section's results into its record (letters, right
// answers by group, section score, the kind's percentile column), so the
// answer page, a save, a print and the history all read the same ones.
// Done once as the section ends, a saved test is reviewed or a past attempt
// reopens; doing it again changes nothing.
scoring::Result recordResults(Session &s);

} // namespace review
