#pragma once

// The two start-up values that decide what a build runs. The delivered
// build is compiled with kDeliveredBuild and nothing changes it at run time;
// tests hand other values to the same code.
struct BuildConfig {
    int testKind;   // 0 GMAT Quantitative, 1 GMAT Verbal, 2 GRE Math, 3 GRE Verbal, 4 GRE Analytical
    int testNumber; // the practice test within the series; 1 is the free first test
};

inline constexpr BuildConfig kDeliveredBuild{2, 1};
