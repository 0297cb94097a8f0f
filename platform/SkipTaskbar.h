#pragma once

class QWidget;

// Asks the desktop to leave a window off its taskbar and task lists. It must come
// before each mapping of the window: the window manager drops the states of a
// window it unmaps, and Qt keeps the ones it finds when it maps one. Does nothing
// off X11.
void AskToSkipTaskbar(QWidget& window);
