#pragma once

#include "core/report/item_lookup.h"

struct Session;

namespace report {

// Fills the bank arrays of `s` with the items of practice test
// `testNumber`, composed with the answer page's line breaks. Every view of
// a past attempt gets the attempt's items here, so each reads its own
// test's bank.
void fillBankOfTest(Session &s, int testNumber);

// Topic and key of the items of any practice test: the keys from that
// test's bank (each bank filled once, on first use), the topics from
// `topicOf`.
ItemLookup bankItems(TopicLookup topicOf);

} // namespace report
