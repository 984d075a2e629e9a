#pragma once

#include <QIcon>

// The program's icon. Each size is read from its picture only when a window
// or the desktop first asks for it, so no picture is decoded before the first
// window. Windows are offered the sizes a title bar and a task switcher show
// (16 to 64 pixels); larger ones are still there for whoever asks, and the
// desktop entry's icon serves the launchers.
QIcon ProgramIcon();
