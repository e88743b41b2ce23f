/*
 * Paints topic results as horizontal bars with QPainter into whatever rectangle it is given.
 * preferredHeight sizes the area from the number of topics. paint lays out a header row with a
 * percent scale and a legend, then one row per topic: its label, its share bar, a tick for the
 * other questions' share, its count and, when asked, a trend drawn by paintTrend. Every x position
 * comes from one mapping of 0 to 100% onto the bar span, so the scale, the bars and the ticks line
 * up.
 */
#include "ui/topic_bars.h"

#include "core/report/topic_results.h"
#include "ui/chart_style.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace topicbars {

namespace {

using chartstyle::font;
using chartstyle::kGrid;
using chartstyle::kQuiet;
using chartstyle::kText;

constexpr double kRowPitch = 24;
constexpr double kHeadRow = 22; // the scale and the legend
constexpr double kLabelWidth = 96;
// Room right of the bars for the others' legend and each row's "right of seen" count.
constexpr double kCountWidth = 92;
constexpr double kTrendWidth = 120;

QPen pen(QRgb colour, double width)
{
    // Flat caps end a line exactly at its points, so ticks and gridlines don't run past them by
    // half their width.
    return QPen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::FlatCap);
}

// The share right in each of the last attempts, 0 to 100% from bottom to top.
void paintTrend(QPainter &p, const QRectF &box, const report::TopicResult &t)
{
    // The 0% and 100% lines are drawn before the empty check, so a topic with no attempts still
    // shows the trend's frame.
    p.setPen(pen(kGrid, 1));
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topLeft(), box.topRight());
    const int n = int(t.recent.size());
    if (n == 0)
        return;
    auto at = [&](int i, int percent) {
        // One attempt sits in the middle; more are spread across the box with 6 px kept clear at
        // each side. A 116 px box with 5 attempts puts them 26 px apart, from left+6 to left+110.
        const double x = n == 1 ? box.center().x() : box.left() + 6 + i * (box.width() - 12) / (n - 1);
        return QPointF(x, box.bottom() - percent / 100.0 * box.height());
    };
    QPolygonF line;
    // The brush fills the dots drawn after the line; drawPolyline fills nothing, and the brush is
    // cleared again at the end.
    p.setBrush(QColor::fromRgba(kShareColour));
    for (int i = 0; i < n; ++i) {
        // An attempt with no share is left out, so the line joins its neighbours straight across
        // the gap.
        if (!t.recent[std::size_t(i)])
            continue;
        line << at(i, *t.recent[std::size_t(i)]);
    }
    p.setPen(pen(kShareColour, 1.4));
    p.drawPolyline(line);
    p.setPen(Qt::NoPen);
    for (const QPointF &c : line)
        p.drawEllipse(c, 2.6, 2.6);
    p.setBrush(Qt::NoBrush);
}

} // namespace

double preferredHeight(const report::TopicResults &r)
{
    // The header row plus one standard pitch per topic: 5 topics want 22 + 5 × 24 = 142.
    return kHeadRow + kRowPitch * double(r.topics.size());
}

void paint(QPainter &p, const QRectF &area, const report::TopicResults &r, bool withTrend)
{
    // Saved here and restored at the end, so the caller's pen, brush, font and hints come back
    // unchanged.
    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // At least one row, so an empty result never divides by zero below.
    const int rows = std::max<int>(int(r.topics.size()), 1);
    // Rows share the height below the header but never grow past 1.5 times the usual pitch: 4
    // topics in a 200 px area give 178 / 4 = 44.5, capped at 36.
    const double pitch = std::min(kRowPitch * 1.5, (area.height() - kHeadRow) / rows);
    const double trendWidth = withTrend ? kTrendWidth : 0;
    const double barLeft = area.left() + kLabelWidth;
    // With the trend, the bars also leave room for the trend column and a 12 px gap. barWidth
    // keeps at least 10, so a narrow area never gets a negative span.
    const double barRight = area.right() - kCountWidth - trendWidth - (withTrend ? 12 : 0);
    const double barWidth = std::max(barRight - barLeft, 10.0);
    auto xOf = [&](int percent) { return barLeft + percent / 100.0 * barWidth; };
    const double top = area.top() + kHeadRow;
    const double bottom = top + pitch * rows;

    // The scale, the ends kept inside the bars' width, with the legend on its
    // line: the bar is the topic's share, the tick every other question's.
    p.setFont(font(10));
    for (const int percent : {0, 25, 50, 75, 100}) {
        p.setPen(pen(kGrid, 1));
        p.drawLine(QPointF(xOf(percent), top), QPointF(xOf(percent), bottom));
        p.setPen(QColor::fromRgba(kQuiet));
        const Qt::Alignment align = percent == 0 ? Qt::AlignLeft : percent == 100 ? Qt::AlignRight : Qt::AlignHCenter;
        // Each label box is 40 wide. The 0% label starts at its line, the 100% label ends at it,
        // and the rest are centred on theirs, so no label leaves the bar span.
        const double left = percent == 0 ? xOf(0) : percent == 100 ? xOf(100) - 40 : xOf(percent) - 20;
        p.drawText(QRectF(left, area.top() + 4, 40, 14), align | Qt::AlignVCenter, QStringLiteral("%1%").arg(percent));
    }
    p.fillRect(QRectF(area.left() + 2, area.top() + 7, 10, 8), QColor::fromRgba(kShareColour));
    p.setPen(QColor::fromRgba(kQuiet));
    p.drawText(QRectF(area.left() + 16, area.top() + 4, kLabelWidth - 18, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("share right"));
    p.setPen(pen(kOthersColour, 2));
    p.drawLine(QPointF(barRight + 8, area.top() + 5), QPointF(barRight + 8, area.top() + 17));
    p.setPen(QColor::fromRgba(kQuiet));
    p.drawText(QRectF(barRight + 14, area.top() + 4, kCountWidth - 14, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("the others"));
    if (withTrend)
        p.drawText(QRectF(area.right() - trendWidth, area.top() + 4, trendWidth, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("last attempts"));

    for (int i = 0; i < int(r.topics.size()); ++i) {
        const report::TopicResult &t = r.topics[std::size_t(i)];
        const double rowTop = top + i * pitch;
        const QRectF row(area.left(), rowTop, area.width(), pitch);
        // Every other row is shaded, starting with the second.
        if (i % 2 == 1)
            p.fillRect(row, QColor(0xF6, 0xF6, 0xF6));
        p.setFont(font(11));
        p.setPen(QColor::fromRgba(kText));
        p.drawText(QRectF(area.left() + 2, rowTop, kLabelWidth - 8, pitch), Qt::AlignLeft | Qt::AlignVCenter,
                   report::topicLabel(t));

        // A bar takes 55% of the pitch, up to 14 px, and is centred in its row: a pitch of 24
        // gives 13.2.
        const double barHeight = std::min(pitch * 0.55, 14.0);
        const double barTop = rowTop + (pitch - barHeight) / 2;
        // A topic with no share gets no bar. The tick needs the topic to have been seen and the
        // others' share to be present.
        if (t.figures.sharePercent)
            p.fillRect(QRectF(QPointF(barLeft, barTop), QPointF(xOf(*t.figures.sharePercent), barTop + barHeight)),
                       QColor::fromRgba(kShareColour));
        if (t.figures.seen > 0 && t.others.sharePercent) {
            p.setPen(pen(kOthersColour, 2));
            const double x = xOf(*t.others.sharePercent);
            p.drawLine(QPointF(x, rowTop + 2), QPointF(x, rowTop + pitch - 2));
        }
        p.setFont(font(10));
        // A topic that was never seen reads "not seen" in the quieter colour.
        p.setPen(QColor::fromRgba(t.figures.seen > 0 ? kText : kQuiet));
        const QString count = t.figures.seen > 0 ? QStringLiteral("%1 of %2").arg(t.figures.right).arg(t.figures.seen)
                                                 : QStringLiteral("not seen");
        p.drawText(QRectF(barRight + 6, rowTop, kCountWidth - 6, pitch), Qt::AlignLeft | Qt::AlignVCenter, count);
        if (withTrend)
            paintTrend(p, QRectF(area.right() - trendWidth, rowTop + 4, trendWidth - 4, pitch - 8), t);
    }
    p.restore();
}

} // namespace topicbars
