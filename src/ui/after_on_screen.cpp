#include "ui/after_on_screen.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace ui {

namespace {

// Watches a window for its first exposure, then hands the action to the
// event loop. A widget paints itself before its window is shown, so an
// exposed window has its content.
class ExposeWatch final : public QObject {
public:
    ExposeWatch(QWindow *window, std::function<void()> action) : QObject(window), action_(std::move(action))
    {
        window->installEventFilter(this);
    }
    ~ExposeWatch() override
    {
        if (action_)
            QTimer::singleShot(0, std::move(action_));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && action_ && static_cast<QWindow *>(watched)->isExposed()) {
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

void afterOnScreen(QWidget *widget, std::function<void()> action)
{
    QWindow *window = widget->windowHandle();
    if (!window || window->isExposed())
        QTimer::singleShot(0, std::move(action));
    else
        new ExposeWatch(window, std::move(action));
}

} // namespace ui
