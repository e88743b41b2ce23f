/*
 * Paints a score trend by hand on a white widget: a heading with a legend of the level markers,
 * grid lines with score labels at each step from low to high, a grey line through one point per
 * attempt, each point's marker with a ring on the selected attempt, and time and date labels
 * below. plotOf carves the plot out of the widget by fixed margins, and pointAt maps an attempt
 * index and a score into it for both the grid and the points. setTrend and setSelected store their
 * values and schedule a repaint.
 */
#include "ui/score_trend_chart.h"

#include "ui/chart_style.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLeft = 52;
constexpr double kRight = 18;
constexpr double kTop = 30;
constexpr double kBottom = 36; // the time of day, and the date below it

using chartstyle::kGrid;
using chartstyle::kQuiet;
using chartstyle::kText;
constexpr QRgb kLine = 0xFFA0A0A0;

// Width and height are floored at 1, so a widget smaller than its margins still gives a positive
// plot and pointAt never divides by zero.
QRectF plotOf(const QSizeF &size)
{
    return QRectF(kLeft, kTop, std::max(size.width() - kLeft - kRight, 1.0),
                  std::max(size.height() - kTop - kBottom, 1.0));
}

// The level's marker, about 10 units across.
void marker(QPainter &p, QPointF c, std::optional<SkillLevel> level)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(ScoreTrendChart::kPointColour));
    // An attempt with no known level gets the diamond; the legend's last entry shows the same
    // shape.
    if (!level) {
        p.drawPolygon(QPolygonF{c + QPointF(0, -6), c + QPointF(6, 0), c + QPointF(0, 6), c + QPointF(-6, 0)});
        return;
    }
    switch (*level) {
    case SkillLevel::Low:
        p.drawPolygon(QPolygonF{c + QPointF(0, -6), c + QPointF(5.5, 4.5), c + QPointF(-5.5, 4.5)});
        break;
    case SkillLevel::Medium:
        p.drawEllipse(c, 5, 5);
        break;
    case SkillLevel::High:
        p.drawRect(QRectF(c - QPointF(4.5, 4.5), QSizeF(9, 9)));
        break;
    }
}

} // namespace

ScoreTrendChart::ScoreTrendChart(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(160);
}

void ScoreTrendChart::setTrend(const ScoreTrend &trend, const QString &kindName)
{
    trend_ = trend;
    kindName_ = kindName;
    update();
}

void ScoreTrendChart::setSelected(std::optional<qint64> id)
{
    selected_ = id;
    update();
}

QPointF ScoreTrendChart::pointAt(const QSizeF &size, const ScoreTrend &trend, int index, double score)
{
    const QRectF plot = plotOf(size);
    // Each attempt gets an equal slot and sits at its centre: 4 attempts across 400 pixels give
    // 100-pixel slots, index 0 at left + 50. The count is floored at 1 so an empty trend still
    // yields a position, which the grid uses.
    const int count = std::max(int(trend.points.size()), 1);
    const double x = plot.left() + (index + 0.5) * plot.width() / count;
    // Scores outside low..high are clamped onto the plot's edge; the span is floored at 1 when low
    // equals high. With low 130, high 170 and score 150, y lands halfway up the plot.
    const double span = std::max(trend.high - trend.low, 1);
    const double y =
        plot.bottom() - (std::clamp(score, double(trend.low), double(trend.high)) - trend.low) / span * plot.height();
    return {x, y};
}

void ScoreTrendChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF plot = plotOf(size());

    p.setFont(chartstyle::font(12, true));
    p.setPen(QColor::fromRgba(kText));
    p.drawText(QRectF(8, 4, width() - 16, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1 score, oldest attempt on the left").arg(kindName_));

    // The legend of the markers, on the heading's line to the right.
    const std::optional<SkillLevel> entries[] = {SkillLevel::Low, SkillLevel::Medium, SkillLevel::High, std::nullopt};
    p.setFont(chartstyle::font(11));
    double x = width() - 8;
    // The legend is laid out from the right edge leftwards, so the last entry ends at the right;
    // each step takes the text's width plus 4, puts the marker 9 pixels left of the text, then
    // leaves a 26-pixel gap.
    for (auto e = std::rbegin(entries); e != std::rend(entries); ++e) {
        const QString text = *e ? skillLevelName(**e) : QStringLiteral("level not known");
        const double w = p.fontMetrics().horizontalAdvance(text) + 4;
        x -= w;
        p.setPen(QColor::fromRgba(kText));
        p.drawText(QRectF(x, 4, w, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
        marker(p, QPointF(x - 9, 14), *e);
        x -= 26;
    }

    p.setFont(chartstyle::font(10));
    for (int v = trend_.low; v <= trend_.high; v += trend_.step) {
        // Only y is used here, so any index serves.
        const double y = pointAt(size(), trend_, 0, v).y();
        p.setPen(QPen(QColor::fromRgba(kGrid), 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(QColor::fromRgba(kQuiet));
        p.drawText(QRectF(0, y - 7, kLeft - 6, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    p.setPen(QPen(QColor::fromRgba(kQuiet), 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());

    const int count = int(trend_.points.size());
    // With no attempts the grid and axis are still drawn and a note fills the plot instead of the
    // line.
    if (count == 0) {
        p.setFont(chartstyle::font(12));
        p.setPen(QColor::fromRgba(kQuiet));
        p.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("No %1 attempt yet. Each section you finish is kept here.").arg(kindName_));
        return;
    }

    QPolygonF line;
    for (int i = 0; i < count; ++i)
        line << pointAt(size(), trend_, i, trend_.points[std::size_t(i)].score);
    p.setPen(QPen(QColor::fromRgba(kLine), 1.2));
    p.drawPolyline(line);

    p.setFont(chartstyle::font(10));
    for (int i = 0; i < count; ++i) {
        const TrendPoint &t = trend_.points[std::size_t(i)];
        // A selection of nullopt never equals an attempt's id, so nothing is ringed.
        if (selected_ == t.id) {
            p.setPen(QPen(QColor::fromRgba(kSelectedColour), 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(line[i], 9, 9);
        }
        marker(p, line[i], t.level);
    }
    // Under the markers, as many as fit side by side.
    const double slot = plot.width() / count;
    p.setPen(QColor::fromRgba(kQuiet));
    // ceil(70 / slot) is how many slots a 70-pixel label spans, e.g. 3 for 30-pixel slots;
    // trendLabels gets it to pick which attempts carry labels.
    for (const TrendLabel &label : trendLabels(trend_, int(std::ceil(70 / slot)))) {
        const double x = line[label.index].x();
        // Time on the first line and date 13 pixels below, both centred on the point inside the
        // bottom margin.
        p.drawText(QRectF(x - 40, plot.bottom() + 4, 80, 14), Qt::AlignHCenter | Qt::AlignTop, label.time);
        p.drawText(QRectF(x - 40, plot.bottom() + 17, 80, 14), Qt::AlignHCenter | Qt::AlignTop, label.date);
    }
}
