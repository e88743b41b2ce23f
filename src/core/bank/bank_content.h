#pragma once

#include "core/bank/bank_text.h"

#include <QString>

// The compiled-in banks of the practice tests (data/gre_math_test<N>.txt),
// each parsed once on first use. A test number without a bank of its own
// gets test 1's (see practicetests::contentOf).
namespace bank {

// The parsed bank a test number runs on. `errors` is empty for a sound build.
const ParseResult &delivered(int testNumber);

// The item at a bank index of that bank; null for an empty slot or an index
// outside the bank.
const Item *deliveredItem(int testNumber, int bankIndex);

// What the figure or chart above the item's stem shows, in words; empty when
// the item shows none.
QString figureOf(int testNumber, int bankIndex);

} // namespace bank
