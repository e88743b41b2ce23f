#pragma once

#include "core/bank/bank_text.h"

struct Session;

// Writes the delivered items (GRE Math, test 1: bank indices 4 to 28, 29 to
// 56 and 60 to 84) into the bank arrays of the record, composed with the
// record's BlankLine and LineBreak. Every configuration gets the same items.
// The section window runs it on every running tick, so a fill with the
// separators the bank already holds returns at once. True when it rewrote
// the bank.
bool fillBank(Session &s);

namespace bank {

// The compiled-in content, parsed once. `errors` is empty for a sound build.
const ParseResult &delivered();

} // namespace bank
