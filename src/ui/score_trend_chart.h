#pragma once

#include "core/history/score_trend.h"

#include <QWidget>

#include <optional>

// The History window's score trend, painted by hand like the pacing chart:
// one marker per attempt, oldest on the left, its shape telling the skill
// level (triangle Low, disc Medium, square High, diamond not known), the
// selected attempt ringed; each marked with its time of day, and the date
// where a new day begins.
class ScoreTrendChart : public QWidget {
    Q_OBJECT
public:
    explicit ScoreTrendChart(QWidget *parent = nullptr);

    void setTrend(const ScoreTrend &trend, const QString &kindName);
    void setSelected(std::optional<qint64> id);
    const ScoreTrend &trend() const { return trend_; }

    static constexpr QRgb kPointColour = 0xFF0072B2;
    static constexpr QRgb kSelectedColour = 0xFFE69F00;

    // Where attempt `index` (oldest 0) of `count` and a score lie in a chart
    // of this size.
    static QPointF pointAt(const QSizeF &size, const ScoreTrend &trend, int index, double score);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScoreTrend trend_;
    QString kindName_;
    std::optional<qint64> selected_;
};
