#pragma once

#include <X11/Xlib.h>

// Once the window is shown: asks the window manager to make it the active window, the way window
// managers want to be asked, as an application's request with the X server's time of the request.
// Most managers focus a new window by themselves, but not all do in every case (one still starting
// as the window appears may take it in as it found it, without the focus). A request with a time
// of 0 is one mutter logs as a buggy client's. Nothing happens without a window manager.
void ask_for_activation(Display* display, Window window);
