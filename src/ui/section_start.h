#pragma once

class Coordinator;
enum class SkillLevel;

// Starting a section: the steps the intro window takes at its own moments
// (its load, a level chosen, Start), and all of them in one call for what
// starts a section without the intro window: the window tests, the
// screenshot program and the benchmarks.

// The record as the program's start-up leaves it: configured for the build,
// the question weights filled, the screen's width noted.
void prepareSection(Coordinator &w);

// A skill level chosen: the record's schedule, and the level the answer
// page's Pacing and Path and the history keep (the record keeps none).
void chooseSectionLevel(Coordinator &w, SkillLevel level);

// Start: the clock runs and the section window shows.
void beginSection(Coordinator &w);

// A section at `level` on a fresh run, as the intro window leaves it after
// Start.
void startSection(Coordinator &w, SkillLevel level);
