#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The four topics of the quantitative section; every item of every bank is
// tagged with one, so results can be told by topic across attempts.
namespace bank {

enum class Topic : unsigned char { Arithmetic, Algebra, Geometry, DataAnalysis };

inline constexpr std::array kTopics{Topic::Arithmetic, Topic::Algebra, Topic::Geometry, Topic::DataAnalysis};

// "arithmetic", "algebra", "geometry", "data analysis": the words of the bank
// files and of every view that names a topic.
QString topicName(Topic t);
std::optional<Topic> topicFromName(QStringView name);

// The topic of the item at `bankIndex` of practice test `testNumber`'s bank;
// none for an empty slot or an index outside the bank.
std::optional<Topic> topicOf(int testNumber, int bankIndex);

} // namespace bank
