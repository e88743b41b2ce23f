#pragma once

#include <QRectF>
#include <QRgb>

class QPainter;
namespace report {
struct TopicResults;
}

// Results by topic as bars, painted by hand like the other charts, on any
// device (the Topics window, a report page): one row per topic, its share
// right as a bar from 0 to 100%, the share of every other question as a
// tick across it, the count beside it, and where asked the share right in
// each of the last attempts as a small line.
namespace topicbars {

inline constexpr QRgb kShareColour = 0xFF0072B2;
inline constexpr QRgb kOthersColour = 0xFF303030;

// The height the rows want at a width's usual row pitch.
double preferredHeight(const report::TopicResults &r);

void paint(QPainter &p, const QRectF &area, const report::TopicResults &r, bool withTrend);

} // namespace topicbars
