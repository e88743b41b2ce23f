/*
 * Converts topics to and from their names through one table indexed by each Topic's value, and
 * looks up the topic of a delivered bank item.
 */
#include "core/bank/topic.h"

#include "core/bank/bank_content.h"

namespace bank {

namespace {

// The order must follow the Topic enum, since each topic's value is its index here.
constexpr std::array<const char *, kTopics.size()> kNames{"arithmetic", "algebra", "geometry", "data analysis"};

} // namespace

QString topicName(Topic t)
{
    return QString::fromLatin1(kNames[static_cast<std::size_t>(t)]);
}

std::optional<Topic> topicFromName(QStringView name)
{
    for (Topic t : kTopics)
        if (name == QLatin1String(kNames[static_cast<std::size_t>(t)]))
            return t;
    return std::nullopt;
}

std::optional<Topic> topicOf(int testNumber, int bankIndex)
{
    const Item *item = deliveredItem(testNumber, bankIndex);
    return item ? std::optional(item->topic) : std::nullopt;
}

} // namespace bank
