#pragma once

class Coordinator;
namespace scoring {
struct Result;
}

// Keeps a section that has just ended in the section window in the history,
// once: nothing happens for a reviewed test, a past attempt, or a page
// built again. A history that cannot be used is told in one box and costs
// nothing else; a damaged one set aside is told as well. The section's
// facts take its time used and the moment it was recorded.
void recordFinishedSection(Coordinator &windows, const scoring::Result &result);
