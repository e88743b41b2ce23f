#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs `action` once, in the event loop's turn after `widget` is first
// painted, so work the first window does not need waits until that window
// is on screen. Should the widget go before it is painted, the action
// runs in the turn after it goes.
void afterFirstPaint(QWidget *widget, std::function<void()> action);

} // namespace ui
