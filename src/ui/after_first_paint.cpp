#include "ui/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace ui {

namespace {

// Watches its widget for the first paint, then hands the action to the
// event loop: the painted window reaches the screen first.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget *widget, std::function<void()> action) : QObject(widget), action_(std::move(action))
    {
        widget->installEventFilter(this);
    }
    ~FirstPaintWatch() override
    {
        if (action_)
            QTimer::singleShot(0, std::move(action_));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && action_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, std::exchange(action_, nullptr));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void afterFirstPaint(QWidget *widget, std::function<void()> action)
{
    new FirstPaintWatch(widget, std::move(action));
}

} // namespace ui
