#pragma once

#include <functional>

class QWidget;

// Runs the action once the top-level window is on screen: after its first
// expose event has painted it, from the event loop. A minimised window is
// never exposed: for it the action runs from the event loop at once.
void RunWhenOnScreen(QWidget& window, std::function<void()> action);
