#pragma once

#include "core/session/build_config.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The GRE Math practice tests the program carries. Each has a bank of its
// own, a saved test of its own and a place in the intro's choice; any other
// test number runs on test 1's items.
namespace practicetests {

inline constexpr std::array<int, 3> kNumbers{1, 2, 3};

constexpr bool isPracticeTest(int testNumber)
{
    return testNumber >= kNumbers.front() && testNumber <= kNumbers.back();
}

// The test whose items (and saved test) a test number uses: itself for a
// practice test, test 1 for every other number.
constexpr int contentOf(int testNumber)
{
    return isPracticeTest(testNumber) ? testNumber : kNumbers.front();
}

// The build that "--test N" asks for, or why the value is refused.
struct OptionRead {
    std::optional<BuildConfig> config;
    QString error;
};
OptionRead buildForTestOption(QStringView value);

} // namespace practicetests
