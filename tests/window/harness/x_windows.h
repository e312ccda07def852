#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/harness/rgb_image.h"

// Reading windows and pixels of an X server, and the two things a window manager does to a
// window that the tests need: activating it and asking it to close.

struct ClientGeometry {
  int x = 0, y = 0, width = 0, height = 0;
};

// _NET_WM_NAME (UTF-8) if the window has one, else WM_NAME; empty when it has neither.
std::string window_caption(Display* display, Window window);

// Viewable top-level windows (children of the root) with their captions, for failure messages.
std::vector<std::pair<Window, std::string>> top_level_windows(Display* display);

// The viewable top-level window with this exact caption, polling until `timeout`.
std::optional<Window> wait_for_window(Display* display, const std::string& caption, std::chrono::milliseconds timeout);

// True once the window no longer exists or is no longer viewable, polling until `timeout`.
bool wait_for_window_gone(Display* display, Window window, std::chrono::milliseconds timeout);

// The client area's size and its top-left corner in screen coordinates.
ClientGeometry client_geometry(Display* display, Window window);

// What a window manager does when a new window becomes the active one.
void give_focus(Display* display, Window window);

// The close button: WM_DELETE_WINDOW if the window takes part in that protocol; returns false
// if it does not.
bool request_close(Display* display, Window window);

// A rectangle of the screen (root window coordinates), as RGB.
RgbImage grab_screen(Display* display, int x, int y, int width, int height);
