#pragma once

// How a section came to its answer page: the last question confirmed, End
// Section, or the clock running out. The numbers are kept in the history
// file, so they never change.
enum class SectionEnd { Finished = 0, EndedEarly = 1, TimeOut = 2 };
