/*
 * Wraps the Pacing and Path painter and the topic bars painter as widgets: paintFrom stores
 * pointers to the window's data, and each paintEvent draws from them at the widget's current size.
 * A view paints nothing until paintFrom has been called.
 */
#include "ui/chart_views.h"

#include "core/report/topic_results.h"
#include "core/review/pacing_replay.h"
#include "ui/pacing_chart.h"
#include "ui/topic_bars.h"

#include <QPainter>

PacingChartView::PacingChartView(QWidget *parent) : QWidget(parent)
{
    // Half the design size is the smallest the chart may shrink to.
    setMinimumSize((pacingchart::kDesignSize / 2).toSize());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PacingChartView::paintFrom(const review::PacingReplay &replay, const QString &title)
{
    // Only pointers are kept, so the replay and title must outlive the view; no repaint is asked
    // for here.
    replay_ = &replay;
    title_ = &title;
}

QSize PacingChartView::sizeHint() const
{
    return pacingchart::kDesignSize.toSize();
}

void PacingChartView::paintEvent(QPaintEvent *)
{
    if (!replay_)
        return;
    QPainter p(this);
    pacingchart::paint(p, rect(), *replay_, *title_);
}

TopicBarsView::TopicBarsView(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(100);
}

void TopicBarsView::paintFrom(const report::TopicResults &results)
{
    results_ = &results;
}

void TopicBarsView::paintEvent(QPaintEvent *)
{
    if (!results_)
        return;
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The bars are inset 8 pixels left and right and 4 top and bottom inside the white fill.
    topicbars::paint(p, QRectF(rect()).adjusted(8, 4, -8, -4), *results_, true);
}
