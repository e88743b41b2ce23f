#pragma once

#include "core/session/section_kind.h"

// The two start-up values that decide what a build runs. The delivered
// build is compiled with kDeliveredBuild and nothing changes it at run time;
// tests hand other values to the same code.
struct BuildConfig {
    SectionKind testKind;
    int testNumber; // the practice test within the series; 1 is the free first test
};

inline constexpr BuildConfig kDeliveredBuild{SectionKind::GreMath, 1};
