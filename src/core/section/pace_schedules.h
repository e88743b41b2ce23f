#pragma once

#include "core/session/section_kind.h"

#include "core/session/tenths.h"

#include <QString>

#include <span>

struct Session;

enum class SkillLevel { Low, Medium, High };

// "Low", "Medium", "High", as the intro window's options begin.
QString skillLevelName(SkillLevel level);

// The adaptive score every section starts from, in the middle set.
inline constexpr Tenths kStartScore = Tenths::fromCount(300);

// The pacing guide's schedule for a section and level: entry n is the
// second of the section by which question n should be finished.
std::span<const int> paceSchedule(SectionKind testKind, SkillLevel level);

// Installs a skill level: section length, schedule, set size, section label
// and the start values of the adaptive state. The last choice wins.
void chooseSkillLevel(Session &s, SkillLevel level);
