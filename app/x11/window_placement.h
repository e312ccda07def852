#pragma once

#include <X11/Xlib.h>

// Where a desktop puts the window: its client area at the place asked for, its frame around it.
//
// A framing window manager puts the frame, not the client area, where a new window asks to be,
// unless the window's size hints say the asked place is the client area's own (static gravity,
// which the window asks for as it is made). Some window managers follow that only for a move
// asked once the window is framed, so the window asks again then, once. A window manager that
// keeps the whole title bar on the screen puts the client area as near as it allows, and is left
// to it: the window never moves later.

// Once the window is shown: if a window manager framed it and its client area is elsewhere than
// (x, y), asks once to move it there. Nothing to do on a desktop without a framing window manager.
void put_client_area_in_place(Display* display, Window window, int x, int y);
