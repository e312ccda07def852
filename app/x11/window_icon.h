#pragma once

#include <X11/Xlib.h>

// Gives the window the program's own icon, in every size the icon art is drawn in: the desktop
// takes the one that fits each place (title bar, task bar, window switcher) instead of scaling
// one up or down.
void set_window_icon(Display* display, Window window);
