#pragma once

#include "core/session/section_kind.h"

#include <QStringList>

// The section window's help page: the instructions, the timing, the question
// types and how to use the pacing guide during the section. A list of
// headings and paragraphs that the window joins with the separator in force.
// It stands beside the intro's pages, whose paragraphs it shares, and ends
// with the window's keys (core/access); the section's rules below need
// neither.
namespace section {

QStringList helpPage(SectionKind testKind); // GMAT for kinds 0 and 1, GRE otherwise

} // namespace section
