#pragma once

class QString;

// The width a window needs for the window manager to show its title whole
// in the title bar, beside the window's icon and its buttons.
int TitleBarWidth(const QString& title);

// The height the window manager adds to a window above and below its client
// area: the title bar and the borders, about.
int WindowFrameHeight();
