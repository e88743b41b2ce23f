#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs `action` once, in the event loop's turn after the window of the
// shown `widget` is on screen (exposed), so work the first window does not
// need waits until that window has reached the screen. Should the window go
// before it is exposed, the action runs in the turn after it goes.
void afterOnScreen(QWidget *widget, std::function<void()> action);

} // namespace ui
