#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

// Tells whether anything was drawn into a window, from the server's own reports of the parts of
// the window that drawing changed (the DAMAGE extension). Whatever the server carried out before a
// look is seen by that look.
class WindowDrawings {
 public:
  WindowDrawings(Display* display, Window window);
  ~WindowDrawings();
  WindowDrawings(const WindowDrawings&) = delete;
  WindowDrawings& operator=(const WindowDrawings&) = delete;

  // True when something was drawn into the window since the last look (or since this was made).
  bool drawn_since_last_look();

 private:
  Display* display_;
  Damage damage_ = 0;
  int event_base_ = 0;
};
