#pragma once

#include <QWidget>

class QString;
namespace review {
struct PacingReplay;
}
namespace report {
struct TopicResults;
}

// The hand-painted charts as window controls, so the windows' forms can
// place them. Each paints what its window holds (set once, after the form
// is built; the window keeps it alive), at the control's size.

// The Pacing and Path picture, scaled to the control; the painter takes
// care of the screen's pixel ratio.
class PacingChartView : public QWidget {
    Q_OBJECT
public:
    explicit PacingChartView(QWidget *parent = nullptr);
    void paintFrom(const review::PacingReplay &replay, const QString &title);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const review::PacingReplay *replay_ = nullptr;
    const QString *title_ = nullptr;
};

// The Topics window's bars on white.
class TopicBarsView : public QWidget {
    Q_OBJECT
public:
    explicit TopicBarsView(QWidget *parent = nullptr);
    void paintFrom(const report::TopicResults &results);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const report::TopicResults *results_ = nullptr;
};
