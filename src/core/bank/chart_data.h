#pragma once

#include <array>

// The bar chart above the stems of question 9 (bank indices 9, 37, 65): the
// number of cars a dealer sold in each of five months. The picture is drawn
// from these values and the three items are worked from them.
namespace bank::chart {

struct Bar {
    const char *label;
    int value;
};

inline constexpr const char *kTitle = "Cars sold";
inline constexpr std::array<Bar, 5> kBars{{
    {"Jan", 45},
    {"Feb", 30},
    {"Mar", 50},
    {"Apr", 40},
    {"May", 55},
}};

} // namespace bank::chart
