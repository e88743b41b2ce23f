#pragma once

struct Session;

// When the section window's next tick can leave something different from the
// last one. Every figure the tick shows follows from the time of day and the
// record, so a tick between the moments named here would only set again what
// is already there.
namespace section {

// The longest the window goes without a tick: midnight or a corrected system
// clock is taken in at most this long after it happens.
constexpr int kLongestSleepMs = 1000;

// What the last tick leaves for the schedule besides the record.
struct LastTick {
    double timeOfDay = 0.0; // the reading it took
    // It rewrote the bank after it had shown the question (new separators):
    // the next tick shows the new texts.
    bool bankRecomposed = false;
    // It waited in a message box, so its reading is old.
    bool waitedInBox = false;
};

// Milliseconds from the last tick to the first later millisecond at which a
// tick can change something, judged from the record as that tick left it.
// While the clock runs: the next step of the TIMELEFT caption (a whole
// minute while kWholeMinutesFrom minutes or more remain, every second below
// that, the expiry among them), of the pacing figure, of the start label,
// and the next whole second of time used, which CONFIRM records. While it
// stands: the next even second of the time of day, which blanks the flash
// label, and the millisecond after it. 1 to kLongestSleepMs.
int msToNextTick(const Session &s, const LastTick &last);

} // namespace section
