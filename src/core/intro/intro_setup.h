#pragma once

#include "core/section/pace_schedules.h"
#include "core/session/build_config.h"

#include <QString>

#include <optional>

struct Session;

// The start-up configuration as the intro window needs it, and running it
// again when the candidate picks another practice test there.
namespace introtexts {

// What the intro window shows for the configuration in the record.
struct IntroSetup {
    QString title;              // the title label
    QString pageText;           // the text area's start-up text, joined with the BlankLine in force
    bool howToBuyShown = false; // the How to buy button
};

// The record's part of the start-up configuration (the build's values and
// flags, the first separator, the question weights) and what the intro
// window shows for it. The screen width and the skill level are not touched.
IntroSetup configureIntro(Session &s, BuildConfig config);

// Configures the record for another practice test of the same section, as a
// build for that test starts up, and installs the skill level again: the
// start-up configuration writes the section's start values, which a level
// choice has to follow. Whatever reads the test number afterwards (bank,
// layout, explanations, links, messages, saved test) follows the new one.
IntroSetup choosePracticeTest(Session &s, int testNumber, std::optional<SkillLevel> level);

} // namespace introtexts
