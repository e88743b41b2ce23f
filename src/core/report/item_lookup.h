#pragma once

#include "core/bank/topic.h"

#include <functional>
#include <optional>

// What the views of past attempts need to know of an item beyond the
// attempt's own record: its topic and its right answer. Both come from the
// bank of the attempt's practice test, so they are asked for by test number
// and bank index; tests hand in a small table of their own.
namespace report {

using TopicLookup = std::function<std::optional<bank::Topic>(int testNumber, int bankIndex)>;

struct ItemFacts {
    std::optional<bank::Topic> topic;
    int key = 0; // 1..5 for A..E; 0 when the bank has no such item
};
using ItemLookup = std::function<ItemFacts(int testNumber, int bankIndex)>;

} // namespace report
