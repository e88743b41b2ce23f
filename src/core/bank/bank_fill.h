#pragma once

#include "core/bank/bank_content.h"

struct Session;

// Writes the items of the record's practice test (bank indices 4 to 28, 29
// to 56 and 60 to 84) into the bank arrays of the record, composed with the
// record's BlankLine and LineBreak. Tests 1, 2 and 3 have banks of their
// own; any other test number gets test 1's items, whatever the section kind.
// The section window runs it on every running tick, so a fill of the bank and
// separators the record already holds returns at once. True when it
// rewrote the bank.
bool fillBank(Session &s);
