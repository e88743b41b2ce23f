#pragma once

// The section a build runs. The numbers are the ones a build is configured
// with and the attempt history keeps, so they never change.
enum class SectionKind { GmatQuant = 0, GmatVerbal = 1, GreMath = 2, GreVerbal = 3, GreAnalytical = 4 };

inline constexpr int kSectionKinds = 5;

constexpr bool isGmat(SectionKind k)
{
    return k == SectionKind::GmatQuant || k == SectionKind::GmatVerbal;
}
constexpr bool isGre(SectionKind k)
{
    return !isGmat(k);
}

// Sections of numbers and figures; the others are read (verbal, analytical)
// and lay their questions out for longer text.
constexpr bool isQuantitative(SectionKind k)
{
    return k == SectionKind::GmatQuant || k == SectionKind::GreMath;
}
