#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/rgb_image.h"

// Reading windows and pixels of an X server, and the two things a window manager does to a
// window that the tests need: activating it and asking it to close.

struct ClientGeometry {
  int x = 0, y = 0, width = 0, height = 0;
};

// _NET_WM_NAME (UTF-8) if the window has one, else WM_NAME; empty when it has neither.
std::string window_caption(Display* display, Window window);

// Viewable windows with a caption, the root's children and the client windows inside a window
// manager's frames alike.
std::vector<std::pair<Window, std::string>> top_level_windows(Display* display);

// The viewable window with this exact caption, polling until `timeout`.
std::optional<Window> wait_for_window(Display* display, const std::string& caption, std::chrono::milliseconds timeout);

// True once the window no longer exists or is no longer viewable, polling until `timeout`.
bool wait_for_window_gone(Display* display, Window window, std::chrono::milliseconds timeout);

// The client area's size and its top-left corner in screen coordinates.
ClientGeometry client_geometry(Display* display, Window window);

// The close button: WM_DELETE_WINDOW if the window takes part in that protocol; returns false
// if it does not.
bool request_close(Display* display, Window window);

// A rectangle of the screen (root window coordinates), as RGB.
RgbImage grab_screen(Display* display, int x, int y, int width, int height);
// A rectangle of a window (its own coordinates), as RGB; it must lie on the screen.
RgbImage grab_window(Display* display, Window window, int x, int y, int width, int height);

// What a desktop with a window manager adds around a client window.
struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// The window's ancestor that is a child of the root: its frame, or the window itself when it has none.
Window frame_of(Display* display, Window window);

// The frame's sizes as the window manager states them on the client window, if it does.
std::optional<FrameExtents> frame_extents(Display* display, Window window);

// Mapped, and so are all its ancestors: it is drawn on the screen where nothing covers it.
bool is_viewable(Display* display, Window window);

// The window that has the keyboard focus.
Window input_focus(Display* display);

// What a task bar does: asks the window manager to close a window (which then asks the window to
// close), or to make it the active one (restoring it when minimised).
void close_from_task_bar(Display* display, Window window);
void activate_from_task_bar(Display* display, Window window);

// Asks the window manager to minimise the window.
void minimise(Display* display, Window window);

// NormalState, IconicState or WithdrawnState, as the window manager records it.
long window_state(Display* display, Window window);

// Width and height of each picture of the window's icon, as task bars and window switchers read it.
std::vector<std::pair<int, int>> icon_sizes(Display* display, Window window);
