#pragma once

class Coordinator;
namespace scoring {
struct Result;
}

// Keeps a section that has just ended in the section window in the history
// (called once, as it ends; never for a reviewed test or a past attempt).
// A history that cannot be used is told in one box and costs
// nothing else; a damaged one set aside is told as well. The section's
// facts take its time used and the moment it was recorded.
void recordFinishedSection(Coordinator &windows, const scoring::Result &result);
